// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance_words.h"

#include "text_lines.h"

namespace pytha::figure {

namespace {

// Compares bytes exactly, so case, accents and inner blanks must match; the caller has already
// trimmed the ends. On an unknown word it returns false and leaves the appearance as it was.
bool applyWord(std::string_view w, Appearance &a)
{
    struct ColourWord {
        std::string_view word;
        Colour colour;
    };
    static constexpr ColourWord colours[] = {
        {"rouge", Colour::Red},   {"vert", Colour::Green}, {"bleu", Colour::Blue}, {"jaune", Colour::Yellow},
        {"ciel", Colour::Sky},    {"rose", Colour::Pink},  {"noir", Colour::Black},
    };
    for (const auto &c : colours)
        if (w == c.word) {
            // Colour, mark and fill each hold one value, so a later word replaces an earlier one:
            // "rouge, bleu" ends as Blue. The boolean flags add up instead.
            a.colour = c.colour;
            return true;
        }
    if (w == "non dessiné") a.hidden = true;
    else if (w == "nom non dessiné") a.nameHidden = true;
    else if (w == "nom au-dessus") a.nameAbove = true;
    else if (w == "nom à gauche") a.nameLeft = true;
    else if (w == "nom à droite") a.nameRight = true;
    else if (w == "marque fine") a.mark = Mark::Thin;
    else if (w == "marque épaisse") a.mark = Mark::Thick;
    else if (w == "marque non dessinée") a.mark = Mark::None;
    else if (w == "tireté") a.dashed = true;
    else if (w == "hachures diagonales") a.hatching = true;
    else if (w == "hachures diagonales inverses") a.hatchingInverse = true;
    else if (w == "rempli avec la couleur du bord") a.fill = Fill::OwnColour;
    else if (w == "rempli avec la couleur du fond") a.fill = Fill::Background;
    else if (w == "avec quadrillage") a.grid = true;
    else if (w == "opaque") a.opaque = true;
    else if (w == "non gradué") a.notGraduated = true;
    else return false;
    return true;
}

} // namespace

std::optional<Appearance> readAppearanceWords(std::string_view words, std::string *unknownWord)
{
    Appearance a;
    words = trimBlanks(words);
    // Must come before the loop, which would otherwise take the empty text as one word and refuse
    // it.
    if (words.empty())
        return a;
    while (true) {
        const std::size_t comma = words.find(',');
        // Without a comma the count is npos and substr takes the whole rest, the last word. An
        // empty piece, as in "rouge,,bleu" or after a trailing comma, is refused, with an empty
        // unknown word.
        const std::string_view word = trimBlanks(words.substr(0, comma));
        if (!applyWord(word, a)) {
            if (unknownWord)
                *unknownWord = std::string(word);
            // The words already applied are dropped with the local appearance, so the caller gets
            // the full list or nothing.
            return std::nullopt;
        }
        if (comma == std::string_view::npos)
            break;
        words.remove_prefix(comma + 1);
    }
    return a;
}

} // namespace pytha::figure
