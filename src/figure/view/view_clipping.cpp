// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_clipping.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

namespace {

// a + b as a rounded sum and its exact error.
void twoSum(double a, double b, double &sum, double &error)
{
    sum = a + b;
    const double bv = sum - a;
    error = (a - (sum - bv)) + (b - bv);
}

// The sum of the terms, rounded once: the terms are gathered into an expansion (a list of doubles
// whose sum is exact, Shewchuk's growing), then added from the smallest up.
double exactSum(std::initializer_list<double> terms)
{
    double e[16];
    int n = 0;
    for (double q : terms) {
        for (int i = 0; i < n; ++i) {
            double h;
            twoSum(q, e[i], q, h);
            e[i] = h;
        }
        e[n++] = q;
    }
    double s = 0;
    for (int i = 0; i < n; ++i)
        s += e[i];
    return s;
}

// The roots of t^2 - 2 b t + c = 0 written without cancellation; none when they are not real.
int roots(double b, double c, double out[2])
{
    const double d = b * b - c;
    if (!(d >= 0))
        return 0;
    const double q = b + std::copysign(std::sqrt(d), b);
    if (q == 0) {
        out[0] = 0;
        return 1;
    }
    out[0] = q;
    out[1] = c / q;
    return 2;
}

} // namespace

std::vector<std::pair<Point, Point>> visibleChords(Point centre, double radius, const WorldRect &r, double from,
                                                   double sweep)
{
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !(sweep > 0) || !std::isfinite(from) || !(r.left < r.right) || !(r.bottom < r.top))
        return {};
    // A scale 2^-k that brings the largest of the numbers near 1: exact, and every square finite.
    const double largest = std::max({radius, std::fabs(centre.x), std::fabs(centre.y), std::fabs(r.left),
                                     std::fabs(r.right), std::fabs(r.bottom), std::fabs(r.top)});
    const int k = std::ilogb(largest);
    auto scaled = [k](double v) { return std::ldexp(v, -k); };
    const double cx = scaled(centre.x), cy = scaled(centre.y), rr = scaled(radius);
    // |c|^2 - r^2, from the exact squares: a point p is on the circle when
    // |p|^2 - 2 p.c + (|c|^2 - r^2) = 0.
    const double sx = cx * cx, sy = cy * cy, sr = rr * rr;
    const double constant =
        exactSum({sx, std::fma(cx, cx, -sx), sy, std::fma(cy, cy, -sy), -sr, -std::fma(rr, rr, -sr)});
    std::vector<Point> crossings;
    const double left = scaled(r.left), right = scaled(r.right), bottom = scaled(r.bottom), top = scaled(r.top);
    double t[2];
    for (double x : {left, right}) {
        // y^2 - 2 y cy + (x^2 - 2 x cx + constant) = 0
        const int n = roots(cy, x * x - 2 * x * cx + constant, t);
        for (int i = 0; i < n; ++i)
            if (t[i] >= bottom && t[i] <= top)
                crossings.push_back({x, t[i]});
    }
    for (double y : {bottom, top}) {
        const int n = roots(cx, y * y - 2 * y * cy + constant, t);
        for (int i = 0; i < n; ++i)
            if (t[i] >= left && t[i] <= right)
                crossings.push_back({t[i], y});
    }
    if (crossings.size() < 2)
        return {}; // outside, or only touching the border
    // The two crossings farthest apart (a crossing at a corner is found twice).
    std::pair<Point, Point> chord{crossings[0], crossings[1]};
    double longest = -1;
    for (std::size_t i = 0; i < crossings.size(); ++i)
        for (std::size_t j = i + 1; j < crossings.size(); ++j) {
            const double l = std::hypot(crossings[i].x - crossings[j].x, crossings[i].y - crossings[j].y);
            if (l > longest) {
                longest = l;
                chord = {crossings[i], crossings[j]};
            }
        }
    if (!(longest > 0))
        return {};
    auto unscaled = [k](Point p) { return Point{std::ldexp(p.x, k), std::ldexp(p.y, k)}; };
    // In the order of the circle's own direction (counterclockwise), as the arcs are.
    Point p = chord.first, q = chord.second;
    if ((p.x - cx) * (q.y - p.y) - (p.y - cy) * (q.x - p.x) < 0) // (p - c) x (q - p)
        std::swap(p, q);
    std::vector<std::pair<Point, Point>> pieces;
    const Point pq{q.x - p.x, q.y - p.y};
    auto at = [&](double t) { return t == 0 ? p : t == 1 ? q : Point{p.x + t * pq.x, p.y + t * pq.y}; };
    if (sweep >= 2 * std::numbers::pi) {
        pieces.emplace_back(unscaled(p), unscaled(q));
        return pieces;
    }
    // Part of an arc: the chord is cut where the arc's ends stand on it, and each piece is kept when
    // the direction of its middle from the centre lies within the arc.
    std::vector<double> cuts{0, 1};
    for (double angle : {from, from + sweep}) {
        const Point end{cx + rr * std::cos(angle), cy + rr * std::sin(angle)};
        const double t = ((end.x - p.x) * pq.x + (end.y - p.y) * pq.y) / (pq.x * pq.x + pq.y * pq.y);
        if (t > 0 && t < 1)
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!(cuts[i + 1] > cuts[i]))
            continue;
        const Point m = at((cuts[i] + cuts[i + 1]) / 2);
        const double a = std::fmod(std::fmod(std::atan2(m.y - cy, m.x - cx) - from, 2 * std::numbers::pi) +
                                       2 * std::numbers::pi,
                                   2 * std::numbers::pi);
        if (a > sweep)
            continue;
        const Point a0 = unscaled(at(cuts[i])), a1 = unscaled(at(cuts[i + 1]));
        if (!pieces.empty() && pieces.back().second.x == a0.x && pieces.back().second.y == a0.y)
            pieces.back().second = a1;
        else
            pieces.emplace_back(a0, a1);
    }
    return pieces;
}
