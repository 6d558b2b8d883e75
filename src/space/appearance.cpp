// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

namespace pytha::space {

// Gathers the figure's words into a record of what was said, which then either builds a fresh
// appearance from defaults or alters an existing one in place. The record keeps "not said" apart
// from a value, so that the second way can leave an aspect alone. Words match whole and byte for
// byte, accents included.
std::optional<AppearanceWords> readAppearanceWords(const std::vector<std::string> &words,
                                                   std::string *unknown)
{
    AppearanceWords out;
    for (const std::string &w : words) {
        if (w == "rouge")
            out.colour = Colour::Red;
        else if (w == "vert")
            out.colour = Colour::Green;
        else if (w == "bleu")
            out.colour = Colour::Blue;
        else if (w == "jaune")
            out.colour = Colour::Yellow;
        else if (w == "ciel")
            out.colour = Colour::Sky;
        else if (w == "rose")
            out.colour = Colour::Pink;
        else if (w == "noir")
            out.colour = Colour::Black;
        else if (w == "non dessiné")
            out.hidden = true;
        else if (w == "nom non dessiné")
            out.nameHidden = true;
        else if (w == "nom au-dessus" || w == "nom à gauche" || w == "nom à droite") {
            // Place words add up: "nom au-dessus" then "nom à gauche" sets both above and left,
            // whereas a second colour or mark replaces the first.
            NamePlace p = out.namePlace.value_or(NamePlace{});
            if (w == "nom au-dessus")
                p.above = true;
            else if (w == "nom à gauche")
                p.left = true;
            else
                p.right = true;
            out.namePlace = p;
        } else if (w == "marque fine")
            out.mark = Mark::Thin;
        else if (w == "marque épaisse")
            out.mark = Mark::Thick;
        else if (w == "marque non dessinée")
            out.mark = Mark::None;
        else if (w == "tireté")
            out.dashed = true;
        else if (w == "opaque")
            out.opaque = true;
        else if (w == "non gradué")
            out.notGraduated = true;
        else {
            if (unknown)
                *unknown = w;
            // The words already read are dropped with the record, so a bad list changes nothing.
            return std::nullopt;
        }
    }
    return out;
}

Appearance appearanceFromWords(const AppearanceWords &words)
{
    Appearance a;
    // May be empty, which leaves the kind's default colour in force.
    a.colour = words.colour;
    a.drawn = !words.hidden;
    a.nameDrawn = !words.nameHidden;
    if (words.namePlace)
        a.namePlace = *words.namePlace;
    if (words.mark)
        a.mark = *words.mark;
    a.dashed = words.dashed;
    a.opaque = words.opaque;
    a.graduated = !words.notGraduated;
    return a;
}

void applyRuntimeWords(Appearance &a, const AppearanceWords &words)
{
    a.drawn = !words.hidden;
    if (words.colour)
        a.colour = words.colour;
    // This goes one way: no word shows a name again, so a later "nom à droite" moves a hidden name
    // without drawing it.
    if (words.nameHidden)
        a.nameDrawn = false;
    // Replaced whole, not merged: a name above, given "nom à gauche", ends up left only.
    if (words.namePlace)
        a.namePlace = *words.namePlace;
    if (words.mark)
        a.mark = *words.mark;
    if (words.dashed)
        a.dashed = true;
    if (words.opaque)
        a.opaque = true;
    if (words.notGraduated)
        a.graduated = false;
}

} // namespace pytha::space
