// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_scene.h"

#include <algorithm>
#include <cmath>

namespace pytha::space {

namespace {

// Works out what is seen and what is hidden from the direction of the viewer. A place on a line
// and a distance towards the viewer span a (t, s) plane, in which each face of a convex solid is a
// half-plane; clipping a rectangle by all of them leaves the region behind the solid, and its
// extent in t is the hidden interval. A single point needs only the s half of this. buildScene
// gathers the opaque solids once, with their screen boxes, and uses that list for every line and
// point, while hiddenParts and isHidden gather it anew without boxes.
struct TS {
    double t, s;
};

// Keeps the part of a convex polygon of the (t, s) plane where a + b t + c s <= 0.
// `out` is scratch room, kept between calls so that no clip allocates.
void clip(std::vector<TS> &poly, std::vector<TS> &out, double a, double b, double c)
{
    out.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const TS &p = poly[i];
        const TS &q = poly[(i + 1) % n];
        const double fp = a + b * p.t + c * p.s;
        const double fq = a + b * q.t + c * q.s;
        // A vertex lying on the border (fp = 0) is kept here, and the crossing test below wants
        // strictly opposite signs, so that vertex is not added twice. With a = -0.5, b = 1, c = 0,
        // the side from t = 0 to t = 1 has fp = -0.5 and fq = 0.5, so k = 0.5 and the cut falls at
        // t = 0.5.
        if (fp <= 0)
            out.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double k = fp / (fp - fq);
            out.push_back({p.t + k * (q.t - p.t), p.s + k * (q.s - p.s)});
        }
    }
    poly.swap(out);
}

// At least 1, so the margins derived from it do not shrink to nothing for a tiny or empty figure.
double figureScale(const SpaceFigure &figure) { return std::max(1.0, figure.radius()); }

// Margin by which a point must be inside a solid to count as inside.
double insideMargin(const SpaceFigure &figure) { return 1e-9 * figureScale(figure); }

// Pieces shorter than this (a millionth of the line) are rounding, not something to draw.
constexpr double kTiny = 1e-6;

// Sorts the intervals, snaps ends within kTiny of 0 or 1 to exactly 0 or 1, and joins those that
// overlap or nearly touch: (0.4, 0.7) and (0.2, 0.5) become (0.2, 0.7).
void mergeInto(std::vector<std::pair<double, double>> &parts)
{
    std::sort(parts.begin(), parts.end());
    std::vector<std::pair<double, double>> merged;
    for (auto p : parts) {
        if (p.first < kTiny)
            p.first = 0;
        if (p.second > 1 - kTiny)
            p.second = 1;
        // The larger end is kept because a later interval may lie inside an earlier one, as (0.2,
        // 0.3) does in (0.1, 0.9).
        if (!merged.empty() && p.first <= merged.back().second + kTiny)
            merged.back().second = std::max(merged.back().second, p.second);
        else
            merged.push_back(p);
    }
    parts.swap(merged);
}

// The opaque, drawn solids of a figure, each with the box of its corners on the screen when a
// projection is given: a solid hides nothing outside its box, so most of them are passed over.
struct Solid {
    // Points into the figure's own objects, so the list must not outlive the figure or a change to
    // its objects.
    const SpaceObject *object = nullptr;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0; // screen box (pixels)
};

struct Solids {
    std::vector<Solid> list;
    double eps = 0;   // insideMargin
    double scale = 1; // figureScale
    // When false, the boxes are left at zero and missesBox passes no solid over.
    bool boxed = false;
};

Solids opaqueSolids(const SpaceFigure &figure, const Projection *projection)
{
    Solids solids;
    solids.eps = insideMargin(figure);
    solids.scale = figureScale(figure);
    solids.boxed = projection != nullptr;
    for (const SpaceObject &o : figure.objects()) {
        if (o.kind != ObjectKind::Polyhedron || !o.appearance.opaque || !o.appearance.drawn)
            continue;
        Solid s;
        s.object = &o;
        if (projection) {
            // An inverted box, so the first corner sets all four sides.
            s.x0 = s.y0 = HUGE_VAL;
            s.x1 = s.y1 = -HUGE_VAL;
            for (const Vec3 &c : o.corners) {
                const Vec3 p = projection->toScreen(c);
                s.x0 = std::min(s.x0, p.x);
                s.x1 = std::max(s.x1, p.x);
                s.y0 = std::min(s.y0, p.y);
                s.y1 = std::max(s.y1, p.y);
            }
            // Rounding of the projection, and a margin of one pixel.
            const double margin = 1 + 1e-9 * (std::abs(s.x0) + std::abs(s.x1) + std::abs(s.y0) + std::abs(s.y1));
            s.x0 -= margin;
            s.y0 -= margin;
            s.x1 += margin;
            s.y1 += margin;
        }
        solids.list.push_back(s);
    }
    return solids;
}

// Whether the solid's screen box misses the screen box of the points a and b (pixels).
bool missesBox(const Solids &solids, const Solid &s, const Vec3 &a, const Vec3 &b)
{
    return solids.boxed && (std::max(a.x, b.x) < s.x0 || std::min(a.x, b.x) > s.x1 ||
                            std::max(a.y, b.y) < s.y0 || std::min(a.y, b.y) > s.y1);
}

std::vector<std::pair<double, double>> hiddenPartsAmong(const Solids &solids, const Vec3 &p, const Vec3 &q,
                                                        const Vec3 &pScreen, const Vec3 &qScreen,
                                                        const Vec3 &viewer)
{
    std::vector<std::pair<double, double>> parts;
    const double eps = solids.eps;
    // Upper bound for s. With a unit viewer direction, a ray from p has left a ball of radius
    // `scale` about the origin by s = scale + |p|; the factor 4 leaves ample room.
    const double far = 4 * solids.scale + 4 * std::max(norm(p), norm(q));
    const Vec3 d = q - p;
    std::vector<TS> poly, scratch;
    for (const Solid &solid : solids.list) {
        if (missesBox(solids, solid, pScreen, qScreen))
            continue;
        const SpaceObject &o = *solid.object;
        poly.assign({{0, 0}, {1, 0}, {1, far}, {0, far}});
        for (const HullFace &f : o.hull.faces) {
            // The half-plane is normal . (p + t d + s viewer) <= offset - eps. The eps shrinks the
            // solid a little, so a line lying on a face turned to the viewer is not hidden by it:
            // on the face z = 1, seen from above, this gives 1e-9 + s <= 0, which no s >= 0
            // satisfies.
            clip(poly, scratch, dot(f.normal, p) - f.offset + eps, dot(f.normal, d), dot(f.normal, viewer));
            if (poly.size() < 3)
                break;
        }
        if (poly.size() < 3)
            continue;
        // t0 and t1 start the wrong way round so that the first vertex sets both. The sum is twice
        // the signed area of the polygon; a region with almost none is a mere touch and hides
        // nothing.
        double t0 = 1, t1 = 0, area = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const TS &a = poly[i], &b = poly[(i + 1) % poly.size()];
            t0 = std::min(t0, a.t);
            t1 = std::max(t1, a.t);
            area += a.t * b.s - b.t * a.s;
        }
        if (t1 - t0 > kTiny && std::abs(area) > 1e-12)
            parts.emplace_back(std::clamp(t0, 0.0, 1.0), std::clamp(t1, 0.0, 1.0));
    }
    mergeInto(parts);
    return parts;
}

// The one-dimensional form of the clipping: [s0, s1] is the stretch of the ray inside the solid.
// For a cube from -1 to 1 and p = (0, 0, -2) seen from +Z, the bottom face gives s0 = 1 and the
// top face s1 = 3, so p is hidden.
bool isHiddenAmong(const Solids &solids, const Vec3 &p, const Vec3 &pScreen, const Vec3 &viewer)
{
    const double eps = solids.eps;
    for (const Solid &solid : solids.list) {
        if (missesBox(solids, solid, pScreen, pScreen))
            continue;
        const SpaceObject &o = *solid.object;
        double s0 = 0, s1 = 4 * solids.scale + 4 * norm(p);
        for (const HullFace &f : o.hull.faces) {
            // a + c s <= 0
            const double a = dot(f.normal, p) - f.offset + eps;
            const double c = dot(f.normal, viewer);
            // A face with c > 0 is where the ray leaves, one with c < 0 where it enters. With c =
            // 0 the ray runs parallel to the face, so it is outside for its whole length or not
            // bounded by it; s1 = -1 empties the stretch, since s0 is never negative.
            if (c > 0)
                s1 = std::min(s1, -a / c);
            else if (c < 0)
                s0 = std::max(s0, -a / c);
            else if (a > 0)
                s1 = -1;
            if (s1 <= s0)
                break;
        }
        if (s1 - s0 > 1e-9)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::pair<double, double>> hiddenParts(const SpaceFigure &figure, const Vec3 &p,
                                                   const Vec3 &q, const Vec3 &viewer)
{
    // Without a projection there are no boxes, so the empty screen points are not read.
    return hiddenPartsAmong(opaqueSolids(figure, nullptr), p, q, {}, {}, viewer);
}

bool isHidden(const SpaceFigure &figure, const Vec3 &p, const Vec3 &viewer)
{
    return isHiddenAmong(opaqueSolids(figure, nullptr), p, {}, viewer);
}

double axisHalfLength(const SpaceFigure &figure, const Vec3 &axis)
{
    double extent = 0;
    for (const SpaceObject &o : figure.objects())
        if (o.kind == ObjectKind::Point)
            extent = std::max(extent, std::abs(dot(o.position, axis)));
    // Points reaching 1 along the axis give 2.2; with no points the result is 1.5. Points that are
    // not drawn count too.
    return std::max(1.5, extent + 1.2);
}

Scene buildScene(const SpaceFigure &figure, const Projection &projection)
{
    Scene scene;
    const Vec3 viewer = projection.viewer();
    const auto &objects = figure.objects();
    const Solids solids = opaqueSolids(figure, &projection);

    // Fills the gaps between hidden intervals with visible pieces: (0.3, 0.6) yields visible 0 to
    // 0.3, hidden 0.3 to 0.6, visible 0.6 to 1. This relies on the intervals being sorted and
    // disjoint, and on mergeInto's snapping, which avoids minute visible pieces at the ends.
    auto makeLine = [&](SceneLine::Role role, int object, const Vec3 &p, const Vec3 &q) {
        SceneLine line;
        line.role = role;
        line.object = object;
        line.a = projection.toScreen(p);
        line.b = projection.toScreen(q);
        double at = 0;
        for (const auto &h : hiddenPartsAmong(solids, p, q, line.a, line.b, viewer)) {
            if (h.first > at)
                line.pieces.push_back({at, h.first, false});
            line.pieces.push_back({h.first, h.second, true});
            at = h.second;
        }
        if (at < 1)
            line.pieces.push_back({at, 1, false});
        scene.lines.push_back(std::move(line));
    };

    // Where a point's name goes: away from the centre of the solid it is a vertex of.
    std::vector<Vec3> centreOf(objects.size());
    std::vector<bool> hasCentre(objects.size(), false);

    for (size_t i = 0; i < objects.size(); ++i) {
        const SpaceObject &o = objects[i];
        if (o.kind != ObjectKind::Polyhedron)
            continue;
        Vec3 centre;
        for (const Vec3 &c : o.corners)
            centre = centre + c;
        centre = centre / double(o.corners.size());
        // Done before the test for drawn, so names still point outwards when the solid itself is
        // not shown. A vertex shared by several solids takes the centre of the last one.
        for (int p : o.points) {
            centreOf[p] = centre;
            hasCentre[p] = true;
        }
        if (!o.appearance.drawn)
            continue;
        for (size_t f = 0; f < o.hull.faces.size(); ++f) {
            const HullFace &face = o.hull.faces[f];
            // In screen axes Z points to the viewer, so only faces with a positive z are kept;
            // those seen edge-on are dropped.
            const Vec3 n = projection.rotation * face.normal;
            if (n.z <= 1e-9)
                continue;
            SceneFace sf;
            sf.object = int(i);
            sf.face = int(f);
            sf.screenNormal = n;
            for (int v : face.vertices) {
                sf.corners.push_back(projection.toScreen(o.corners[v]));
                sf.depth += sf.corners.back().z;
            }
            sf.depth /= double(face.vertices.size());
            scene.faces.push_back(std::move(sf));
        }
        for (const HullEdge &e : o.hull.edges)
            makeLine(SceneLine::Role::Edge, int(i), o.corners[e.a], o.corners[e.b]);
    }
    // Depth grows towards the viewer, so ascending order puts far faces first. Faces of equal
    // depth keep the order of the figure.
    std::stable_sort(scene.faces.begin(), scene.faces.end(),
                     [](const SceneFace &a, const SceneFace &b) { return a.depth < b.depth; });

    for (size_t i = 0; i < objects.size(); ++i) {
        const SpaceObject &o = objects[i];
        if (!o.appearance.drawn)
            continue;
        if (o.kind == ObjectKind::Segment)
            makeLine(SceneLine::Role::Segment, int(i), objects[o.points[0]].position,
                     objects[o.points[1]].position);
        else if (o.kind == ObjectKind::Axis)
            makeLine(SceneLine::Role::Axis, int(i), o.position * -axisHalfLength(figure, o.position),
                     o.position * axisHalfLength(figure, o.position));
    }

    // Centre of all points, for points outside any solid.
    Vec3 all;
    int count = 0;
    for (const SpaceObject &o : objects)
        if (o.kind == ObjectKind::Point) {
            all = all + o.position;
            ++count;
        }
    if (count > 0)
        all = all / double(count);

    for (size_t i = 0; i < objects.size(); ++i) {
        const SpaceObject &o = objects[i];
        if (o.kind != ObjectKind::Point || !o.appearance.drawn)
            continue;
        ScenePoint sp;
        sp.object = int(i);
        sp.screen = projection.toScreen(o.position);
        sp.hidden = isHiddenAmong(solids, o.position, sp.screen, viewer);
        const Vec3 c = projection.toScreen(hasCentre[i] ? centreOf[i] : all);
        const double dx = sp.screen.x - c.x, dy = sp.screen.y - c.y;
        const double len = std::hypot(dx, dy);
        // When the point falls on its centre on the screen there is no direction to take, and the
        // default of ScenePoint stays. Otherwise the offset is made unit length: (3, -4) becomes
        // (0.6, -0.8).
        if (len > 1e-6) {
            sp.outX = dx / len;
            sp.outY = dy / len;
        }
        scene.points.push_back(sp);
    }
    return scene;
}

} // namespace pytha::space
