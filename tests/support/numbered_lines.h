// SPDX-License-Identifier: GPL-3.0-or-later
// Lines made from a few forms in turn, each with its own number: the run-time lines that the plane
// and space engines' bound tests and benchmarks send by the thousand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// `count` lines: line i is forms[i % forms.size()] with every "{n}" replaced by i.
inline std::vector<std::string> numberedLines(int count, std::initializer_list<std::string_view> forms)
{
    std::vector<std::string> lines;
    if (forms.size() == 0)
        return lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string_view form = *(forms.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(i) % forms.size()));
        std::string line;
        for (std::size_t at = 0; at < form.size();) {
            if (form.compare(at, 3, "{n}") == 0) {
                line += n;
                at += 3;
            } else {
                line += form[at++];
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace test_support
