// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a plane figure text ("Figure GP0" ... "Fin de la figure") into numbered statements.
// A line it cannot read becomes a Diagnostic (line number, line, reason); the rest is still read.
#pragma once

#include "statements.h"

#include <string_view>

namespace pytha::figure {

// Lines are separated by CR LF (a lone LF is accepted too). UTF-8 text.
FigureText readFigureText(std::string_view text);

} // namespace pytha::figure
