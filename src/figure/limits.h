// SPDX-License-Identifier: GPL-3.0-or-later
// Every tolerance and every limit of the plane figure engine, in one place. Coordinates are in units
// of the frame Roxy.
#pragma once

#include <cstddef>

namespace pytha::figure {

// --- Tolerances -----------------------------------------------------------------------------

// Orthogonality test: the two lines are perpendicular when the cosine of the angle between their unit
// directions is at most this, plus the rounding slack of their directions (see kRoundingUlps).
inline constexpr double kOrthogonalityTolerance = 1e-9;
// Equality test: |x - y| <= kEqualityTolerance * max(1, |x|, |y|), plus the rounding slack of the
// lengths (see kRoundingUlps).
inline constexpr double kEqualityTolerance = 1e-9;
// How far, in units in the last place of the largest coordinate involved, an exact construction may
// be off by rounding alone. The tests add this much to their tolerance, so that they stay exact for
// exact constructions far from the origin (a double's own step is 1.5e-8 at 1e8), while a point
// dropped by hand 1e-6 off at 1e8 (1e-5 at 1e9) is still seen off.
inline constexpr double kRoundingUlps = 16;
// Two circles, or a line and a circle, that should touch but miss each other by rounding alone still
// touch: relative to the largest radius (at least 1).
inline constexpr double kTouchTolerance = 1e-12;
// A point of the line (XY) lies on the segment [XY] when its abscissa along XY is within
// [0, 1] to this much, relative to the segment's length: an end point found by rounding stays on.
inline constexpr double kOnSegmentTolerance = 1e-9;
// Two points of the figure stand at the same place when they are this close, relative to the
// largest of their coordinates (at least 1).
inline constexpr double kSamePlaceTolerance = 1e-9;
// Two lines whose unit directions have a cross product below this are parallel: they do not meet.
inline constexpr double kParallelTolerance = 1e-12;

// How far a common point of two circles, or of a line and a circle, may be from the exact common
// point of the numbers it is computed from: in units in the last place of the largest coordinate
// involved (centres plus radii, and the line's own point), as a function of the sine of the angle at
// which they cross (between the two radii to the point; between the line and the radius). Rounding
// of the inputs moves the common point by about 1 / sine times as much, so no formula does better at
// grazing angles. Measured on a million seeded pairs of every scale from 1 to 1e9 against a reference
// in long double (tst_figure_numerics): worst ulp x sine 2.2 for two circles, 2.9 for a line and a
// circle (so within 4 ulp for two circles crossing at a sine of 0.75 or more, 6.8 at 0.5, 26 at 0.1).
// Computed only with correctly rounded operations (+ - * /, fma, sqrt), so the same numbers on every
// system. Either order of the two circles gives the same point (0 ulp apart); (AB) and (BA) give
// points within twice the bound of each other.
inline constexpr double circlesCrossingUlps(double sine) { return 1 + 2.5 / sine; }
inline constexpr double lineCircleCrossingUlps(double sine) { return 1 + 3.5 / sine; }

// --- Limits ---------------------------------------------------------------------------------

// The farthest place a drag, a key or a new value of a free real may ask for: farther than any view,
// and keeps the arithmetic finite. A point that stands farther can still be dragged where it stands.
inline constexpr double kMaxCoordinate = 1e9;
// The largest free parameter that a figure text ("Objet libre") or SetFreeReal may give.
inline constexpr double kMaxParameter = 1e15;
// Diagnostics kept by a figure, plane or space, from its text and its run-time lines; beyond, the
// older half is dropped (keepDiagnostic).
inline constexpr std::size_t kMaxDiagnostics = 1000;
// Construction uses inside construction blocks, nested at most this deep.
inline constexpr int kMaxUseDepth = 8;
// The objects that construction uses may create in one figure, in all; a use that would go beyond is
// refused with a diagnostic before it creates anything.
inline constexpr std::size_t kMaxUseObjects = 100000;
// Longest name: a letter, then letters, digits and primes.
inline constexpr std::size_t kMaxNameLength = 64;
// Longest run of letters split into names ("[AB]", "polygone ABCD").
inline constexpr std::size_t kMaxNameRun = 512;
// Longest number written in a figure text, and longest option path.
inline constexpr std::size_t kMaxNumberText = 64;
inline constexpr std::size_t kMaxOptionPath = 64;
// Names proposed for a pupil's new object: A ... Z, then A1 ... Z1, ... up to this number (d1, d2, ...
// likewise); past it none is proposed and the pupil types one.
inline constexpr int kProposedNameNumbers = 1000;
// Largest version number of a figure text.
inline constexpr int kMaxVersion = 1000;

} // namespace pytha::figure
