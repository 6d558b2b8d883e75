// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-decimal display: how measured values are shown.
//
// The value is rounded to the nearest hundredth (pattern "##0.00") and the
// result written in the plain number form: 2.5456 -> " 2.55", 3.60 -> " 3.6",
// 0.5 -> " .5", -0.001 -> " 0".
//
// The rounding works on the value written with 15 significant digits, not on
// its binary digits, and a half rounds away from zero: 2.675 -> " 2.68" and
// 1.005 -> " 1.01", as a pupil reads them, although their doubles lie just
// below the half.

#include <string>

namespace text {

// NaN and the infinities give the same texts as plainNumber().
std::string twoDecimals(double value);

} // namespace text
