// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_clipping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using pytha::figure::Point;

std::optional<std::pair<double, double>> clipParameters(Point p, Point d, const WorldRect &r, double lo, double hi)
{
    const double pd[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {p.x - r.left, r.right - p.x, p.y - r.bottom, r.top - p.y};
    for (int i = 0; i < 4; ++i) {
        if (pd[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / pd[i];
        if (pd[i] < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    if (!(lo <= hi)) // also when a number is not finite
        return std::nullopt;
    return std::make_pair(lo, hi);
}

std::vector<Point> clipPolygon(const std::vector<Point> &vertices, const WorldRect &r)
{
    // One half-plane after the other: x >= left, x <= right, y >= bottom, y <= top.
    struct Edge {
        bool vertical;
        double at;
        bool keepAbove;
    };
    const Edge edges[4] = {{true, r.left, true}, {true, r.right, false}, {false, r.bottom, true}, {false, r.top, false}};
    std::vector<Point> in = vertices, out;
    for (const Edge &e : edges) {
        out.clear();
        if (in.empty())
            break;
        auto inside = [&](Point p) {
            const double v = e.vertical ? p.x : p.y;
            return e.keepAbove ? v >= e.at : v <= e.at;
        };
        auto crossing = [&](Point a, Point b) {
            if (e.vertical) {
                const double t = (e.at - a.x) / (b.x - a.x);
                return Point{e.at, a.y + t * (b.y - a.y)};
            }
            const double t = (e.at - a.y) / (b.y - a.y);
            return Point{a.x + t * (b.x - a.x), e.at};
        };
        Point previous = in.back();
        bool previousInside = inside(previous);
        for (const Point &current : in) {
            const bool currentInside = inside(current);
            if (currentInside != previousInside)
                out.push_back(crossing(previous, current));
            if (currentInside)
                out.push_back(current);
            previous = current;
            previousInside = currentInside;
        }
        std::swap(in, out);
    }
    return in;
}

std::vector<std::pair<double, double>> visibleArcs(Point centre, double radius, const WorldRect &r, double from,
                                                   double sweep)
{
    std::vector<std::pair<double, double>> arcs;
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !(sweep > 0) || !std::isfinite(from))
        return arcs;
    sweep = std::min(sweep, 2 * std::numbers::pi);
    // The rectangle's nearest point farther than the radius: the circle lies outside.
    const double nx = std::max({r.left - centre.x, 0.0, centre.x - r.right});
    const double ny = std::max({r.bottom - centre.y, 0.0, centre.y - r.top});
    if (std::hypot(nx, ny) > radius)
        return arcs;

    // Where the circle crosses the rectangle's border, as angles in [from, from + 2 pi).
    std::vector<double> cuts{from, from + sweep};
    auto addCut = [&](double dx, double dy) {
        double a = std::atan2(dy, dx);
        a = from + std::fmod(std::fmod(a - from, 2 * std::numbers::pi) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        if (a > from && a < from + sweep)
            cuts.push_back(a);
    };
    // Half the chord at distance `d` from the centre, without the cancellation of r^2 - d^2.
    auto halfChord = [&](double d) { return std::sqrt((radius - d) * (radius + d)); };
    for (double x : {r.left, r.right}) {
        const double dx = x - centre.x;
        if (std::fabs(dx) > radius)
            continue;
        const double h = halfChord(std::fabs(dx));
        for (double dy : {h, -h})
            if (centre.y + dy >= r.bottom && centre.y + dy <= r.top)
                addCut(dx, dy);
    }
    for (double y : {r.bottom, r.top}) {
        const double dy = y - centre.y;
        if (std::fabs(dy) > radius)
            continue;
        const double w = halfChord(std::fabs(dy));
        for (double dx : {w, -w})
            if (centre.x + dx >= r.left && centre.x + dx <= r.right)
                addCut(dx, dy);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    // Between two cuts the circle is wholly inside or wholly outside: its middle tells.
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        if (!(b > a))
            continue;
        const double m = (a + b) / 2;
        if (!r.contains({centre.x + radius * std::cos(m), centre.y + radius * std::sin(m)}))
            continue;
        if (!arcs.empty() && arcs.back().second == a)
            arcs.back().second = b;
        else
            arcs.emplace_back(a, b);
    }
    return arcs;
}
