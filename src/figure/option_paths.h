// SPDX-License-Identifier: GPL-3.0-or-later
// The menu paths of the "Options interdites" lines of both figure languages: numbers joined by
// '-' ("2", "3-5", "2-1-3"), a path naming the option it leads to in the figure's menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

// Digits joined by single '-', nothing else ("3-5"; not "", "-3", "3-", "3--5", "3 -5").
inline bool isOptionPath(std::string_view path)
{
    if (path.empty() || path.front() == '-' || path.back() == '-')
        return false;
    char previous = '-';
    for (char c : path) {
        if (c == '-' && previous == '-')
            return false;
        if (c != '-' && (c < '0' || c > '9'))
            return false;
        previous = c;
    }
    return true;
}

// Whether `path` is one of `withheld` or lies under one of them ("3-5-1" under "3" and "3-5"; "10"
// is not under "1").
bool isOptionWithheld(std::string_view path, const std::vector<std::string> &withheld);

} // namespace pytha::figure
