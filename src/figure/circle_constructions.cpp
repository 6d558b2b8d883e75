// SPDX-License-Identifier: GPL-3.0-or-later
#include "constructions.h"

#include <cmath>
#include <numbers>

namespace pytha::figure {

std::optional<Circle> circleCentreRadius(Point centre, double radius)
{
    if (!(radius >= 0) || !std::isfinite(radius))
        return std::nullopt;
    return Circle{centre, radius};
}

Circle circleCentrePoint(Point centre, Point onCircle) { return Circle{centre, distance(centre, onCircle)}; }

Circle circleDiameter(Point a, Point b) { return Circle{midpoint(a, b), distance(a, b) / 2}; }

std::optional<Arc> arcOnCircle(Point origin, Point end, Point centre)
{
    const double radius = distance(centre, origin);
    if (!(radius > 0) || !std::isfinite(radius) || !(distance(centre, end) > 0))
        return std::nullopt;
    // Angles in (-pi, pi]: atan2 answers -pi for a direction pointing left whose ordinate is a
    // negative zero or rounds below zero, +pi for the same direction rounded above; both are the
    // same angle, written once so that every system's rounding gives the same arc.
    const auto angleOf = [&centre](Point p) {
        const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        return angle == -std::numbers::pi ? std::numbers::pi : angle;
    };
    const double start = angleOf(origin);
    double sweep = angleOf(end) - start;
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    return Arc{centre, radius, start, sweep};
}

} // namespace pytha::figure
