#include "evaluation.h"

#include "constructions.h"

#include <cmath>

namespace pytha::figure {

namespace {

class Parents {
public:
    Parents(const std::vector<Object> &objects, const Definition &d) : objects_(objects), d_(d) {}

    const Value *value(std::size_t slot) const
    {
        if (slot >= d_.parents.size())
            return nullptr;
        const int index = d_.parents[slot];
        if (index < 0 || static_cast<std::size_t>(index) >= objects_.size())
            return nullptr;
        return &objects_[static_cast<std::size_t>(index)].value;
    }
    const Point *point(std::size_t slot) const { return get<Point>(slot); }
    const Circle *circle(std::size_t slot) const { return get<Circle>(slot); }
    bool present(std::size_t slot) const { return slot < d_.parents.size() && d_.parents[slot] >= 0; }

    // A number: the parent's value when the slot is used, else the constant.
    bool number(std::size_t slot, double constant, double &out) const
    {
        if (!present(slot)) {
            out = constant;
            return true;
        }
        const Number *n = get<Number>(slot);
        if (!n)
            return false;
        out = n->value;
        return true;
    }

    // A line argument in slots (slot, slot + 1): a line or a segment, or two points.
    bool line(std::size_t slot, Line &out) const
    {
        if (!present(slot + 1)) {
            const Value *v = value(slot);
            if (!v)
                return false;
            if (const Line *l = std::get_if<Line>(v)) {
                out = *l;
                return true;
            }
            if (const Segment *s = std::get_if<Segment>(v)) {
                bool ok = false;
                out = lineOfSegment(*s, ok);
                return ok;
            }
            return false;
        }
        const Point *a = point(slot), *b = point(slot + 1);
        if (!a || !b)
            return false;
        const auto l = lineThroughPoints(*a, *b);
        if (!l)
            return false;
        out = *l;
        return true;
    }

private:
    template <class T> const T *get(std::size_t slot) const
    {
        const Value *v = value(slot);
        return v ? std::get_if<T>(v) : nullptr;
    }
    const std::vector<Object> &objects_;
    const Definition &d_;
};

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

template <class T> void setValue(Object &o, const std::optional<T> &v)
{
    if (v)
        o.value = *v;
    else
        o.value = std::monostate{};
}

void setPoint(Object &o, std::optional<Point> p)
{
    if (p && !finite(*p))
        p.reset();
    setValue(o, p);
}

void evaluatePolygon(std::vector<Object> &objects, Object &o)
{
    const std::size_t count = o.definition.parents.size();
    for (int index : o.definition.parents) {
        if (index < 0 || !std::holds_alternative<Point>(objects[static_cast<std::size_t>(index)].value)) {
            o.value = std::monostate{};
            return;
        }
    }
    Polygon *polygon = std::get_if<Polygon>(&o.value);
    if (!polygon)
        polygon = &o.value.emplace<Polygon>();
    polygon->vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        polygon->vertices[i] = std::get<Point>(objects[static_cast<std::size_t>(o.definition.parents[i])].value);
}

void evaluateObject(std::vector<Object> &objects, Object &o)
{
    const Definition &d = o.definition;
    const Parents parents(objects, d);
    Line l1, l2;
    double k = 0;
    switch (d.construction) {
    case Construction::Given:
        return;
    case Construction::FreePoint:
    case Construction::IntegerPoint:
        setPoint(o, Point{o.parameters[0], o.parameters[1]});
        return;
    case Construction::FixedPoint:
        setPoint(o, Point{d.constants[0], d.constants[1]});
        return;
    case Construction::PointOnLine:
        setPoint(o, parents.line(0, l1) ? std::optional(pointOnLine(l1, o.parameters[0])) : std::nullopt);
        return;
    case Construction::PointOnCircle: {
        const Circle *c = parents.circle(0);
        setPoint(o, c ? std::optional(pointOnCircle(*c, o.parameters[0])) : std::nullopt);
        return;
    }
    case Construction::PointOnSegment: {
        const Point *a = parents.point(0), *b = parents.point(1);
        setPoint(o, a && b ? std::optional(pointOnSegment(*a, *b, o.parameters[0])) : std::nullopt);
        return;
    }
    case Construction::Midpoint: {
        const Point *a = parents.point(0), *b = parents.point(1);
        setPoint(o, a && b ? std::optional(midpoint(*a, *b)) : std::nullopt);
        return;
    }
    case Construction::CircleIntersection: {
        const Circle *a = parents.circle(0), *b = parents.circle(1);
        setPoint(o, a && b ? circleIntersection(*a, *b, static_cast<int>(d.constants[0])) : std::nullopt);
        return;
    }
    case Construction::LineCircleIntersection: {
        const Circle *c = parents.circle(2);
        setPoint(o, c && parents.line(0, l1) ? lineCircleIntersection(l1, *c, static_cast<int>(d.constants[0]))
                                             : std::nullopt);
        return;
    }
    case Construction::LineIntersection:
        setPoint(o, parents.line(0, l1) && parents.line(2, l2) ? lineIntersection(l1, l2) : std::nullopt);
        return;
    case Construction::Projection: {
        const Point *p = parents.point(0);
        setPoint(o, p && parents.line(1, l1) ? std::optional(projection(*p, l1)) : std::nullopt);
        return;
    }
    case Construction::RotationImage: {
        const Point *p = parents.point(0), *c = parents.point(1);
        setPoint(o, p && c ? std::optional(rotate(rotationOf(*c, d.constants[0]), *p)) : std::nullopt);
        return;
    }
    case Construction::TransformationImage: {
        const Point *p = parents.point(0);
        const Value *t = parents.value(1);
        const Rotation *r = t ? std::get_if<Rotation>(t) : nullptr;
        setPoint(o, p && r ? std::optional(rotate(*r, *p)) : std::nullopt);
        return;
    }
    case Construction::AbscissaPoint: {
        const Point *x = parents.point(0), *y = parents.point(1);
        const bool ok = x && y && parents.number(2, d.constants[0], k) && std::isfinite(k);
        setPoint(o, ok ? std::optional(abscissaPoint(*x, *y, k)) : std::nullopt);
        return;
    }
    case Construction::SegmentThrough:
    case Construction::Length: {
        const Point *a = parents.point(0), *b = parents.point(1);
        if (!a || !b)
            o.value = std::monostate{};
        else if (d.construction == Construction::SegmentThrough)
            o.value = Segment{*a, *b};
        else {
            const double length = distance(*a, *b);
            setValue(o, std::isfinite(length) ? std::optional(Number{length}) : std::nullopt);
        }
        return;
    }
    case Construction::LineThroughPoints: {
        const Point *a = parents.point(0), *b = parents.point(1);
        setValue(o, a && b ? lineThroughPoints(*a, *b) : std::nullopt);
        return;
    }
    case Construction::PerpendicularLine:
    case Construction::ParallelLine: {
        const Point *p = parents.point(2);
        if (!p || !parents.line(0, l1)) {
            o.value = std::monostate{};
            return;
        }
        o.value = d.construction == Construction::PerpendicularLine ? perpendicularLine(l1, *p) : parallelLine(l1, *p);
        return;
    }
    case Construction::CircleCentreRadius: {
        const Point *c = parents.point(0);
        setValue(o, c && parents.number(1, d.constants[0], k) ? circleCentreRadius(*c, k) : std::nullopt);
        return;
    }
    case Construction::CircleCentrePoint: {
        const Point *c = parents.point(0), *p = parents.point(1);
        setValue(o, c && p ? std::optional(circleCentrePoint(*c, *p)) : std::nullopt);
        return;
    }
    case Construction::CircleDiameter: {
        const Point *a = parents.point(0), *b = parents.point(1);
        setValue(o, a && b ? std::optional(circleDiameter(*a, *b)) : std::nullopt);
        return;
    }
    case Construction::ArcOnCircle: {
        const Point *x = parents.point(0), *y = parents.point(1), *c = parents.point(2);
        setValue(o, x && y && c ? arcOnCircle(*x, *y, *c) : std::nullopt);
        return;
    }
    case Construction::PolygonThrough:
        evaluatePolygon(objects, o);
        return;
    case Construction::RotationTransform: {
        const Point *c = parents.point(0);
        const bool ok = c && parents.number(1, d.constants[0], k) && std::isfinite(k);
        setValue(o, ok ? std::optional(rotationOf(*c, k)) : std::nullopt);
        return;
    }
    case Construction::FreeReal:
        o.value = Number{o.parameters[0]};
        return;
    case Construction::GivenReal:
        o.value = Number{d.constants[0]};
        return;
    }
    o.value = std::monostate{};
}

} // namespace

void evaluateFrom(std::vector<Object> &objects, std::size_t from)
{
    for (std::size_t i = from; i < objects.size(); ++i)
        evaluateObject(objects, objects[i]);
}

} // namespace pytha::figure
