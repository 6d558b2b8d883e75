// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double as a short decimal: its significant digits and the power of ten of
// the first one. Both number forms start from this, so they round alike.

#include <string>

namespace text {

struct DecimalDigits {
    bool negative = false;
    // Significant digits, no leading or trailing zeros; "0" for zero.
    std::string digits = "0";
    // Power of ten of the first digit: 1234.5 is "12345" with exponent 3.
    int exponent = 0;

    bool isZero() const { return digits == "0"; }
};

// The finite value rounded to 15 significant digits (the nearest such decimal
// to the exact binary value). Negative zero gives zero, not negative.
DecimalDigits decimalDigits(double value);

// Writes a decimal in the plain number form: a blank or a minus sign, then
// plain notation while the first digit's exponent lies in [-5, 14] and the
// exponent form otherwise (mantissa as in plain notation, "E", sign, at least
// two exponent digits).
std::string writeDecimal(const DecimalDigits& decimal);

} // namespace text
