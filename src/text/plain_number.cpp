// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/plain_number.h"

#include "text/decimal_digits.h"

#include <cmath>

namespace text {

// NaN and the infinities are answered here because decimalDigits takes finite values only;
// writeDecimal then lays out the digits.
std::string plainNumber(double value)
{
    if (std::isnan(value))
        return {};
    if (std::isinf(value))
        return value < 0 ? "-Infini" : " Infini";
    return writeDecimal(decimalDigits(value));
}

} // namespace text
