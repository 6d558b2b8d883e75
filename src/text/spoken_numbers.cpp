// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/spoken_numbers.h"

namespace text {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// A byte that may be part of a name: a letter (also any byte of a UTF-8 letter), a digit, "_", "'".
bool isNamePart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '\'' || u >= 0x80;
}
} // namespace

std::string spokenNumbers(const std::string &utf8)
{
    std::string out;
    out.reserve(utf8.size() + 8);
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = utf8[i];
        const bool startsNumber = isDigit(c) || (c == '.' && i + 1 < n && isDigit(utf8[i + 1]));
        const bool afterName = i > 0 && (isNamePart(utf8[i - 1]) || utf8[i - 1] == '.' || utf8[i - 1] == ',');
        if (!startsNumber || afterName) {
            // a name with digits in it is copied whole
            if (isNamePart(c)) {
                while (i < n && isNamePart(utf8[i]))
                    out += utf8[i++];
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && isDigit(utf8[j]))
            ++j;
        if (j == i)
            out += '0'; // ".85"
        else
            out.append(utf8, i, j - i);
        if (j + 1 < n && utf8[j] == '.' && isDigit(utf8[j + 1])) {
            out += ',';
            std::size_t k = j + 1;
            while (k < n && isDigit(utf8[k]))
                ++k;
            out.append(utf8, j + 1, k - j - 1);
            j = k;
        }
        i = j;
    }
    return out;
}

} // namespace text
