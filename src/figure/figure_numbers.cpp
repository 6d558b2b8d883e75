#include "figure_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace pytha::figure {

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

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
    std::string_view body = text;
    if (body.front() == '+')
        body.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace pytha::figure
