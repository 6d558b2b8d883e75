// SPDX-License-Identifier: GPL-3.0-or-later
// Every limit of the space figure engine, in one place. Each keeps the work of reading a text, of a
// run-time line and of one paint bounded, whatever the text asks for.
#pragma once

#include <cstddef>

namespace pytha::space {

// Objects of one figure (points, segments, planes, solids, view commands; the axes are not counted).
// A line that would go beyond is refused with a diagnostic. Every point, its name and every segment is
// painted at each step of a turn: at this many, one paint stays within about a quarter of a second, so that a
// press of a key (at most kMaxPressSteps views, one step pause each) holds the window under 5 s.
inline constexpr std::size_t kMaxObjects = 10000;
// Vertices of one solid: its hull is found among the planes through three of them.
inline constexpr std::size_t kMaxVertices = 100;
// Solids of one figure: each drawn line (edge, segment, axis) and each point is tested against every
// opaque solid for its hidden parts, so their product is bounded too (kMaxHiddenTests).
inline constexpr std::size_t kMaxSolids = 500;
// (Lines and points) x (solids) of one figure: the tests of hidden parts that one paint may need, each
// a tenth of a microsecond or so (solids whose box on the screen misses the line are passed over).
inline constexpr std::size_t kMaxHiddenTests = 1000000;
// The diagnostics of a figure's text are kept as the plane figure's: the most recent
// figure::kMaxDiagnostics (figure/diagnostics.h).

} // namespace pytha::space
