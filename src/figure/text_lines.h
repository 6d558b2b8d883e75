// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting the texts of the figure languages (plane and space): a text into its lines, a line's
// list into its comma-separated items, and trimming and taking the fixed words of a line.
#pragma once

#include <string_view>
#include <vector>

namespace pytha::figure {

// The lines of a text separated by LF, each without a CR that ends it (so CR LF and a lone LF both
// separate lines). A text ending with a line break has an empty last line; an empty text is one
// empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// The items of a comma-separated list as written (not trimmed, empty ones kept): "a, b,," gives
// "a", " b", "", "". An empty text is one empty item.
std::vector<std::string_view> splitAtCommas(std::string_view text);

// Blanks (spaces and tabs) removed from both ends.
std::string_view trimBlanks(std::string_view text);

// Removes `prefix` from the start of `text` and says so; leaves `text` alone when it does not
// start with it.
inline bool consume(std::string_view &text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace pytha::figure
