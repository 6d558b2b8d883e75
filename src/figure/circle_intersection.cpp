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
    const double along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2 * d);
    const double h2 = a.radius * a.radius - along * along;
    const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
    const Point p = a.centre + along * u + (n == 1 ? h : -h) * left;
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
    const double half2 = circle.radius * circle.radius - h * h;
    const double half = half2 > 0 ? std::sqrt(half2) : 0.0;
    const Point p = foot + (n == 1 ? -half : half) * line.direction;
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    return p;
}

} // namespace pytha::figure
