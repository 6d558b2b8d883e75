// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_reading.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace text {

namespace {

bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// A decimal comma, as pupils write it, is read as the point.
bool isDecimalSeparator(char c)
{
    return c == '.' || c == ',';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text without its ignored characters, walked one character at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { skip(); }

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void next()
    {
        ++pos_;
        skip();
    }

private:
    void skip()
    {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Exponents are summed in 64 bits and held far from overflow; anything
// beyond this is far outside the range of a double either way.
constexpr std::int64_t kExponentCap = 1'000'000'000;

} // namespace

NumberReading readNumber(std::string_view text)
{
    NumberReading result;
    Cursor cursor(text);

    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.next();
    }

    std::string integerDigits;
    std::string fractionDigits;
    while (isDigit(cursor.peek())) {
        integerDigits += cursor.peek();
        cursor.next();
    }
    if (isDecimalSeparator(cursor.peek())) {
        cursor.next();
        while (isDigit(cursor.peek())) {
            fractionDigits += cursor.peek();
            cursor.next();
        }
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return result;
    result.found = true;

    // The exponent counts only when digits follow the "E" and its sign;
    // otherwise the number ends before the "E". The cursor is a copy so that
    // it can be given up.
    std::int64_t exponent = 0;
    if (cursor.peek() == 'e' || cursor.peek() == 'E') {
        Cursor look = cursor;
        look.next();
        bool exponentNegative = false;
        if (look.peek() == '+' || look.peek() == '-') {
            exponentNegative = look.peek() == '-';
            look.next();
        }
        if (isDigit(look.peek())) {
            while (isDigit(look.peek())) {
                exponent = exponent * 10 + (look.peek() - '0');
                if (exponent > kExponentCap)
                    exponent = kExponentCap;
                look.next();
            }
            if (exponentNegative)
                exponent = -exponent;
        }
    }

    // Significant digits and the power of ten of the point before them:
    // the value is 0.<significant> x 10^pointExponent.
    const std::string all = integerDigits + fractionDigits;
    const std::size_t first = all.find_first_not_of('0');
    const double zero = negative ? -0.0 : 0.0;
    if (first == std::string::npos) {
        result.value = zero;
        return result;
    }
    const std::size_t last = all.find_last_not_of('0');
    const std::string significant = all.substr(first, last - first + 1);
    const std::int64_t pointExponent =
        static_cast<std::int64_t>(integerDigits.size()) - static_cast<std::int64_t>(first) + exponent;

    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    // The largest double is below 10^309 and the smallest above 10^-324.
    if (pointExponent > 310) {
        result.value = infinity;
        result.overflow = true;
        return result;
    }
    if (pointExponent < -330) {
        result.value = zero;
        return result;
    }

    const std::string normalized = "0." + significant + "e" + std::to_string(pointExponent);
    double value = 0.0;
    const auto parsed = std::from_chars(normalized.data(), normalized.data() + normalized.size(),
                                        value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (pointExponent > 0) {
            result.value = infinity;
            result.overflow = true;
        } else {
            result.value = zero;
        }
        return result;
    }
    result.value = negative ? -value : value;
    return result;
}

double numberValue(std::string_view text)
{
    return readNumber(text).value;
}

} // namespace text
