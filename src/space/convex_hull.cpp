// SPDX-License-Identifier: GPL-3.0-or-later
#include "convex_hull.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace pytha::space {

namespace {

struct P2 {
    double u, v;
    int index;
};

double cross2(const P2 &o, const P2 &a, const P2 &b)
{
    return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// Andrew's monotone chain; counterclockwise, collinear and repeated points dropped.
std::vector<int> hull2d(std::vector<P2> pts, double eps)
{
    std::sort(pts.begin(), pts.end(), [](const P2 &a, const P2 &b) {
        return a.u < b.u || (a.u == b.u && a.v < b.v);
    });
    if (pts.size() < 3)
        return {};
    std::vector<P2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(h[k - 2], h[k - 1], pts[i]) <= eps)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross2(h[k - 2], h[k - 1], pts[i]) <= eps)
            --k;
        h[k++] = pts[i];
    }
    h.resize(k > 0 ? k - 1 : 0);
    std::vector<int> out;
    for (const P2 &p : h)
        out.push_back(p.index);
    return out;
}

} // namespace

Hull convexHull(const std::vector<Vec3> &input)
{
    Hull hull;
    const int n = int(input.size());
    if (n < 4)
        return hull;
    // The work is done about the centre of the points' box, so that what is measured is the solid's
    // own size, wherever it stands: a box of 1 at (1e5, 1e5, 1e5) is as solid as one at the origin.
    Vec3 lo = input[0], hi = input[0];
    double far = 0; // the largest coordinate: where a double's step is the coarsest
    for (const Vec3 &p : input) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        far = std::max({far, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    }
    const Vec3 centre = (lo + hi) * 0.5;
    std::vector<Vec3> points;
    points.reserve(input.size());
    for (const Vec3 &p : input)
        points.push_back(p - centre);
    const double size = norm(hi - lo);
    if (!(size > 0) || !std::isfinite(size))
        return hull;
    // A point is on a plane when it is nearer than a billionth of the solid's size, or than what the
    // coordinates' own rounding allows (64 steps of a double at the farthest coordinate): a solid
    // thinner than that is flat.
    const double eps = std::max(1e-9 * size, 64 * std::numeric_limits<double>::epsilon() * far);
    // A triple of points spans a face plane when every point lies on its inner side. Planes are
    // kept once, the points on each gathered into one polygon.
    std::vector<std::pair<Vec3, double>> planes;
    std::vector<std::vector<int>> onPlane;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                Vec3 normal = cross(points[j] - points[i], points[k] - points[i]);
                const double len = norm(normal);
                if (len <= eps * size) // the three points are (nearly) on one line
                    continue;
                normal = normal / len;
                double offset = dot(normal, points[i]);
                bool above = false, below = false;
                for (int q = 0; q < n && !(above && below); ++q) {
                    const double d = dot(normal, points[q]) - offset;
                    if (d > eps)
                        above = true;
                    else if (d < -eps)
                        below = true;
                }
                if (above && below)
                    continue;
                if (!above && !below)
                    return hull; // every point in one plane: no solid
                if (above) {
                    normal = -normal;
                    offset = -offset;
                }
                bool known = false;
                for (const auto &pl : planes)
                    if (norm(pl.first - normal) < 1e-9 && std::abs(pl.second - offset) < eps) {
                        known = true;
                        break;
                    }
                if (known)
                    continue;
                planes.emplace_back(normal, offset);
                std::vector<int> members;
                for (int q = 0; q < n; ++q)
                    if (std::abs(dot(normal, points[q]) - offset) <= eps)
                        members.push_back(q);
                onPlane.push_back(std::move(members));
            }

    for (size_t f = 0; f < planes.size(); ++f) {
        const Vec3 normal = planes[f].first;
        const std::vector<int> &members = onPlane[f];
        // A basis of the plane with (u, w, normal) right-handed, so counterclockwise in (u, w) is
        // counterclockwise seen from outside.
        Vec3 u;
        for (size_t m = 1; m < members.size() && norm(u) == 0; ++m)
            u = normalized(points[members[m]] - points[members[0]]);
        const Vec3 w = cross(normal, u);
        std::vector<P2> flat;
        for (int q : members)
            flat.push_back({dot(points[q], u), dot(points[q], w), q});
        std::vector<int> polygon = hull2d(std::move(flat), eps * size);
        if (polygon.size() < 3)
            continue;
        hull.faces.push_back({std::move(polygon), normal, planes[f].second + dot(normal, centre)});
    }

    // Edges: each side of a face, matched with the same side of its neighbour (walked the other
    // way round).
    std::map<std::pair<int, int>, int> edgeOf;
    for (int f = 0; f < int(hull.faces.size()); ++f) {
        const auto &v = hull.faces[f].vertices;
        for (size_t i = 0; i < v.size(); ++i) {
            const int a = v[i], b = v[(i + 1) % v.size()];
            const auto key = std::minmax(a, b);
            auto it = edgeOf.find(key);
            if (it == edgeOf.end()) {
                HullEdge e;
                e.a = key.first;
                e.b = key.second;
                e.faces[0] = f;
                edgeOf.emplace(key, int(hull.edges.size()));
                hull.edges.push_back(e);
            } else {
                hull.edges[it->second].faces[1] = f;
            }
        }
    }
    return hull;
}

} // namespace pytha::space
