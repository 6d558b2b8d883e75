// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain number reading: how the program reads a typed number.
//
// Blanks, tabs and line feeds anywhere in the text are left out first, and
// nothing else (a carriage return ends the number like any other character).
// Then come an optional sign, digits with at most one decimal separator (a
// point or the French decimal comma, read alike: "8,5" is 8.5, ",5" is .5),
// and an optional exponent ("E" or "e", an optional sign, digits). Reading
// stops at the first character that does not fit: "3cm" reads 3, "1,2.3"
// reads 1.2, "1 2" reads 12, "1e" and "1e+" read 1. A text with no number at
// its start ("", "abc", "-", ".", ",") reads 0.

#include <string_view>

namespace text {

struct NumberReading {
    // The number read; 0 when there is none. When the number is too large for
    // a double it is +infinity or -infinity (by its sign) and `overflow` is
    // set. A number too small for a double reads as 0, without the flag.
    double value = 0.0;
    // The text starts with a number (at least one digit after the sign).
    bool found = false;
    // The number is beyond the largest double ("1e999").
    bool overflow = false;
};

// The text is UTF-8; any character outside the number's alphabet ends it.
NumberReading readNumber(std::string_view text);

// readNumber(text).value.
double numberValue(std::string_view text);

} // namespace text
