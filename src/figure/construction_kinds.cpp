// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_kinds.h"

#include "constructions.h"
#include "limits.h"

#include <cmath>

namespace pytha::figure {

// --- Inputs ---------------------------------------------------------------------------------

bool Inputs::line(std::size_t input, Line &out) const
{
    // Two points written as a line have no line object behind them, so the line is worked out from
    // their current positions at each call.
    if (definition_.forms[input] == InputForm::TwoPoints) {
        const Point *a = point(input, 0), *b = point(input, 1);
        const auto l = a && b ? lineThroughPoints(*a, *b) : std::nullopt;
        if (l)
            out = *l;
        return l.has_value();
    }
    const Value *v = value(input);
    if (!v)
        return false;
    if (const Line *l = std::get_if<Line>(v)) {
        out = *l;
        return true;
    }
    if (const Segment *s = std::get_if<Segment>(v)) {
        // `out` is assigned even when the segment gives no line, so a caller may read it only
        // after a true result.
        bool ok = false;
        out = lineOfSegment(*s, ok);
        return ok;
    }
    return false;
}

double Inputs::constant(std::size_t input) const
{
    // `constants` holds the written inputs alone, so the slot is the number of written inputs
    // before this one. For the angle of a RotationImage, input 2, the two points before it are not
    // written: slot 0.
    std::size_t slot = 0;
    for (std::size_t i = 0; i < input; ++i)
        slot += definition_.forms[i] == InputForm::Written;
    return slot < definition_.constants.size() ? definition_.constants[slot] : 0.0;
}

bool Inputs::number(std::size_t input, double &out) const
{
    // A written number has no parent and is read from the constants; otherwise the parent must
    // currently hold a Number, as reals and lengths do.
    if (definition_.forms[input] == InputForm::Written) {
        out = constant(input);
        return true;
    }
    const Number *n = get<Number>(input, 0);
    if (!n)
        return false;
    out = n->value;
    return true;
}

// --- Evaluation helpers ---------------------------------------------------------------------

namespace {

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// An absent result clears the old value instead of leaving it in place. Objects built on this one
// then get null from the typed accessors and lose their value in turn.
template <class T> void setValue(Object &o, const std::optional<T> &v)
{
    if (v)
        o.value = *v;
    else
        o.value = std::monostate{};
}

// A point with an infinite or NaN coordinate is stored as no value, so that it does not spread
// into the objects built on it.
void setPoint(Object &o, std::optional<Point> p)
{
    if (p && !finite(*p))
        p.reset();
    setValue(o, p);
}

// The two points of a pair input, or null.
struct Pair {
    const Point *a = nullptr, *b = nullptr;
    explicit operator bool() const { return a && b; }
};
// Either pointer is null when its parent does not currently hold a point, so the pair must be
// tested before it is dereferenced.
Pair pairOf(const Inputs &in, std::size_t input) { return {in.point(input, 0), in.point(input, 1)}; }

// Constants are kept as doubles, an index included; the cast drops any fraction.
int indexOf(const Inputs &in, std::size_t input) { return static_cast<int>(in.constant(input)); }

// --- Evaluation, one function per kind ------------------------------------------------------

void evalFreePoint(const Inputs &, Object &o) { setPoint(o, Point{o.parameters[0], o.parameters[1]}); }

void evalFixedPoint(const Inputs &in, Object &o) { setPoint(o, Point{in.constant(0), in.constant(1)}); }

void evalPointOnLine(const Inputs &in, Object &o)
{
    Line l;
    // The line is filled in by the condition, so it is read only when in.line has succeeded.
    setPoint(o, in.line(0, l) ? std::optional(pointOnLine(l, o.parameters[0])) : std::nullopt);
}

void evalPointOnCircle(const Inputs &in, Object &o)
{
    const Circle *c = in.circle(0);
    setPoint(o, c ? std::optional(pointOnCircle(*c, o.parameters[0])) : std::nullopt);
}

void evalPointOnSegment(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    setPoint(o, p ? std::optional(pointOnSegment(*p.a, *p.b, o.parameters[0])) : std::nullopt);
}

void evalMidpoint(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    setPoint(o, p ? std::optional(midpoint(*p.a, *p.b)) : std::nullopt);
}

void evalCircleIntersection(const Inputs &in, Object &o)
{
    const Circle *a = in.circle(0), *b = in.circle(1);
    // circleIntersection itself returns an optional: circles without the requested common point
    // leave this object without a value.
    setPoint(o, a && b ? circleIntersection(*a, *b, indexOf(in, 2)) : std::nullopt);
}

void evalLineCircleIntersection(const Inputs &in, Object &o)
{
    Line l;
    const Circle *c = in.circle(1);
    setPoint(o, c && in.line(0, l) ? lineCircleIntersection(l, *c, indexOf(in, 2)) : std::nullopt);
}

// A common point of the line (XY) and the circle that lies on [XY]; none when it falls outside.
void evalSegmentCircleIntersection(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    const Circle *c = in.circle(1);
    // The line is built from the first point towards the second, which fixes the meaning of the
    // index. With X (0,0), Y (2,0) and a circle of centre (2,0) and radius 1, the line meets it at
    // (1,0) and (3,0): index 1 is kept, index 2 falls outside the segment and gives no value.
    const auto line = p && c ? lineThroughPoints(*p.a, *p.b) : std::nullopt;
    const auto meet = line ? lineCircleIntersection(*line, *c, indexOf(in, 2)) : std::nullopt;
    setPoint(o, meet && liesOnSegment(*meet, *p.a, *p.b) ? meet : std::nullopt);
}

void evalLineIntersection(const Inputs &in, Object &o)
{
    Line a, b;
    setPoint(o, in.line(0, a) && in.line(1, b) ? lineIntersection(a, b) : std::nullopt);
}

void evalProjection(const Inputs &in, Object &o)
{
    Line l;
    const Point *p = in.point(0);
    setPoint(o, p && in.line(1, l) ? std::optional(projection(*p, l)) : std::nullopt);
}

void evalRotationImage(const Inputs &in, Object &o)
{
    const Point *p = in.point(0), *c = in.point(1);
    // The angle is a written constant in degrees, as the pattern says, and goes to rotationOf
    // unconverted.
    setPoint(o, p && c ? std::optional(rotate(rotationOf(*c, in.constant(2)), *p)) : std::nullopt);
}

void evalTransformationImage(const Inputs &in, Object &o)
{
    const Point *p = in.point(0);
    const Rotation *r = in.rotation(1);
    setPoint(o, p && r ? std::optional(rotate(*r, *p)) : std::nullopt);
}

void evalAbscissaPoint(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    double k = 0;
    // The order matters: k is filled by in.number before it is tested. For X (0,0), Y (4,0) and k
    // = 0.25 the point is (1,0).
    const bool ok = p && in.number(1, k) && std::isfinite(k);
    setPoint(o, ok ? std::optional(abscissaPoint(*p.a, *p.b, k)) : std::nullopt);
}

void evalSegment(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    if (p)
        o.value = Segment{*p.a, *p.b};
    else
        o.value = std::monostate{};
}

void evalLength(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    const double length = p ? distance(*p.a, *p.b) : 0.0;
    // Finite points can still be so far apart that their distance overflows to infinity; such a
    // length is stored as no value.
    setValue(o, p && std::isfinite(length) ? std::optional(Number{length}) : std::nullopt);
}

void evalLineThroughPoints(const Inputs &in, Object &o)
{
    const Point *a = in.point(0), *b = in.point(1);
    setValue(o, a && b ? lineThroughPoints(*a, *b) : std::nullopt);
}

void evalPerpendicular(const Inputs &in, Object &o)
{
    Line l;
    const Point *p = in.point(1);
    setValue(o, p && in.line(0, l) ? std::optional(perpendicularLine(l, *p)) : std::nullopt);
}

void evalParallel(const Inputs &in, Object &o)
{
    Line l;
    const Point *p = in.point(1);
    setValue(o, p && in.line(0, l) ? std::optional(parallelLine(l, *p)) : std::nullopt);
}

void evalPerpendicularBisector(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    // The line through the two points serves for its direction, and a pair that gives no line has
    // no bisector. For X (0,0) and Y (4,0) the result passes through (2,0) with direction (0,1).
    const auto l = p ? lineThroughPoints(*p.a, *p.b) : std::nullopt;
    setValue(o, l ? std::optional(perpendicularLine(*l, midpoint(*p.a, *p.b))) : std::nullopt);
}

void evalCircleCentreRadius(const Inputs &in, Object &o)
{
    const Point *c = in.point(0);
    double r = 0;
    // A radius named after a real can change after the definition was accepted, so
    // circleCentreRadius decides at each evaluation whether there is a circle.
    setValue(o, c && in.number(1, r) ? circleCentreRadius(*c, r) : std::nullopt);
}

void evalCircleCentrePoint(const Inputs &in, Object &o)
{
    const Point *c = in.point(0), *p = in.point(1);
    setValue(o, c && p ? std::optional(circleCentrePoint(*c, *p)) : std::nullopt);
}

void evalCircleDiameter(const Inputs &in, Object &o)
{
    const Pair p = pairOf(in, 0);
    setValue(o, p ? std::optional(circleDiameter(*p.a, *p.b)) : std::nullopt);
}

void evalArc(const Inputs &in, Object &o)
{
    const Point *x = in.point(0), *y = in.point(1), *c = in.point(2);
    setValue(o, x && y && c ? arcOnCircle(*x, *y, *c) : std::nullopt);
}

void evalPolygon(const Inputs &in, Object &o)
{
    const std::span<const int> vertices = in.parents(0);
    // All the vertices are checked before the polygon is touched: std::get below throws on a
    // parent without a point, and a half-updated polygon must not remain.
    for (int index : vertices)
        if (!std::holds_alternative<Point>(in.objects()[static_cast<std::size_t>(index)].value)) {
            o.value = std::monostate{};
            return;
        }
    // A polygon already stored is reused with its vertex storage, so recomputing it with the same
    // number of vertices allocates nothing.
    Polygon *polygon = std::get_if<Polygon>(&o.value);
    if (!polygon)
        polygon = &o.value.emplace<Polygon>();
    polygon->vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        polygon->vertices[i] = std::get<Point>(in.objects()[static_cast<std::size_t>(vertices[i])].value);
}

void evalRotation(const Inputs &in, Object &o)
{
    const Point *c = in.point(0);
    double angle = 0;
    // An infinite or NaN angle, which a named real could supply, gives no rotation.
    const bool ok = c && in.number(1, angle) && std::isfinite(angle);
    setValue(o, ok ? std::optional(rotationOf(*c, angle)) : std::nullopt);
}

void evalFreeReal(const Inputs &, Object &o) { o.value = Number{o.parameters[0]}; }

// This kind has no inputs, yet constant(0) works: no form comes before input 0, so it reads the
// first constant, or 0 when there is none.
void evalGivenReal(const Inputs &in, Object &o) { o.value = Number{in.constant(0)}; }

// --- Moves: the parameters that bring a free point nearest to a target ----------------------

bool placeFreePoint(const Inputs &, const Object &, Point target, std::array<double, 2> &out)
{
    // The parameters of a free point are its coordinates. IntegerPoint shares this function and
    // relies on wholeCoordinates for the rounding.
    out = {target.x, target.y};
    return true;
}

bool placePointOnLine(const Inputs &in, const Object &, Point target, std::array<double, 2> &out)
{
    Line line;
    if (!in.line(0, line))
        return false;
    // The direction has length 1, so the dot product is the distance along the line to the foot of
    // the perpendicular. With origin (1,0), direction (1,0) and target (4,5) it is 3, which puts
    // the point at (4,0).
    out = {dot(target - line.origin, line.direction), 0};
    // `out` is already written when the bound refuses the move, so it counts only after a true
    // result.
    return std::isfinite(out[0]) && std::fabs(out[0]) <= kMaxParameter;
}

bool placePointOnCircle(const Inputs &in, const Object &o, Point target, std::array<double, 2> &out)
{
    const Circle *c = in.circle(0);
    if (!c)
        return false;
    // At the centre atan2 would answer 0 and make the point jump to that angle.
    if (target.x == c->centre.x && target.y == c->centre.y) {
        out = o.parameters; // every place is as near: it stays (on a circle of radius 0, where it stands)
        return true;
    }
    // The angle does not depend on the radius: from centre (0,0), a target at (0,5) gives pi/2 on
    // a circle of any size.
    out = {std::atan2(target.y - c->centre.y, target.x - c->centre.x), 0};
    return true;
}

bool placePointOnSegment(const Inputs &in, const Object &o, Point target, std::array<double, 2> &out)
{
    const Pair p = pairOf(in, 0);
    if (!p)
        return false;
    const double length2 = dot(*p.b - *p.a, *p.b - *p.a);
    if (length2 == 0) {
        out = o.parameters; // a segment of one point: the point stays where it stands
        return true;
    }
    // Written as a negation so that NaN is refused too; an overflowed length would make the
    // quotient below meaningless.
    if (!(length2 > 0) || !std::isfinite(length2))
        return false;
    // The quotient is not limited to the segment here. For X (0,0), Y (4,0) and target (6,1) it is
    // 24 / 16 = 1.5, which alongSegment brings back to 1, the end Y.
    out = {dot(target - *p.a, *p.b - *p.a) / length2, 0};
    return true;
}

void wholeCoordinates(std::array<double, 2> &p)
{
    // nearbyint follows the current rounding mode; in the default one, halves go to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    p[0] = std::nearbyint(p[0]);
    p[1] = std::nearbyint(p[1]);
}

void alongSegment(std::array<double, 2> &p)
{
    // fmax returns its other argument when one is NaN, so a NaN parameter ends at 0, the first
    // point of the segment.
    p[0] = std::fmin(1.0, std::fmax(0.0, p[0]));
    p[1] = 0;
}

const char *refuseNegativeRadius(const Definition &d)
{
    // The centre is a named point, so the radius, when written, is the first constant. The form is
    // tested first because a named radius leaves no constant to read.
    return d.forms[1] == InputForm::Written && d.constants[0] < 0 ? "a radius cannot be negative" : nullptr;
}

const char *refuseLonePoint(const Definition &d)
{
    // The vertices are the single input of a polygon, so the parents are exactly its vertices. A
    // name written twice counts twice.
    return d.parents.size() < 2 ? "a polygon needs at least two vertices" : nullptr;
}

using I = Input;
using C = Construction;
using K = Kind;

// One entry per construction kind, in the order of `Construction`.
constexpr ConstructionKind kKinds[] = {
    {C::Given, {}, {}, 0, K::Point, nullptr},
    {C::FreePoint, {"point libre"}, {}, 0, K::Point, evalFreePoint, 2, placeFreePoint},
    {C::IntegerPoint, {"point libre à coordonnées entières (repère Roxy)"}, {}, 0, K::Point, evalFreePoint, 2,
     placeFreePoint, wholeCoordinates},
    {C::FixedPoint, {"point de coordonnées ({0},{1}) dans le repère Roxy"}, {I::Constant, I::Constant}, 2, K::Point,
     evalFixedPoint},
    // t along the line's unit direction, in units of Roxy, from the line's own point.
    {C::PointOnLine, {"point libre sur la droite {0}"}, {I::Line}, 1, K::Point, evalPointOnLine, 1, placePointOnLine},
    // t in radians: centre + r (cos t, sin t).
    {C::PointOnCircle, {"point libre sur le cercle {0}"}, {I::Circle}, 1, K::Point, evalPointOnCircle, 1,
     placePointOnCircle},
    // t in [0, 1] from X to Y; starts in the middle.
    {C::PointOnSegment, {"point libre sur le segment [{0}]"}, {I::PointPair}, 1, K::Point, evalPointOnSegment, 1,
     placePointOnSegment, alongSegment, {0.5, 0}},
    {C::Midpoint, {"milieu du segment [{0}]"}, {I::PointPair}, 1, K::Point, evalMidpoint, 0, nullptr, nullptr, {},
     true},
    // n = 1: on the left of the vector from the first centre to the second.
    {C::CircleIntersection, {"point d'intersection {2} des cercles {0} et {1}"}, {I::Circle, I::Circle, I::Index}, 3,
     K::Point, evalCircleIntersection},
    // n = 1: the common point met first going along the line's direction.
    {C::LineCircleIntersection, {"point d'intersection {2} de la droite {0} et du cercle {1}"},
     {I::Line, I::Circle, I::Index}, 3, K::Point, evalLineCircleIntersection},
    {C::LineIntersection, {"point d'intersection des droites {0} et {1}"}, {I::Line, I::Line}, 2, K::Point,
     evalLineIntersection},
    {C::Projection, {"projeté orthogonal de {0} sur {1}"}, {I::Point, I::Line}, 2, K::Point, evalProjection},
    {C::RotationImage, {"image de {0} par la rotation de centre {1} et d'angle {2} (degré)"},
     {I::Point, I::Point, I::Constant}, 3, K::Point, evalRotationImage},
    {C::TransformationImage, {"image de {0} par la transformation {1}"}, {I::Point, I::Transformation}, 2, K::Point,
     evalTransformationImage},
    // X + k (Y - X).
    {C::AbscissaPoint, {"point d'abscisse {1} dans le repère ({0})"}, {I::PointPair, I::Number}, 2, K::Point,
     evalAbscissaPoint},
    {C::SegmentThrough, {"Segment [{0}]"}, {I::PointPair}, 1, K::Segment, evalSegment, 0, nullptr, nullptr, {}, true,
     nullptr, true},
    // Starts at X, direction XY.
    {C::LineThroughPoints, {"droite passant par {0} et {1}"}, {I::Point, I::Point}, 2, K::Line,
     evalLineThroughPoints},
    // Through P, direction of (XY) turned by +90 degrees.
    {C::PerpendicularLine, {"droite perpendiculaire à {0} passant par {1}"}, {I::Line, I::Point}, 2, K::Line,
     evalPerpendicular},
    // Through P, direction of (XY).
    {C::ParallelLine, {"droite parallèle à {0} passant par {1}"}, {I::Line, I::Point}, 2, K::Line, evalParallel},
    {C::CircleCentreRadius, {"cercle de centre {0} et de rayon {1} (unité Uoxy)"}, {I::Point, I::Number}, 2,
     K::Circle, evalCircleCentreRadius, 0, nullptr, nullptr, {}, false, refuseNegativeRadius},
    {C::CircleCentrePoint, {"cercle de centre {0} passant par {1}"}, {I::Point, I::Point}, 2, K::Circle,
     evalCircleCentrePoint},
    {C::CircleDiameter, {"cercle de diamètre [{0}]"}, {I::PointPair}, 1, K::Circle, evalCircleDiameter, 0, nullptr,
     nullptr, {}, true},
    // Counterclockwise from X to Y on the circle of centre O through X.
    {C::ArcOnCircle, {"arc d'origine {0} et d'extrémité {1} sur un cercle de centre {2}"},
     {I::Point, I::Point, I::Point}, 3, K::Arc, evalArc},
    {C::PolygonThrough, {"polygone {0}"}, {I::Vertices}, 1, K::Polygon, evalPolygon, 0, nullptr, nullptr, {}, false,
     refuseLonePoint},
    {C::RotationTransform, {"rotation de centre {0} et d'angle {1} (degré)"}, {I::Point, I::Number}, 2,
     K::Transformation, evalRotation},
    {C::FreeReal, {"réel libre"}, {}, 0, K::Real, evalFreeReal, 1},
    // An input of a construction block: its value is the use's argument.
    {C::GivenReal, {"réel donné"}, {}, 0, K::Real, evalGivenReal},
    {C::Length, {"longueur du segment [{0}] (unité de longueur Uoxy)"}, {I::PointPair}, 1, K::Length, evalLength, 0,
     nullptr, nullptr, {}, true},
    // Through the midpoint of [XY], direction of XY turned by +90 degrees.
    {C::PerpendicularBisector, {"médiatrice du segment [{0}]"}, {I::PointPair}, 1, K::Line,
     evalPerpendicularBisector, 0, nullptr, nullptr, {}, true},
    // n as for the line (XY) met from X towards Y; only a point of [XY] itself.
    {C::SegmentCircleIntersection, {"point d'intersection {2} du segment [{0}] et du cercle {1}"},
     {I::PointPair, I::Circle, I::Index}, 3, K::Point, evalSegmentCircleIntersection},
};

// kindOf uses the Construction value as an index into the table, so an entry out of place would
// give one kind the functions and patterns of another.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (static_cast<std::size_t>(kKinds[i].construction) != i)
            return false;
    return true;
}
// Evaluated by the compiler: an entry inserted or moved out of order stops the build.
static_assert(inOrder(), "one entry per construction kind, in the order of Construction");

} // namespace

// kKinds is local to this source file; this pointer lets the inline kindOf of the header reach it.
// It is initialised with a constant address, so it can already be used while other static objects
// are being set up.
const ConstructionKind *const kConstructionKindTable = kKinds;

// Unlike the pointer above, the span carries the number of entries, which a loop over all the
// kinds needs.
std::span<const ConstructionKind> constructionKinds() { return kKinds; }

// Free here means having parameters to set, not being a point: FreeReal counts although it has no
// `place` function, so test that pointer before calling it.
bool isFreeConstruction(Construction c) { return kindOf(c).freeParameters > 0; }

} // namespace pytha::figure
