// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/decimal_digits.h"

#include <charconv>
#include <cstdlib>

namespace text {

namespace {

// Plain notation is kept from .00001 up to 999999999999999; outside, the
// exponent form. Above, plain notation would need more than 15 digits, all
// past the 15th made-up zeros; below, a string of leading zeros is harder to
// read than the exponent.
constexpr int kSmallestPlainExponent = -5;
constexpr int kLargestPlainExponent = 14;

} // namespace

DecimalDigits decimalDigits(double value)
{
    DecimalDigits result;
    if (value == 0.0)
        return result;

    // "d.dddddddddddddde+XX": the exact value correctly rounded to 15 digits.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, 14);
    std::string_view scientific(buffer, written.ptr - buffer);

    std::size_t pos = 0;
    if (scientific[pos] == '-') {
        result.negative = true;
        ++pos;
    }
    std::string digits;
    for (; pos < scientific.size() && scientific[pos] != 'e'; ++pos) {
        if (scientific[pos] != '.')
            digits += scientific[pos];
    }
    result.exponent = std::atoi(std::string(scientific.substr(pos + 1)).c_str());

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    result.digits = digits;
    return result;
}

std::string writeDecimal(const DecimalDigits& decimal)
{
    if (decimal.isZero())
        return " 0";

    std::string out = decimal.negative ? "-" : " ";
    const std::string& digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = decimal.exponent;

    if (exponent < kSmallestPlainExponent || exponent > kLargestPlainExponent) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        std::string power = std::to_string(std::abs(exponent));
        if (power.size() < 2)
            power.insert(0, 1, '0');
        out += power;
    } else if (exponent < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (count <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

} // namespace text
