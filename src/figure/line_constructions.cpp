// SPDX-License-Identifier: GPL-3.0-or-later
#include "constructions.h"
#include "limits.h"

#include <cmath>

namespace pytha::figure {

double length(double x, double y)
{
    // An infinite side gives an infinite length even when the other one is NaN.
    if (std::isinf(x) || std::isinf(y))
        return INFINITY;
    const double largest = std::fmax(std::fabs(x), std::fabs(y));
    if (!(largest > 0))
        return largest == 0 ? 0.0 : largest; // 0, or NaN
    // Squares that would overflow or lose digits below the smallest normal number: scaled by a power
    // of two first (exact both ways).
    if (largest > 0x1p500 || largest < 0x1p-500) {
        // Dividing by 2^k brings the larger side into [1, 2), where its square is harmless. For x
        // = 2^600, y = 0: k = 600, sx = 1, and the root 1 is scaled back to 2^600.
        const int k = std::ilogb(largest);
        const double sx = std::ldexp(x, -k), sy = std::ldexp(y, -k);
        return std::ldexp(std::sqrt(std::fma(sx, sx, sy * sy)), k);
    }
    return std::sqrt(std::fma(x, x, y * y));
}

double distance(Point a, Point b) { return length(b.x - a.x, b.y - a.y); }

std::optional<Line> lineThroughPoints(Point a, Point b)
{
    const double d = distance(a, b);
    // Refuses points that coincide and distances that are NaN or overflow, so the division below
    // always gives a direction of length 1.
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    return Line{a, {(b.x - a.x) / d, (b.y - a.y) / d}};
}

Line lineOfSegment(const Segment &s, bool &ok)
{
    const auto line = lineThroughPoints(s.a, s.b);
    // When `ok` is false the line returned is only a default one and must not be used.
    ok = line.has_value();
    return line.value_or(Line{});
}

Line perpendicularLine(const Line &line, Point through)
{
    // A quarter turn counterclockwise: (1, 0) becomes (0, 1), and the length stays 1.
    return Line{through, {-line.direction.y, line.direction.x}};
}

Line parallelLine(const Line &line, Point through) { return Line{through, line.direction}; }

std::optional<Point> lineIntersection(const Line &a, const Line &b)
{
    // For unit directions this is the sine of the angle between the lines.
    const double c = cross(a.direction, b.direction);
    if (std::fabs(c) < kParallelTolerance)
        return std::nullopt;
    // s is the distance along `a` to the common point. With a from (0, 0) along (1, 0) and b from
    // (3, -2) along (0, 1), c = 1 and s = 3, which gives (3, 0).
    const double s = cross(b.origin - a.origin, b.direction) / c;
    const Point p = a.origin + s * a.direction;
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

Point projection(Point p, const Line &line)
{
    // Needs a direction of length 1, as there is no division by its square.
    return line.origin + dot(p - line.origin, line.direction) * line.direction;
}

} // namespace pytha::figure
