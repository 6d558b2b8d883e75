// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson texts shaped to choke a recursive or quadratic reader, shared by the reader's test (what it
// keeps of them) and its benchmark (how long it takes).
#pragma once

#include <string>

namespace rtf_hostile {

// A million open groups, bold text, as many closings, then more text.
inline std::string deepNesting()
{
    const std::size_t depth = 1'000'000;
    std::string input = "{\\rtf1 ";
    input.append(depth, '{');
    input += "\\b dedans";
    input.append(depth, '}');
    input += " dehors}";
    return input;
}

// A 2-million-letter control word, then 200,000 pairs of runs that turn bold on and off.
inline std::string longWordsManyRuns()
{
    std::string input = "{\\rtf1 \\";
    input.append(2'000'000, 'a');
    input += " x";
    for (int i = 0; i < 200'000; ++i)
        input += "\\b y\\b0 z";
    input += "}";
    return input;
}

} // namespace rtf_hostile
