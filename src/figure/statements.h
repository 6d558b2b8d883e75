// SPDX-License-Identifier: GPL-3.0-or-later
// The statements a figure text is read into, each with its line number, before any object is built.
// The builder (figure_builder) turns them into objects; the reader never looks at the model.
#pragma once

#include "appearance.h"
#include "diagnostics.h"
#include "line_forms.h"

#include <string>
#include <variant>
#include <vector>

namespace pytha::figure {

struct ObjectStatement {
    ObjectSpec spec;
};
// "Objet libre P, paramètres: x, y" (two values) or "Objet libre P, paramètre: t" (one value).
struct FreeParametersStatement {
    std::string name;
    std::vector<double> values;
};
// "Pas de pilotage au clavier de k: s (modifiable)".
struct KeyStepStatement {
    std::string name;
    double step = 0;
};
// "Objet dessinable X, particularités: words".
struct AppearanceStatement {
    std::string name;
    Appearance appearance;
};
// "Position de Roxy: Xmin: x1, Xmax: x2, Ymax: y".
struct FrameStatement {
    double xmin = -5, xmax = 5, ymax = 5;
};
// "Angles en degrés par défaut", "Parties cachées en pointillé".
struct WholeFigureStatement {
    enum class Which { AnglesInDegrees, HiddenPartsDotted } which = Which::AnglesInDegrees;
};
// "Objets d'accès interdit: o, ox, ...".
struct ForbiddenObjectsStatement {
    std::vector<std::string> names;
};
// "Options interdites: 2,3,4" (one line of the list).
struct ForbiddenOptionsStatement {
    std::vector<std::string> paths;
};

// A statement inside a construction block, with its line number.
using BodyStatement = std::variant<ObjectStatement, FreeParametersStatement, KeyStepStatement, AppearanceStatement>;
struct BodyLine {
    int line = 0;
    std::string text;
    BodyStatement statement;
};

// A reusable construction ("Début de [tri]" ... "Fin de [tri]"): inputs ("a réel donné"), inner
// objects, the form of a use ("t tri longueurs a et b et c") and the result ("t").
struct ConstructionDef {
    std::string name;
    std::vector<BodyLine> body;
    std::vector<std::string> inputs;      // inner names of the inputs, in the order of definition
    std::vector<std::string> inputKinds;  // "nombre réel" per "Antécédent n (...)" line
    std::string resultName;               // inner name of the result (first word of the use form)
    std::string resultKind;               // "polygone" from "Résultat (polygone):"
    std::vector<std::string> useWords;    // the words after the construction's name in the use form
    std::string help;                     // "Aide particulière non écrite."
};
struct ConstructionStatement {
    ConstructionDef construction;
};

using Statement = std::variant<ObjectStatement, FreeParametersStatement, KeyStepStatement, AppearanceStatement,
                               FrameStatement, WholeFigureStatement, ForbiddenObjectsStatement,
                               ForbiddenOptionsStatement, ConstructionStatement>;

struct NumberedStatement {
    int line = 0;
    std::string text;
    Statement statement;
};

struct FigureText {
    std::vector<NumberedStatement> statements;
    std::vector<Diagnostic> diagnostics;
    int version = 0;
    bool ended = false; // "Fin de la figure" was read
};

} // namespace pytha::figure
