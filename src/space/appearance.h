// SPDX-License-Identifier: GPL-3.0-or-later
// How an object of the space figure is drawn: its colour, whether it is drawn, the place of its
// name, its mark, and for solids and axes the words "opaque" and "non gradué". The words are those
// of the figure language ("rouge", "non dessiné", "nom au-dessus", "marque épaisse", ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pytha::space {

enum class Colour { Red, Green, Blue, Yellow, Sky, Pink, Black };

enum class Mark { Thin, Thick, None };

// Where a point's name goes; Auto places it away from the solid it belongs to.
struct NamePlace {
    bool above = false;
    bool left = false;
    bool right = false;
    bool isAuto() const { return !above && !left && !right; }
};

struct Appearance {
    std::optional<Colour> colour; // none: the default colour of the object's kind
    bool drawn = true;
    bool nameDrawn = true;
    NamePlace namePlace;
    Mark mark = Mark::Thin;
    bool dashed = false;
    bool opaque = false;    // solids
    bool graduated = true;  // axes
};

// Which aspects a list of words sets, so that a run-time line changes only those (and always the
// "drawn" aspect: a list without "non dessiné" draws the object).
struct AppearanceWords {
    std::optional<Colour> colour;
    bool hidden = false;
    bool nameHidden = false;
    std::optional<NamePlace> namePlace;
    std::optional<Mark> mark;
    bool dashed = false;
    bool opaque = false;
    bool notGraduated = false;
};

// Reads the words; on an unknown word returns nothing and names it in `unknown`.
std::optional<AppearanceWords> readAppearanceWords(const std::vector<std::string> &words,
                                                   std::string *unknown = nullptr);

// The appearance the figure text gives: defaults, then the words.
Appearance appearanceFromWords(const AppearanceWords &words);

// A run-time line: the listed aspects replace the current ones, the others stay; the object is
// drawn unless the list says "non dessiné".
void applyRuntimeWords(Appearance &appearance, const AppearanceWords &words);

} // namespace pytha::space
