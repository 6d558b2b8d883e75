// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_paths.h"

namespace pytha::figure {

bool isOptionWithheld(std::string_view path, const std::vector<std::string> &withheld)
{
    for (const std::string &w : withheld) {
        if (path == w)
            return true;
        // The size test keeps the index in range, and requiring '-' right after the prefix keeps
        // "35" from falling under "3".
        if (path.size() > w.size() && path.substr(0, w.size()) == w && path[w.size()] == '-')
            return true;
    }
    return false;
}

} // namespace pytha::figure
