// SPDX-License-Identifier: GPL-3.0-or-later
#include "constructions.h"

#include "limits.h"

#include <cmath>
#include <numbers>

namespace pytha::figure {

Point pointOnLine(const Line &line, double t) { return line.origin + t * line.direction; }

Point pointOnCircle(const Circle &circle, double t)
{
    return {circle.centre.x + circle.radius * std::cos(t), circle.centre.y + circle.radius * std::sin(t)};
}

Point pointOnSegment(Point a, Point b, double t) { return a + t * (b - a); }

Point midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

Point abscissaPoint(Point x, Point y, double k) { return x + k * (y - x); }

// Projects p onto the line through a and b and tests where the foot falls. The distance from p to
// that line is not looked at: with a = (0, 0), b = (4, 0) and p = (1, 3), t is 4 / 16 = 0.25 and
// the result is true.
bool liesOnSegment(Point p, Point a, Point b)
{
    const Point ab = b - a;
    const double length2 = ab.x * ab.x + ab.y * ab.y;
    // Written as a negation so that NaN is refused too; a zero length would be the divisor below.
    if (!(length2 > 0) || !std::isfinite(length2))
        return false;
    const double t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2;
    return t >= -kOnSegmentTolerance && t <= 1 + kOnSegmentTolerance;
}

bool samePlace(Point p, Point q)
{
    // The scale never drops below 1, so the tolerance is absolute for small coordinates and
    // relative for large ones.
    const double scale = std::fmax(1.0, std::fmax(std::fmax(std::fabs(p.x), std::fabs(p.y)),
                                                  std::fmax(std::fabs(q.x), std::fabs(q.y))));
    return std::fabs(p.x - q.x) <= kSamePlaceTolerance * scale && std::fabs(p.y - q.y) <= kSamePlaceTolerance * scale;
}

Rotation rotationOf(Point centre, double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    Rotation rotation{centre, 1, 0};
    // Quarter turns get exact values, since std::cos of a rounded pi / 2 is not exactly 0. For
    // -90, fmod keeps -90, adding 360 gives 270, hence cosine 0 and sine -1.
    if (r == 0) {
        rotation.cosine = 1, rotation.sine = 0;
    } else if (r == 90) {
        rotation.cosine = 0, rotation.sine = 1;
    } else if (r == 180) {
        rotation.cosine = -1, rotation.sine = 0;
    } else if (r == 270) {
        rotation.cosine = 0, rotation.sine = -1;
    } else {
        const double radians = r * (std::numbers::pi / 180.0);
        rotation.cosine = std::cos(radians);
        rotation.sine = std::sin(radians);
    }
    return rotation;
}

Point rotate(const Rotation &r, Point p)
{
    const Point v = p - r.centre;
    return {r.centre.x + r.cosine * v.x - r.sine * v.y, r.centre.y + r.sine * v.x + r.cosine * v.y};
}

} // namespace pytha::figure
