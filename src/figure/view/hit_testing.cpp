// SPDX-License-Identifier: GPL-3.0-or-later
#include "hit_testing.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

using namespace pytha::figure;

namespace {

// Finds the figure object under a pixel. pixelDistance measures in screen pixels, so a search
// radius means the same at every zoom, and the two searches scan the objects in figure order with
// it, returning an index or -1. On equal scores the later object wins. Nothing is kept between
// calls.
constexpr double kFar = std::numeric_limits<double>::infinity();

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // t is the place of p's projection along ab, clamped to the ends: for a (0,0), b (10,0), p
    // (13,4), 1.3 becomes 1 and the distance is 5. A segment of zero length takes t = 0 and
    // measures to a.
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0;
    t = std::fmin(1.0, std::fmax(0.0, t));
    const QPointF q = a + t * ab - p;
    return std::hypot(q.x(), q.y());
}

bool drawn(const Object &o) { return !o.appearance.hidden && !o.internal && o.origin != Origin::Component; }

} // namespace

double pixelDistance(const Object &o, const ViewTransform &view, QPointF pixel)
{
    if (const Point *p = std::get_if<Point>(&o.value)) {
        const QPointF q = view.toPixel(*p) - pixel;
        return std::hypot(q.x(), q.y());
    }
    if (const Segment *s = std::get_if<Segment>(&o.value))
        return distanceToSegment(pixel, view.toPixel(s->a), view.toPixel(s->b));
    if (const Line *l = std::get_if<Line>(&o.value)) {
        const QPointF origin = view.toPixel(l->origin);
        // Pixel y grows downwards, so the direction's y is negated. Its length needs no scaling
        // because the division below cancels it; the 1e-12 floor avoids dividing by zero.
        const QPointF d(l->direction.x, -l->direction.y);
        const QPointF v = pixel - origin;
        return std::fabs(v.x() * d.y() - v.y() * d.x()) / std::max(1e-12, std::hypot(d.x(), d.y()));
    }
    if (const Circle *c = std::get_if<Circle>(&o.value)) {
        const QPointF v = pixel - view.toPixel(c->centre);
        // Measures to the outline, not the disc: the centre of a circle 50 pixels in radius is 50
        // away.
        return std::fabs(std::hypot(v.x(), v.y()) - c->radius * view.scale);
    }
    if (const Arc *a = std::get_if<Arc>(&o.value)) {
        const Point w = view.toWorld(pixel);
        double angle = std::atan2(w.y - a->centre.y, w.x - a->centre.x) - a->start;
        // fmod keeps the sign, so a negative angle gets a full turn added: with a start of 350°
        // and a pixel at 10°, -340° becomes 20°, inside a sweep of 30°.
        angle = std::fmod(angle, 2 * std::numbers::pi);
        if (angle < 0)
            angle += 2 * std::numbers::pi;
        if (angle <= a->sweep) {
            const QPointF v = pixel - view.toPixel(a->centre);
            return std::fabs(std::hypot(v.x(), v.y()) - a->radius * view.scale);
        }
        // Outside the sweep, the nearest point of the arc is one of its two ends.
        const Point e1{a->centre.x + a->radius * std::cos(a->start), a->centre.y + a->radius * std::sin(a->start)};
        const Point e2{a->centre.x + a->radius * std::cos(a->start + a->sweep),
                       a->centre.y + a->radius * std::sin(a->start + a->sweep)};
        const QPointF q1 = view.toPixel(e1) - pixel, q2 = view.toPixel(e2) - pixel;
        return std::fmin(std::hypot(q1.x(), q1.y()), std::hypot(q2.x(), q2.y()));
    }
    if (const Polygon *poly = std::get_if<Polygon>(&o.value)) {
        double best = kFar;
        const std::size_t n = poly->vertices.size();
        // The modulo closes the outline from the last vertex to the first. With no vertices the
        // result stays infinite, and the inside does not count as a hit.
        for (std::size_t i = 0; i < n; ++i)
            best = std::fmin(best, distanceToSegment(pixel, view.toPixel(poly->vertices[i]),
                                                     view.toPixel(poly->vertices[(i + 1) % n])));
        return best;
    }
    return kFar;
}

int movablePointAt(const Figure &figure, const ViewTransform &view, QPointF pixel, double radius)
{
    int best = -1;
    double bestDistance = radius;
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object &o = objects[i];
        if (o.kind != Kind::Point || !drawn(o) || !figure.isPupilMovable(static_cast<int>(i)))
            continue;
        const double d = pixelDistance(o, view, pixel);
        if (d <= bestDistance) { // the later point wins a tie: it is drawn on top
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int objectAt(const Figure &figure, const ViewTransform &view, QPointF pixel, double radius,
             const std::function<bool(const Object &)> &wanted)
{
    int best = -1;
    // Starts at infinity, not at radius, because the handicap below can lift an accepted object's
    // score above radius.
    double bestDistance = kFar;
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object &o = objects[i];
        if (!drawn(o) || o.forbidden || !isDefined(o.value) || !wanted(o))
            continue;
        double d = pixelDistance(o, view, pixel);
        if (d > radius)
            continue;
        if (o.kind != Kind::Point)
            d += radius / 2; // a point near a line it lies on is the one meant
        if (d <= bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}
