// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/two_decimals.h"

#include "text/decimal_digits.h"
#include "text/plain_number.h"

#include <cmath>

namespace text {

// Rounds a number to hundredths on its decimal digits rather than in binary, then writes it with
// writeDecimal. Since decimalDigits has already rounded to 15 digits, 1.005 gives "1005" and goes
// up to 1.01.
std::string twoDecimals(double value)
{
    if (!std::isfinite(value))
        return plainNumber(value);

    DecimalDigits decimal = decimalDigits(value);
    if (decimal.isZero())
        return writeDecimal(decimal);

    // Digits kept: those down to the hundredths.
    const int keep = decimal.exponent + 3;
    const int count = static_cast<int>(decimal.digits.size());
    if (keep >= count)
        return writeDecimal(decimal);

    // With keep at 0 the first digit still decides: .005 becomes .01, .004 becomes 0.
    if (keep < 0) {
        // Below a thousandth: rounds to zero.
        return writeDecimal(DecimalDigits{});
    }

    const bool roundUp = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    std::string digits = decimal.digits.substr(0, static_cast<std::size_t>(keep));
    int exponent = decimal.exponent;
    if (roundUp) {
        // The carry runs left through the nines: .995 keeps "99", which turns into "00", then
        // "100" with exponent 0, written as 1.
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            // All nines (or nothing kept): one more digit in front.
            digits.insert(0, 1, '1');
            ++exponent;
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // A fresh zero also drops the sign, so -.004 gives " 0".
    if (digits.empty())
        return writeDecimal(DecimalDigits{});

    decimal.digits = digits;
    decimal.exponent = exponent;
    return writeDecimal(decimal);
}

} // namespace text
