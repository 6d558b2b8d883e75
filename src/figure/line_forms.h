// SPDX-License-Identifier: GPL-3.0-or-later
// The object lines of the plane figure language, read into an ObjectSpec whose names are not yet
// resolved. Every object form the engine accepts, those of the figure texts, of the run-time lines
// and of the pupil's construction tools, is one pattern of the table of construction kinds
// (construction_kinds.cpp); in the patterns "{0}", "{1}"... stand for the words of the inputs. A
// line (XY) is written as two points "(XY)", a line name "d1" or a segment "[XY]"; points [XY] as
// two point names written together.
//
// A line that fits no pattern but has a name and at least two more words is read as the use of a
// construction block of the figure ("t1 tri longueurs 3 et 4 et 5").
#pragma once

#include "object.h"

#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

// A straight line as written: a name ("d1"), two points ("(AB)": text "AB") or a segment ("[AB]").
struct LineRef {
    enum class Type { Named, TwoPoints, Segment };
    Type type = Type::Named;
    std::string text;
};

// A number written in the line, or the name of a real or length object.
struct Operand {
    bool isNumber = false;
    double number = 0;
    std::string name;
};

// The one reader of line references, for object lines and test lines: "(XY)" two points, "[XY]" a
// segment (or its two points), otherwise the name of a line. False when the word is none of them.
bool readLineRef(std::string_view word, LineRef &ref);

// One input of an object line, as written.
struct WrittenInput {
    std::string text; // the word: a name, point names written together, a number as written
    LineRef line;     // for a line input
    Operand operand;  // for a number input (a number or a name), a constant or an intersection number
};

struct ObjectSpec {
    Construction construction = Construction::FreePoint;
    bool use = false;                  // the use of a construction block: constructionName, useWords
    std::string name;                  // the new object's name; for a segment line "[XY]"
    std::vector<WrittenInput> inputs;  // one per input of the construction's entry, in its order
    std::string constructionName;
    std::vector<std::string> useWords; // the words after the construction's name
};

struct ObjectLineResult {
    bool ok = false;
    ObjectSpec spec;
    std::string error;
};

// Reads one object line (without its line break). Blanks at both ends are ignored. A use is taken
// by the builder only if the figure defines that construction.
ObjectLineResult readObjectLine(std::string_view line);

} // namespace pytha::figure
