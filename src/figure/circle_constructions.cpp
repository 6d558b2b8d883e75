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
    const double start = std::atan2(origin.y - centre.y, origin.x - centre.x);
    double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - start;
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    return Arc{centre, radius, start, sweep};
}

} // namespace pytha::figure
