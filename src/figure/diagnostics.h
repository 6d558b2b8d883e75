// SPDX-License-Identifier: GPL-3.0-or-later
// A line of figure language that could not be taken, with the reason, for the teacher and the tests.
// Reading and run-time lines never throw: they record a Diagnostic and go on.
#pragma once

#include "limits.h"

#include <string>
#include <utility>
#include <vector>

namespace pytha::figure {

struct Diagnostic {
    int line = 0;       // line number in the figure text (1-based); 0 for a run-time line
    std::string text;   // the line as given
    std::string reason; // why it was not taken (French-free developer message)
};

// Adds a diagnostic to those a figure keeps (plane or space, while reading its text and afterwards):
// the most recent kMaxDiagnostics; when they are that many, the older half is dropped first.
inline void keepDiagnostic(std::vector<Diagnostic> &kept, Diagnostic diagnostic)
{
    if (kept.size() >= kMaxDiagnostics)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMaxDiagnostics / 2));
    kept.push_back(std::move(diagnostic));
}

} // namespace pytha::figure
