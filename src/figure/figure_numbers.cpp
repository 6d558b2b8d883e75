// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_numbers.h"

#include "limits.h"
#include "text_lines.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pytha::figure {

// Checks sign, digits and point by hand before std::from_chars converts, because from_chars alone
// would also take exponents, "inf" and a bare final point. ".5" passes with digits = 1, while "5."
// is refused for its empty fraction.
std::optional<double> readFigureNumber(std::string_view text)
{
    text = trimBlanks(text);
    if (text.empty() || text.size() > 400)
        return std::nullopt;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+')
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fraction = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++fraction;
        }
        if (fraction == 0)
            return std::nullopt;
        digits += fraction;
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;
    // std::from_chars takes a minus sign but no plus sign, so "+5" is converted as "5".
    std::string_view body = text;
    if (body.front() == '+')
        body.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> readStrictNumber(std::string_view text)
{
    // What the lenient reading takes besides: blanks at the ends, a plus sign, no digit before the
    // point. Refused here before it is asked.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // For "-5" the first digit is looked for at index 1. A lone "-" has size 1, not above first,
    // and is refused before text[first] is read; the empty text is stopped by the same test.
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() > kMaxNumberText || text.size() <= first || !isDigit(text[first]) || !isDigit(text.back()))
        return std::nullopt;
    return readFigureNumber(text);
}

} // namespace pytha::figure
