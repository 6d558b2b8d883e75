// SPDX-License-Identifier: GPL-3.0-or-later
// Intersections of a circle with another circle or with a line, and which common point is "1".
#include "constructions.h"
#include "limits.h"

#include <cmath>

namespace pytha::figure {

namespace {

// a + b as a rounded sum and its exact error.
void twoSum(double a, double b, double &sum, double &error)
{
    sum = a + b;
    const double bv = sum - a;
    error = (a - (sum - bv)) + (b - bv);
}

} // namespace

std::optional<Point> circleIntersection(const Circle &a, const Circle &b, int n)
{
    const double dx = b.centre.x - a.centre.x, dy = b.centre.y - a.centre.y;
    // The distance of the centres, rounded once from d^2 = d2 + d2low kept in two doubles (the
    // squares are exact with fma); where the squares would overflow or underflow, from length().
    double d, d2, d2low = 0;
    const double largest = std::fmax(std::fabs(dx), std::fabs(dy));
    if (largest > 0x1p500 || largest < 0x1p-500) {
        d = length(dx, dy);
        d2 = d * d;
    } else {
        const double px = dx * dx, py = dy * dy;
        double low;
        twoSum(px, py, d2, low);
        low += std::fma(dx, dx, -px) + std::fma(dy, dy, -py);
        const double high = d2;
        d2 = high + low;
        d2low = low - (d2 - high);
        const double root = std::sqrt(d2);
        d = root > 0 ? root + (std::fma(-root, root, d2) + d2low) / (2 * root) : root;
    }
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    const double scale = std::fmax(1.0, std::fmax(a.radius, b.radius));
    if (d > a.radius + b.radius + kTouchTolerance * scale || d < std::fabs(a.radius - b.radius) - kTouchTolerance * scale)
        return std::nullopt;
    const Point u{dx / d, dy / d};
    // From the centre of the smaller circle, whichever comes first: the common points lie within its
    // radius of it. Along the line of centres, the chord is at (d^2 + rs^2 - rl^2) / (2d) from it. Of
    // the two ways to write that sum, (d - rl)(d + rl) + rs^2 (no cancellation when d is close to
    // rl: a small circle on a large one) and (rs - rl)(rs + rl) + d^2 (when the radii are close), the
    // one with the smaller terms is taken; the half-chord likewise as (rs - along)(rs + along). Only
    // correctly rounded operations are used, so the result is the same on every system, within
    // circlesCrossingUlps (limits.h), and the same in either order.
    const bool fromA = a.radius <= b.radius;
    const double rs = fromA ? a.radius : b.radius, rl = fromA ? b.radius : a.radius;
    const double t1 = (d - rl) * (d + rl), t2 = (rs - rl) * (rs + rl);
    const double sum = std::fabs(t1) + rs * rs <= std::fabs(t2) + d2 ? std::fma(rs, rs, t1) : (t2 + d2) + d2low;
    const double along = sum / (2 * d);
    const double h2 = (rs - along) * (rs + along);
    const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
    // centre + along u + h (-u.y, u.x), on the left of the centres' vector for 1
    const double k = fromA ? along : -along, m = n == 1 ? h : -h;
    const Point c = fromA ? a.centre : b.centre;
    const Point p{std::fma(-m, u.y, std::fma(k, u.x, c.x)), std::fma(m, u.x, std::fma(k, u.y, c.y))};
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

std::optional<Point> lineCircleIntersection(const Line &line, const Circle &circle, int n)
{
    // The foot of the perpendicular from the centre is found from the centre, at its signed distance
    // s along the line's normal (the direction turned by +90 degrees), so it does not depend on where
    // the line's own point stands along it: (AB) and (BA) give the same points but for the rounding
    // of s, and the rounding stays that of the circle's coordinates (lineCircleCrossingUlps, limits.h).
    const Point u = line.direction, normal{-u.y, u.x};
    const double cx = circle.centre.x - line.origin.x, cy = circle.centre.y - line.origin.y;
    const double s = std::fma(cx, normal.x, cy * normal.y);
    const double as = std::fabs(s);
    const double scale = std::fmax(1.0, circle.radius);
    if (!std::isfinite(s) || as > circle.radius + kTouchTolerance * scale)
        return std::nullopt;
    const double half2 = (circle.radius - as) * (circle.radius + as); // no cancellation for s close to r
    const double half = half2 > 0 ? std::sqrt(half2) : 0.0;
    const double e = n == 1 ? -half : half;
    // centre - s normal + e u, each coordinate rounded twice
    const Point p{std::fma(e, u.x, std::fma(-s, normal.x, circle.centre.x)),
                  std::fma(e, u.y, std::fma(-s, normal.y, circle.centre.y))};
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

} // namespace pytha::figure
