// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a space figure text (the "Figure GE0" language), read into statements that keep
// their line numbers. Reading never throws and never guesses: a line that cannot be read becomes a
// SpaceDiagnostic (line number, the line, why) and reading goes on with the next line.
#pragma once

#include "figure/diagnostics.h"
#include "figure/names.h"
#include "figure/text_lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::space {

// The plane figure's diagnostic: line number (0 for a run-time line), the line, why.
using SpaceDiagnostic = figure::Diagnostic;

enum class StatementKind {
    Header,           // "Figure GE0"
    Version,          // "Numéro de version: 1"
    Unit,             // "Uxyz par rapport à la petite dimension de la fenêtre: 0.15"
    Rotations,        // "Rotations de Rxyz: verticale: -20 horizontale: 20 frontale: 0"
    Drawing,          // "Dessin de X: words" (appearance)
    Point,            // "P point de coordonnées (x,y,z) dans le repère Rxyz"
    Polyhedron,       // "s polyèdre convexe de sommets FBAEGCDH"
    Segment,          // "Segment [XY]"
    Plane,            // "p plan (XYZ)"
    FaceView,         // "m (touche n) vue de face du plan p en s étape(s)"
    StoredView,       // "m (touche n) vue mémorisée"
    ViewParameters,   // "Paramètres pour m: a b c" (radians)
    DegreesByDefault, // "Angles en degrés par défaut"
    HiddenDotted,     // "Parties cachées en pointillé"
    ForbiddenOptions, // "Options interdites: 2,3,3-5"
    End,              // "Fin de la figure"
};

struct Statement {
    int line = 0;
    std::string text;               // the line as written
    StatementKind kind = StatementKind::Header;
    bool indented = false;          // an attribute line (three leading blanks)
    std::string name;               // the object defined, or the object an attribute line names
    std::string refs;               // concatenated point names: "[AC]" -> "AC", "(ACG)" -> "ACG",
                                    // "FBAEGCDH"; the plane's name of a face view
    std::vector<double> numbers;    // coordinates, angles, unit, version
    int key = -1;                   // digit key of a view command
    int steps = 0;                  // steps of a face view
    std::vector<std::string> words; // appearance words, or option paths ("3-5")
};

struct SpaceText {
    std::vector<Statement> statements;
    std::vector<SpaceDiagnostic> diagnostics;
};

// Reads a whole figure text: lines separated by CR LF (a lone LF is taken too), "Figure GE0" first,
// "Fin de la figure" last. Empty lines are section breaks and give no statement.
SpaceText readSpaceText(std::string_view text);

// Reads one line (no line break) into a statement; on failure returns nothing and sets `reason`.
// `lineNumber` is copied into the statement.
std::optional<Statement> readSpaceLine(std::string_view line, int lineNumber, std::string *reason);

// Helpers of the language, shared by the run-time lines. Names are those of the plane language.
using figure::isValidName;
using figure::trimBlanks;
// An optional minus sign, digits, an optional point followed by digits; nothing else.
std::optional<double> readNumber(std::string_view text);
// Splits a comma-separated list, each item trimmed, empty items dropped.
std::vector<std::string> splitWords(std::string_view text);

} // namespace pytha::space
