// SPDX-License-Identifier: GPL-3.0-or-later
// A line of figure language that could not be taken, with the reason, for the teacher and the tests.
// Reading and run-time lines never throw: they record a Diagnostic and go on.
#pragma once

#include <string>

namespace pytha::figure {

struct Diagnostic {
    int line = 0;       // line number in the figure text (1-based); 0 for a run-time line
    std::string text;   // the line as given
    std::string reason; // why it was not taken (French-free developer message)
};

} // namespace pytha::figure
