// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the numbers of the figure language: an optional minus sign, digits, an optional point and
// digits ("-11.46009158901"). Anything else, or a value that is not a finite double, is refused.
#pragma once

#include <optional>
#include <string_view>

namespace pytha::figure {

// Blanks around the number are allowed, and a plus sign.
std::optional<double> readFigureNumber(std::string_view text);

// The strict form of the space figure language: no blanks, no plus sign, digits before the point
// ("0.15", "-20"; not "+1", ".5", " 1"), at most 64 characters.
std::optional<double> readStrictNumber(std::string_view text);

} // namespace pytha::figure
