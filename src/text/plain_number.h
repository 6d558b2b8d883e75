// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain number form: how the program writes a number.
//
// One leading blank when the number is not negative, a minus sign otherwise;
// a point as decimal separator; at most 15 significant digits, no trailing
// zeros, no point for a whole number, no zero before the point between -1 and
// 1, no thousands separator:  3 -> " 3", 0.25 -> " .25", -0.5 -> "-.5".
// Magnitudes from 1E+15 up and below 1E-05 are written in the exponent form,
// the mantissa as above: " 1E+20", " 1.5E-07", "-2.5E+16".

#include <string>

namespace text {

// Negative zero gives " 0". Values that are not numbers never reach the
// pupil as digits: NaN gives the empty text, the infinities " Infini" and
// "-Infini" (which read back as 0, never as a plausible number).
std::string plainNumber(double value);

} // namespace text
