// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of segments, lines, polygons and circles that lie inside the view, computed in the
// figure's own units before anything is turned into pixels. So an object that reaches far beyond
// the view (a point at 1e7 units, a circle of radius 1e9) is drawn where it crosses the view, and
// QPainter, whose raster engine works in fixed point, only ever sees coordinates near the view.
#pragma once

#include "figure/values.h"

#include <optional>
#include <utility>
#include <vector>

// A rectangle of the plane in the figure's units, ordinates upwards.
struct WorldRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    bool contains(pytha::figure::Point p) const
    {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
};

// The parameters [t0, t1] within [lo, hi] of the points p + t d that lie inside `r` (Liang-Barsky);
// nothing when there are none. A segment is [0, 1] with d = b - a; a line is (-inf, inf).
std::optional<std::pair<double, double>> clipParameters(pytha::figure::Point p, pytha::figure::Point d,
                                                        const WorldRect &r, double lo, double hi);

// The polygon cut to `r` (Sutherland-Hodgman): inside `r` it covers what the polygon covers, with
// the same winding, so it fills the same; its extra edges run along the border of `r`. A polygon
// inside `r` comes back unchanged.
std::vector<pytha::figure::Point> clipPolygon(const std::vector<pytha::figure::Point> &vertices,
                                              const WorldRect &r);

// The arcs, as angle intervals [a, b] with from <= a < b <= from + sweep (radians, counterclockwise
// from the first axis), of the circle of `centre` and `radius` that lie inside `r`, in order along
// [from, from + sweep]. The whole circle by default.
std::vector<std::pair<double, double>> visibleArcs(pytha::figure::Point centre, double radius, const WorldRect &r,
                                                   double from = 0, double sweep = 6.283185307179586);

// For a circle far larger than `r` (of any finite centre and radius, up to the largest double), its
// part inside `r` as straight pieces, in order counterclockwise: the chord between the two places
// where it crosses the border of `r`, cut where an arc [from, from + sweep] ends. The circle is off
// that chord by at most r's diagonal squared over 8 radius: the caller takes it when that is well
// below a pixel. The crossings are found without the cancellations of radius^2 - distance^2 (the
// squares of the centre and of the radius are summed exactly, after a scaling by a power of two that
// keeps every square finite), so a circle of centre (1e100, 0) and radius 1e100 shows as the vertical
// line through the origin.
std::vector<std::pair<pytha::figure::Point, pytha::figure::Point>>
visibleChords(pytha::figure::Point centre, double radius, const WorldRect &r, double from = 0,
              double sweep = 6.283185307179586);
