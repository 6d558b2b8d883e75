// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the figure languages (plane and space): a letter, then letters, digits and primes
// ("A", "C'", "T10"), at most 64 characters. Concatenated names ("[AA1]", "(CF)", "polygone CA'F'",
// "polyèdre convexe de sommets FBAEGCDH") are split with the names the figure knows.
#pragma once

#include "limits.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {


inline bool isNameLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A character that may follow the first letter of a name.
inline bool isNameCharacter(char c) { return isNameLetter(c) || (c >= '0' && c <= '9') || c == '\''; }

bool isValidName(std::string_view name);

// An object as a line of the plane language may name it: a name, "vec(i)", "vec(j)", or a segment
// "[XY]" with at least `segmentInside` characters between the brackets and none of "[]() ,".
bool isObjectReference(std::string_view name, std::size_t segmentInside = 1);

// The name between double quotes, for the reasons of diagnostics.
std::string quoted(std::string_view name);

// Splits `text` into `parts` names (0: any number, at least one) for which `accept` holds. When
// several splits fit, the one taking the longest first name is chosen (then the longest second, ...).
// Empty result when no split fits. The pieces are views into `text`. The search remembers where it
// failed, so it stays quick on long runs of letters.
std::vector<std::string_view> splitNameRun(std::string_view text, int parts,
                                           const std::function<bool(std::string_view)> &accept);

// The same for a run of at most kMaxNameRun characters (empty result for a longer one), as strings.
std::vector<std::string> splitNames(std::string_view text, int parts,
                                    const std::function<bool(std::string_view)> &accept);

} // namespace pytha::figure
