// SPDX-License-Identifier: GPL-3.0-or-later
// Intersections of a circle with another circle or with a line, and which common point is "1".
#include "constructions.h"
#include "limits.h"

#include <cmath>

namespace pytha::figure {

std::optional<Point> circleIntersection(const Circle &a, const Circle &b, int n)
{
    const Point between = b.centre - a.centre;
    const double d = std::hypot(between.x, between.y);
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    const double scale = std::fmax(1.0, std::fmax(a.radius, b.radius));
    if (d > a.radius + b.radius + kTouchTolerance * scale || d < std::fabs(a.radius - b.radius) - kTouchTolerance * scale)
        return std::nullopt;
    const Point u = (1.0 / d) * between;
    const Point left{-u.y, u.x};
    // From the centre of the smaller circle, whichever comes first: the common points lie within its
    // radius of it. Along the line of centres, the chord is at (d^2 + rs^2 - rl^2) / (2d) from it. Of
    // the two ways to write that sum, (d - rl)(d + rl) + rs^2 (no cancellation when d is close to
    // rl: a small circle on a large one) and (rs - rl)(rs + rl) + d^2 (when the radii are close), the
    // one with the smaller terms is taken; the half-chord likewise as (rs - along)(rs + along). So the
    // result is within a few units in the last place of the largest coordinate, in either order.
    const bool fromA = a.radius <= b.radius;
    const double rs = fromA ? a.radius : b.radius, rl = fromA ? b.radius : a.radius;
    const double t1 = (d - rl) * (d + rl), t2 = (rs - rl) * (rs + rl);
    const double sum = std::fabs(t1) + rs * rs <= std::fabs(t2) + d * d ? t1 + rs * rs : t2 + d * d;
    const double along = sum / (2 * d);
    const double h2 = (rs - along) * (rs + along);
    const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
    const Point foot = fromA ? a.centre + along * u : b.centre - along * u;
    const Point p = foot + (n == 1 ? h : -h) * left;
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

std::optional<Point> lineCircleIntersection(const Line &line, const Circle &circle, int n)
{
    const double footAlong = dot(circle.centre - line.origin, line.direction);
    const Point foot = line.origin + footAlong * line.direction;
    const double h = distance(foot, circle.centre);
    const double scale = std::fmax(1.0, circle.radius);
    if (!std::isfinite(h) || h > circle.radius + kTouchTolerance * scale)
        return std::nullopt;
    const double half2 = (circle.radius - h) * (circle.radius + h); // no cancellation for h close to r
    const double half = half2 > 0 ? std::sqrt(half2) : 0.0;
    const Point p = foot + (n == 1 ? -half : half) * line.direction;
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

} // namespace pytha::figure
