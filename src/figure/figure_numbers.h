// Reading the numbers of the figure language: an optional minus sign, digits, an optional point and
// digits ("-11.46009158901"). Anything else, or a value that is not a finite double, is refused.
#pragma once

#include <optional>
#include <string_view>

namespace pytha::figure {

std::optional<double> readFigureNumber(std::string_view text);

// Blanks (spaces and tabs) removed from both ends.
std::string_view trimBlanks(std::string_view text);

} // namespace pytha::figure
