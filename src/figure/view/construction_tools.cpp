// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_tools.h"

#include "figure/constructions.h"
#include "figure_painter.h"
#include "hit_testing.h"
#include "tool_dialogs.h"

#include <QComboBox>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

using namespace pytha::figure;

namespace {

// Multiplied by the context's drawingScale in `clicked`, so the reach of a click grows with the
// drawing.
constexpr double kPickRadius = 14; // pixels: how near a click must be to choose an object

// The common filter of the lists offered to the pupil. It looks at flags and origin, not at the
// value, so an object that cannot be computed right now is still offered; the code that reads
// values must cope with that.
bool usable(const Object &o)
{
    return !o.appearance.hidden && !o.internal && !o.forbidden && o.origin != Origin::Component;
}

// Keeps the order of the figure's objects, which the dialogs rely on for their default choices.
// `wanted` is a plain function pointer, so only functions and lambdas without captures can be
// passed.
QStringList namesOf(const Figure &figure, bool (*wanted)(const Object &))
{
    QStringList names;
    for (const Object &o : figure.objects())
        if (usable(o) && wanted(o))
            names << QString::fromStdString(o.name);
    return names;
}

// These tests look at the kind alone. A point or a circle whose value is undefined still passes,
// which is why the value readers below return an optional.
bool isPoint(const Object &o) { return o.kind == Kind::Point; }
bool isLine(const Object &o) { return o.kind == Kind::Line || o.kind == Kind::Segment; }
bool isCircle(const Object &o) { return o.kind == Kind::Circle; }
bool isCircleOrLine(const Object &o) { return isCircle(o) || isLine(o); }

// The pointer goes into the figure's own object list, so use it before an object is added or
// removed; an unknown name gives null.
const Object *objectNamed(const Figure &figure, const QString &name)
{
    const int i = figure.find(name.toStdString());
    return i < 0 ? nullptr : &figure.objects()[static_cast<std::size_t>(i)];
}

// A straight line as the lists write it: a line by its name ("d1"), the line that carries a segment
// [AB] as "(AB)"; the segment itself keeps "[AB]" where a list offers segments as segments.
QString asLine(const Object &o)
{
    const QString name = QString::fromStdString(o.name);
    // The size test demands something between the brackets. "[AB]" has four characters, so `mid(1,
    // 2)` takes "AB" and the result is "(AB)". carriedSegment makes the opposite change.
    if (o.kind == Kind::Segment && name.size() > 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return QLatin1Char('(') + name.mid(1, name.size() - 2) + QLatin1Char(')');
    return name;
}

// The segment "[AB]" whose carrier a list writes "(AB)"; null for any other entry.
const Object *carriedSegment(const Figure &figure, const QString &entry)
{
    if (entry.size() < 3 || !entry.startsWith(QLatin1Char('(')) || !entry.endsWith(QLatin1Char(')')))
        return nullptr;
    // "(AB)" is looked up as "[AB]". The kind is checked as well, so only a real segment is
    // accepted as the carrier's source.
    const Object *s = objectNamed(figure, QLatin1Char('[') + entry.mid(1, entry.size() - 2) + QLatin1Char(']'));
    return s && s->kind == Kind::Segment ? s : nullptr;
}

// The straight lines a tool offers: the figure's lines and the carriers of its segments, in the
// figure's order.
QStringList lineEntries(const Figure &figure)
{
    QStringList entries;
    for (const Object &o : figure.objects())
        if (usable(o) && isLine(o))
            entries << asLine(o);
    return entries;
}

// The line the pupil built last (the most recent first), as the lists write it; the figure's own
// lines follow in their order. A list proposes the first of these that it holds.
QStringList linesByRecency(const Figure &figure)
{
    QStringList own, given;
    // With a line d1 of the figure, then [AB] and d2 built by the pupil, `own` is "(AB)", "d2" and
    // `given` is "d1"; after the reversal the result is "d2", "(AB)", "d1".
    for (const Object &o : figure.objects())
        if (usable(o) && isLine(o))
            (o.origin == Origin::PupilTool ? own : given) << asLine(o);
    std::reverse(own.begin(), own.end());
    return own + given;
}

// Accepts both spellings of the line lists: "(AB)" is first traced back to its segment, and any
// other entry is looked up as an object name. An unknown name, an undefined value or a segment
// that lineOfSegment cannot turn into a line gives nullopt, so callers must test the result.
std::optional<Line> lineValue(const Figure &figure, const QString &name)
{
    const Object *carried = carriedSegment(figure, name);
    const Object *o = carried ? carried : objectNamed(figure, name);
    if (!o)
        return std::nullopt;
    if (const Line *l = std::get_if<Line>(&o->value))
        return *l;
    if (const Segment *s = std::get_if<Segment>(&o->value)) {
        bool ok = false;
        const Line l = lineOfSegment(*s, ok);
        if (ok)
            return l;
    }
    return std::nullopt;
}

// A missing object, an object of another kind and a circle undefined right now all end as nullopt,
// so callers need a single test.
std::optional<Circle> circleValue(const Figure &figure, const QString &name)
{
    const Object *o = objectNamed(figure, name);
    if (const Circle *c = o ? std::get_if<Circle>(&o->value) : nullptr)
        return *c;
    return std::nullopt;
}


// The object of the wanted kind under the click, preselected in the dialog's first list.
QString clicked(const ToolContext &c, bool (*wanted)(const Object &))
{
    // Without a click nothing is preselected, and each tool chooses its own default for the empty
    // string. The name comes back as the figure holds it, so a segment is "[AB]" here; clickedLine
    // rewrites it for the line lists.
    if (!c.click)
        return {};
    const int i = objectAt(*c.figure, c.view, *c.click, kPickRadius * c.drawingScale, [wanted](const Object &o) { return wanted(o); });
    return i < 0 ? QString() : QString::fromStdString(c.figure->objects()[static_cast<std::size_t>(i)].name);
}

// The straight line under the click as the line lists write it ("(AB)" for a segment's carrier).
QString clickedLine(const ToolContext &c)
{
    const QString name = clicked(c, isLine);
    const Object *o = name.isEmpty() ? nullptr : objectNamed(*c.figure, name);
    return o ? asLine(*o) : QString();
}

// What a line list proposes: the line under the click, else the line the pupil built last, else
// the figure's first line; never one of `avoid`.
QString proposedLine(const ToolContext &c, const QStringList &avoid = {})
{
    const QString under = clickedLine(c);
    if (!under.isEmpty() && !avoid.contains(under))
        return under;
    // The click is only a preference: when the line under it is in `avoid`, the search goes on by
    // recency. The result is empty when each line is to be avoided or the figure has none.
    for (const QString &l : linesByRecency(*c.figure))
        if (!avoid.contains(l))
            return l;
    return {};
}

// Where a new point goes when the pupil chose the tool from the menu bar (no click): among the
// places a tool can give it, in the tool's order of preference, the first where the new point's
// mark and name cover no other point's mark or name, with room to spare if the figure has it;
// failing that, the place of the visible part farthest from the other points.
class Placement {
public:
    Placement(const ToolContext &c, const QString &name) : c_(c)
    {
        Object probe;
        probe.kind = Kind::Point;
        probe.name = name.toStdString();
        inside_ = c.visiblePixels.adjusted(6, 6, -6, -6);
        probe_ = pointFootprint(probe, QPointF(0, 0), c.visiblePixels, c.drawingScale); // moved to each candidate
        for (const Object &o : c.figure->objects()) {
            // Unlike `usable`, this test does not look at `forbidden`: a point the pupil may not
            // use for a construction still takes up room as an obstacle.
            if (o.kind != Kind::Point || o.appearance.hidden || o.internal || o.origin == Origin::Component)
                continue;
            const Point *p = std::get_if<Point>(&o.value);
            if (!p)
                continue;
            const QPointF at = c.view.toPixel(*p);
            // A point up to 60 pixels outside the visible part still counts, as its mark or name
            // may reach into view. Coordinates that are not finite are dropped before any
            // rectangle is built from them.
            if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !c.visiblePixels.adjusted(-60, -60, 60, 60).contains(at))
                continue;
            const PointFootprint f = pointFootprint(o, at, c.visiblePixels, c.drawingScale);
            // Mark and name are stored as two rectangles, not as their union, so the empty corner
            // between them stays available. The centres are kept apart for the distance fallback
            // in `choose`.
            others_.push_back(f.mark);
            if (!f.name.isEmpty())
                others_.push_back(f.name);
            centres_.push_back(at);
        }
    }

    // The preferred candidate that is clear; else the visible one farthest from the other points;
    // else the first. `at(k)` is candidate k in the figure.
    template <typename At> std::size_t choose(std::size_t count, At at) const
    {
        // The gap is the outer loop, so room counts before preference: if candidate 0 has 10
        // pixels around it and candidate 5 has 40, candidate 5 wins in the first pass. The 3 pixel
        // pass, which would accept candidate 0, runs only when no candidate has 36.
        for (double gap : {kRoomyGap, kTightGap})
            for (std::size_t k = 0; k < count; ++k)
                if (isClear(c_.view.toPixel(at(k)), gap))
                    return k;
        std::size_t best = 0;
        // Starting at -1 lets the first candidate inside the view win whatever its distance, even
        // 0. With no other point, `nearest` stays infinite and that first candidate is kept, since
        // later ones are not strictly farther.
        double bestDistance = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const QPointF q = c_.view.toPixel(at(k));
            if (!inside_.contains(q))
                continue;
            double nearest = std::numeric_limits<double>::infinity();
            for (const QPointF &o : centres_)
                nearest = std::min(nearest, std::hypot(q.x() - o.x(), q.y() - o.y()));
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = k;
            }
        }
        // Still 0 when no candidate is inside the view. Callers use the result as an index, so
        // they must pass at least one candidate.
        return best;
    }

private:
    static constexpr double kRoomyGap = 36; // pixels between the new point's mark and name and the others'
    static constexpr double kTightGap = 3;

    // The new point's mark and name together must lie inside the reduced visible part. They are
    // then tested one by one against each obstacle widened by `gap` on its four sides.
    bool isClear(QPointF at, double gap) const
    {
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()))
            return false;
        // The footprint was measured once at the origin, so moving it to the candidate is a plain
        // translation and the name keeps its place beside the mark.
        const PointFootprint f{probe_.mark.translated(at), probe_.name.translated(at)};
        const QRectF mine = f.name.isEmpty() ? f.mark : f.mark.united(f.name);
        if (!inside_.contains(mine))
            return false;
        for (const QRectF &other : others_) {
            const QRectF wide = other.adjusted(-gap, -gap, gap, gap);
            if (wide.intersects(f.mark) || (!f.name.isEmpty() && wide.intersects(f.name)))
                return false;
        }
        return true;
    }

    // A reference, so a Placement is meant to live only inside the function that received the
    // context, as its uses below do.
    const ToolContext &c_;
    PointFootprint probe_; // the new point's footprint at the origin
    QRectF inside_;
    std::vector<QRectF> others_;
    std::vector<QPointF> centres_;
};

// Parameters of a point on a line or a circle, nearest first to a preferred one.
std::vector<double> byNearness(double preferred, double from, double to, int count)
{
    // Gives count + 1 evenly spaced values, both ends included; `count` must be at least 1 because
    // it divides. With preferred 0.5, range 0 to 1 and count 4, the values 0, 0.25, 0.5, 0.75, 1
    // come out as 0.5, 0.25, 0.75, 0, 1: the stable sort keeps the smaller of two equally near
    // values first.
    std::vector<double> ts;
    ts.reserve(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k)
        ts.push_back(from + (to - from) * k / count);
    std::stable_sort(ts.begin(), ts.end(),
                     [preferred](double a, double b) { return std::fabs(a - preferred) < std::fabs(b - preferred); });
    return ts;
}

// The middle is taken in pixels and then converted, so it is a point in figure units like the
// carriers' values it is compared with.
Point visibleCentre(const ToolContext &c) { return c.view.toWorld(c.visiblePixels.center()); }

// `whole`: a point on whole coordinates, whose places are the nodes of the grid.
Point freePointStart(const ToolContext &c, const QString &name, bool whole)
{
    // A click settles the place without any search for free room. For a whole-coordinate point
    // this is still the raw position; the caller rounds it.
    if (c.click)
        return c.view.toWorld(*c.click);
    // a grid over the visible part (its nodes for a whole-coordinate point), nearest first to its middle
    const QRectF v = c.visiblePixels;
    std::vector<Point> places;
    if (whole) {
        const QRectF w = c.view.worldRect(v);
        // `ceil` starts at the first whole coordinate inside the view: from -2.3 the nodes begin
        // at -2. The limit of 20000 stands in both loop conditions, so a view zoomed far out can
        // neither fill the list nor keep the outer loop running.
        for (double y = std::ceil(w.top()); y <= w.bottom() && places.size() < 20000; ++y)
            for (double x = std::ceil(w.left()); x <= w.right() && places.size() < 20000; ++x)
                places.push_back({x, y});
    } else {
        // One candidate in the middle of each cell of 8 by 8 pixels. The spacing is in pixels, so
        // the number of candidates follows the size of the visible part and not the zoom.
        const double step = 8;
        for (double y = v.top() + step / 2; y < v.bottom(); y += step)
            for (double x = v.left() + step / 2; x < v.right(); x += step)
                places.push_back(c.view.toWorld(QPointF(x, y)));
    }
    const Point middle = visibleCentre(c);
    std::stable_sort(places.begin(), places.end(), [middle](Point a, Point b) {
        return distance(a, middle) < distance(b, middle);
    });
    // A view that holds no whole coordinate, for instance when zoomed far in, gives no candidate.
    // Returning here also keeps `choose` from being used with a count of 0.
    if (places.empty())
        return middle;
    const Placement place(c, name);
    return places[place.choose(places.size(), [&](std::size_t k) { return places[k]; })];
}

// Returns an angle in radians, the start parameter of a point on the circle. With a click it is
// the direction from the centre to the click, so the click need not be exactly on the circle.
double circleStart(const ToolContext &c, const Circle &circle, const QString &name)
{
    const Point toward = c.click ? c.view.toWorld(*c.click) : visibleCentre(c);
    // Kept only when `toward` is the centre itself, where no direction exists.
    double angle = std::numbers::pi / 4;
    if (toward.x != circle.centre.x || toward.y != circle.centre.y)
        angle = std::atan2(toward.y - circle.centre.y, toward.x - circle.centre.x);
    if (c.click)
        return angle;
    // the side of the circle facing the middle of the view first, then around it
    const std::vector<double> ts = byNearness(angle, angle - std::numbers::pi, angle + std::numbers::pi, 144);
    const Placement place(c, name);
    return ts[place.choose(ts.size(), [&](std::size_t k) { return pointOnCircle(circle, ts[k]); })];
}

double lineStart(const ToolContext &c, const Line &line, const QString &name)
{
    // The direction is a unit vector, so this dot product is both the parameter of the click's
    // orthogonal projection and its distance from the origin in figure units.
    if (c.click)
        return dot(c.view.toWorld(*c.click) - line.origin, line.direction);
    // the visible chord of the line, from its middle outwards
    const QRectF w = c.view.worldRect(c.visiblePixels);
    // The view is clipped one axis at a time: each axis gives the interval of parameters lying
    // between its two edges, and t0 to t1 is their intersection. The start values are wide enough
    // to be replaced by the first axis that the line is not perpendicular to.
    double t0 = -1e18, t1 = 1e18;
    const double d[2] = {line.direction.x, line.direction.y};
    const double o[2] = {line.origin.x, line.origin.y};
    const double lo[2] = {w.left(), w.top()}, hi[2] = {w.right(), w.bottom()};
    bool visible = true;
    for (int k = 0; k < 2; ++k) {
        // A line parallel to an edge never crosses it, and dividing by 0 must be avoided. It is
        // visible only if its fixed coordinate lies between the two edges, and this axis then
        // leaves t0 and t1 alone.
        if (d[k] == 0) {
            visible = visible && o[k] >= lo[k] && o[k] <= hi[k];
            continue;
        }
        // With origin (0,0), direction (1,0) and a view from -5 to 5 in x, a is -5 and b is 5. A
        // direction of (-1,0) swaps them, hence the min and max below.
        const double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    if (!visible || !(t0 < t1)) // out of view: near the point of the line nearest the middle
        return dot(visibleCentre(c) - line.origin, line.direction);
    // About one candidate for every 4 pixels of the visible chord: a chord of 10 units at scale 40
    // spans 400 pixels and gives 100 steps. The lower limit keeps some choice on a short chord,
    // the upper one bounds the work.
    const int samples = std::clamp(static_cast<int>((t1 - t0) * c.view.scale / 4), 8, 2000);
    const std::vector<double> ts = byNearness((t0 + t1) / 2, t0, t1, samples);
    const Placement place(c, name);
    return ts[place.choose(ts.size(), [&](std::size_t k) { return pointOnLine(line, ts[k]); })];
}

double segmentStart(const ToolContext &c, Point a, Point b, const QString &name)
{
    // The parameter runs from 0 at `a` to 1 at `b`. For a = (0,0), b = (4,0) and a click at (1,3)
    // the dot product is 4 and len2 is 16, so the point starts at 0.25. The clamp brings a click
    // beyond an end back to that end, and a segment of length 0 gets 0.5 without dividing.
    const double len2 = dot(b - a, b - a);
    if (c.click)
        return len2 > 0 ? std::clamp(dot(c.view.toWorld(*c.click) - a, b - a) / len2, 0.0, 1.0) : 0.5;
    // Without a click the midpoint is the first candidate, followed by places alternately on
    // either side of it in steps of 1/96.
    const std::vector<double> ts = byNearness(0.5, 0, 1, 96);
    const Placement place(c, name);
    return ts[place.choose(ts.size(), [&](std::size_t k) { return pointOnSegment(a, b, ts[k]); })];
}

// Returns the message to show, or an empty string when the name can be used. The tests go from the
// simplest to the most specific: nothing typed, bad form, taken by an object, and last reserved
// although no object bears it. Each message therefore fits the first rule that is broken.
QString checkNewName(const Figure &figure, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Donne un nom au nouvel objet : une lettre, comme C, ou une lettre suivie de chiffres, "
                              "comme d2.");
    if (!isNameSyntax(name))
        return QStringLiteral("Un nom commence par une lettre, suivie de lettres, de chiffres ou de primes ('), "
                              "sans espace.");
    if (figure.find(name.toStdString()) >= 0)
        return QStringLiteral("Le nom « %1 » est déjà pris par un objet de la figure : choisis un autre nom.").arg(name);
    if (!figure.isNameFreeForPupil(name.toStdString()))
        return QStringLiteral("Le nom « %1 » est déjà pris : le programme s'en sert, il lui est réservé. Choisis un "
                              "autre nom.")
            .arg(name);
    return {};
}

// Only a suggestion: the name field still passes what the pupil leaves or types through
// checkNewName.
QString proposedName(const Figure &figure, Kind kind) { return QString::fromStdString(figure.nextFreeName(kind)); }

void addNameField(ConstructionDialog &d, const Figure &figure, Kind kind, const QString &label)
{
    // The check keeps a reference to the figure, so the figure must outlive the dialog, and each
    // call sees the names as they are at that moment.
    d.addName(label, proposedName(figure, kind), [&figure](const QString &n) { return checkNewName(figure, n); });
}

QString impossible() { return QStringLiteral("Cette construction n'est pas possible avec ces objets : choisis-en d'autres."); }

// `onSegment`: the first line is a segment, and a missing point is off it.
QString describePair(std::optional<Point> p1, std::optional<Point> p2, int which, bool onSegment = false)
{
    // Exactly one of the two points is on the segment. If only the second one is, entry 0 reads
    // "l'autre point" and entry 1 "le point du segment". When both are on it, the ordinary labels
    // below tell them apart.
    if (onSegment && (p1 || p2) && !(p1 && p2)) {
        if (which == 0 ? p1.has_value() : p2.has_value())
            return QStringLiteral("le point du segment");
        return QStringLiteral("l'autre point (il n'est pas sur le segment)");
    }
    // The two entries stay distinct even when nothing can be computed, so the pupil can still
    // choose the first or the second point.
    if (!p1 || !p2)
        return which == 0 ? QStringLiteral("le premier point (ces lignes ne se coupent pas pour l'instant)")
                          : QStringLiteral("le second point (ces lignes ne se coupent pas pour l'instant)");
    // `a` is the point being named and `b` the other one, so the two calls for a pair compare the
    // same points from opposite sides.
    const Point a = which == 0 ? *p1 : *p2, b = which == 0 ? *p2 : *p1;
    if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9)
        return QStringLiteral("le point de contact");
    // The axis with the larger difference decides, which gives the two entries opposite words. For
    // (0,3) and (1,-2) the vertical difference is 5 against 1, so they are "du haut" and "du bas".
    if (std::fabs(a.y - b.y) >= std::fabs(a.x - b.x))
        return a.y > b.y ? QStringLiteral("le point du haut") : QStringLiteral("le point du bas");
    return a.x < b.x ? QStringLiteral("le point de gauche") : QStringLiteral("le point de droite");
}

// The value of the line of a dialog's line field: a line, a segment, or the line through two points.
std::optional<Line> chosenLine(const Figure &figure, const ConstructionDialog &d, int field)
{
    const QStringList two = d.linePoints(field);
    // Any size other than 2 means that the field holds an entry of its list. For two chosen points
    // the line does not exist in the figure, so it is computed from their current values.
    if (two.size() != 2)
        return lineValue(figure, d.lineChoice(field));
    const Object *a = objectNamed(figure, two[0]), *b = objectNamed(figure, two[1]);
    const Point *p = a ? std::get_if<Point>(&a->value) : nullptr;
    const Point *q = b ? std::get_if<Point>(&b->value) : nullptr;
    if (!p || !q)
        return std::nullopt;
    return lineThroughPoints(*p, *q);
}

// The segment chosen as a segment ("[AB]") in a dialog's line field; null for a line or a circle.
const Segment *chosenSegment(const Figure &figure, const ConstructionDialog &d, int field)
{
    // Two chosen points define a whole line, even if a segment joins them, so the field is no
    // segment in that case. The entry "[AB]" is matched by its own name; "(AB)" stands for the
    // carrier and is handled by chosenLine.
    if (!d.linePoints(field).isEmpty())
        return nullptr;
    const Object *o = objectNamed(figure, d.lineChoice(field));
    return o && o->kind == Kind::Segment ? std::get_if<Segment>(&o->value) : nullptr;
}

// Both common points of the first line field (a circle or a line) and the circle `second`, as the
// figure numbers them.
std::pair<std::optional<Point>, std::optional<Point>> commonPoints(const Figure &figure, const ConstructionDialog &d,
                                                                   int firstField, const QString &second)
{
    const auto c2 = circleValue(figure, second);
    if (!c2)
        return {};
    // The position in the returned pair is the number the figure uses in its definition line, so
    // it must not be swapped or compacted. Two-point fields skip this test because they cannot
    // name a circle.
    if (d.linePoints(firstField).isEmpty())
        if (const auto c1 = circleValue(figure, d.lineChoice(firstField)))
            return {circleIntersection(*c1, *c2, 1), circleIntersection(*c1, *c2, 2)};
    // Must come before chosenLine, which would turn "[AB]" into its whole carrier and keep points
    // outside the segment.
    if (const Segment *s = chosenSegment(figure, d, firstField)) {
        const auto l = lineThroughPoints(s->a, s->b);
        auto onIt = [&](int n) {
            const auto p = l ? lineCircleIntersection(*l, *c2, n) : std::nullopt;
            return p && liesOnSegment(*p, s->a, s->b) ? p : std::nullopt;
        };
        // Each point is tested alone and keeps its place: if only the second one lies on the
        // segment, the pair is empty, then point 2.
        return {onIt(1), onIt(2)};
    }
    if (const auto l = chosenLine(figure, d, firstField))
        return {lineCircleIntersection(*l, *c2, 1), lineCircleIntersection(*l, *c2, 2)};
    return {};
}

// What a tool's final check leaves for the code after the dialog. An index of -1 with an empty
// name means that nothing was built, and the empty name is also what the tool then returns.
struct Built {
    int index = -1;
    QString name;
};

// Adds the object of `line`, and remembers the line; nothing when the figure refuses it.
Built define(Figure &figure, std::map<std::string, QString> *lines, const QString &line)
{
    std::string error;
    const int index = figure.definePupilObject(line.toStdString(), &error);
    if (index < 0)
        return {};
    // The name is read back from the object and not cut from the line, since a line such as
    // "Segment [AB]" does not begin with it. It is also the key under which the line is
    // remembered.
    const std::string &name = figure.objects()[static_cast<std::size_t>(index)].name;
    if (lines)
        (*lines)[name] = line;
    return {index, QString::fromStdString(name)};
}

// Takes back an object the tool has just built (the pupil declined it).
void takeBack(Figure &figure, std::map<std::string, QString> *lines, Built &built)
{
    // Nothing to undo when the build was refused, so callers need not check first.
    if (built.index < 0)
        return;
    // The remembered line goes before `built` is reset, because its key comes from `built.name`.
    // The reset makes the tool return an empty name, as if nothing had been built.
    if (lines)
        lines->erase(built.name.toStdString());
    figure.removePupilObject(built.index);
    built = {};
}

// The drawn point that already stands where the new point `index` is, or "".
QString pointAlreadyThere(const Figure &figure, int index)
{
    const Point *p = std::get_if<Point>(&figure.objects()[static_cast<std::size_t>(index)].value);
    // A new point that cannot be computed has no place, so it coincides with nothing and no
    // question is asked.
    if (!p)
        return {};
    for (std::size_t i = 0; i < figure.objects().size(); ++i) {
        const Object &o = figure.objects()[i];
        // The new point is already in the list and would match itself, hence the index test.
        // Points that the pupil does not see are passed over, as the question would name something
        // invisible.
        if (static_cast<int>(i) == index || o.kind != Kind::Point || o.appearance.hidden || o.internal ||
            o.origin == Origin::Component)
            continue;
        if (const Point *q = std::get_if<Point>(&o.value); q && samePlace(*p, *q))
            return QString::fromStdString(o.name);
    }
    return {};
}

// After a tool built a point: when it stands on a point that is there, asks the pupil whether to
// build it anyway. "" when the point stays; otherwise the point is taken back and the dialog says
// why it stays open.
QString confirmNewPlace(Figure &figure, std::map<std::string, QString> *lines, Built &built, QWidget *parent)
{
    if (built.index < 0)
        return {};
    const QString there = pointAlreadyThere(figure, built.index);
    // The question is asked only when a point is found, because the empty string ends the test
    // first. An empty return lets the dialog close with the point kept.
    if (there.isEmpty() || askYesNo(QStringLiteral("Point déjà construit"),
                                    QStringLiteral("Ce point est déjà le point %1.").arg(there),
                                    QStringLiteral("Le construire quand même ?"), parent))
        return {};
    takeBack(figure, lines, built);
    return QStringLiteral("Rien n'a été construit : ce point est déjà le point %1. Choisis d'autres objets ou annule.")
        .arg(there);
}

// Whether the rename tool offers this object: a point, line or circle the pupil built (a segment is
// named by its end points).
bool isRenamable(const Object &o)
{
    // Origin and `usable` are tested first, so the figure's own objects and hidden or forbidden
    // ones are never offered. renameObject applies the same test again before it changes anything.
    return o.origin == Origin::PupilTool && usable(o) &&
           (o.kind == Kind::Point || o.kind == Kind::Line || o.kind == Kind::Circle);
}

// Gives the pupil's object `from` the name `to`, in place: what is built on it stays, and the
// segments named by their end points follow. The remembered lines move to the new names.
// "" or the reason why not.
QString renameObject(Figure &figure, std::map<std::string, QString> *lines, const QString &from, const QString &to)
{
    const int index = figure.find(from.toStdString());
    if (index < 0 || !isRenamable(figure.objects()[static_cast<std::size_t>(index)]))
        return QStringLiteral("Seuls les points, les droites et les cercles que tu as construits peuvent être "
                              "renommés.");
    std::vector<std::string> before;
    // One rename can change several names: if A becomes E, the segment "[AB]" becomes "[EB]". The
    // old names are copied by position so that the loop below can find each object that changed.
    before.reserve(figure.objects().size());
    for (const Object &o : figure.objects())
        before.push_back(o.name);
    // Can fail although checkNewName accepted the name: that check sees only the new name itself,
    // not the names that dependent segments would take.
    if (!figure.renamePupilObject(index, to.toStdString()))
        return QStringLiteral("Le nom « %1 » ne peut pas être donné : un segment construit sur ce point porterait "
                              "le nom d'un segment qui existe déjà.")
            .arg(to);
    // Position i means the same object before and after, since the rename happens in place.
    // Without a map to update, the loop does not run at all.
    for (std::size_t i = 0; lines && i < before.size(); ++i) {
        const std::string &now = figure.objects()[i].name;
        if (now == before[i])
            continue;
        // `extract` takes the node out so that its key can be changed without copying the text. An
        // object whose line was not remembered gives an empty node and is skipped.
        if (auto node = lines->extract(before[i]); !node.empty()) {
            node.key() = now;
            lines->insert(std::move(node));
        }
    }
    return {};
}

// `what` is an infinitive phrase that completes the sentence, as in "Il faut d'abord construire un
// cercle dans la figure."
QString needs(const QString &what) { return QStringLiteral("Il faut d'abord %1 dans la figure.").arg(what); }

} // namespace

QString figureNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[400];
    // The fixed format never writes an exponent: 1e21 becomes a 1 followed by 21 zeros. Without a
    // precision it gives the shortest digits that read back as the same value, so 0.1 stays "0.1".
    // The decimal mark is a dot whatever the locale, and 400 characters hold even the largest and
    // smallest doubles.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

// The public lists hold the objects' own names. A segment is therefore "[AB]" in eligibleLines,
// whereas the tools' line fields use lineEntries and show "(AB)".
QStringList eligiblePoints(const Figure &figure) { return namesOf(figure, isPoint); }
QStringList eligibleLines(const Figure &figure) { return namesOf(figure, isLine); }
QStringList eligibleCircles(const Figure &figure) { return namesOf(figure, isCircle); }

// The building tools share one path: refuse when the figure lacks the needed objects, fill a
// dialog, and in its final check write a definition line in the figure's language and pass it to
// `define`. An empty string from the check lets the dialog close; any other keeps it open with
// that message. The result is the name of the object built or renamed, or "" when nothing was.
QString runConstructionTool(ToolId id, const ToolContext &c)
{
    Figure &figure = *c.figure;
    QWidget *parent = c.parent;
    const ToolEntry *entry = toolEntry(id);
    const QString title = entry ? entry->label : QString();
    const QStringList points = eligiblePoints(figure);
    const QStringList lines = lineEntries(figure);
    const QStringList circles = eligibleCircles(figure);
    const QString pointName = QStringLiteral("Nom du nouveau point :");
    // Declared outside the cases because the final checks write to it by reference while the
    // dialog runs. After `exec` it still has its empty name if the pupil cancelled.
    Built built;

    // Returns an empty name, so a case can show the reason and leave in one statement.
    auto refuse = [&](const QString &what) {
        showRefusal(title, needs(what), parent);
        return QString();
    };

    switch (id) {
    case ToolId::FreePoint:
    case ToolId::IntegerPoint: {
        const bool whole = id == ToolId::IntegerPoint;
        ConstructionDialog d(title,
                             whole ? QStringLiteral("Le point se place sur les nœuds du quadrillage : ses coordonnées "
                                                    "restent des nombres entiers quand on le déplace.")
                                   : QStringLiteral("Le point apparaît là où tu as cliqué (ou à une place libre de la "
                                                    "figure) ; tu pourras le déplacer avec la souris, ou au "
                                                    "clavier : Tab le choisit, les flèches le déplacent d'un pixel, Maj et "
                                                    "une flèche de dix pixels."),
                             parent);
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString line = d.name() + (whole ? QStringLiteral(" point libre à coordonnées entières (repère Roxy)")
                                                   : QStringLiteral(" point libre"));
            // Computed before the point is defined: Placement treats the drawn points of the
            // figure as obstacles, and the new point must not be its own.
            const Point p = freePointStart(c, d.name(), whole);
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            // The definition line gives no position, so the start is set separately. For a
            // whole-coordinate point a click at (1.6, 2.3) starts it at (2, 2).
            figure.setStartParameters(built.index, whole ? std::nearbyint(p.x) : p.x, whole ? std::nearbyint(p.y) : p.y);
            return QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::PointOnSegment:
    case ToolId::PointOnLine:
    case ToolId::PointOnCircle: {
        const bool onCircle = id == ToolId::PointOnCircle, onSegment = id == ToolId::PointOnSegment;
        QStringList carriers = onCircle ? circles : lines;
        // A segment tool needs the names "[AB]" of the segments themselves, while the line tool's
        // list writes their carriers "(AB)".
        if (onSegment)
            carriers = namesOf(figure, [](const Object &o) { return o.kind == Kind::Segment; });
        if (onCircle && carriers.isEmpty())
            return refuse(QStringLiteral("construire un cercle"));
        if (onSegment && carriers.isEmpty())
            return refuse(QStringLiteral("construire un segment"));
        // Two points are enough here, because the line field also accepts a line given by two of
        // its points.
        if (!onCircle && !onSegment && carriers.isEmpty() && points.size() < 2)
            return refuse(QStringLiteral("construire une droite, un segment ou deux points"));
        ConstructionDialog d(title,
                             QStringLiteral("Le point reste sur la ligne choisie quand on le déplace."), parent);
        const QString pre = onCircle ? clicked(c, isCircle) : onSegment ? clicked(c, isLine) : proposedLine(c);
        // Stays -1 for a circle or a segment, whose carrier is then the dialog's first plain
        // choice. The final check uses the sign to know which field to read.
        int lineField = -1;
        if (onCircle || onSegment)
            d.addChoice(onCircle ? QStringLiteral("Sur le cercle :") : QStringLiteral("Sur le segment :"), carriers, pre,
                        QStringLiteral("choice1"));
        else
            lineField = d.addLineChoice(QStringLiteral("Sur la droite :"), carriers, points, pre, QStringLiteral("choice1"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString carrier = lineField >= 0 ? d.lineChoice(lineField) : d.choice(0);
            QString line;
            if (onCircle)
                line = d.name() + QStringLiteral(" point libre sur le cercle ") + carrier;
            else if (onSegment)
                line = d.name() + QStringLiteral(" point libre sur le segment ") + carrier;
            else
                line = d.name() + QStringLiteral(" point libre sur la droite ") + carrier;
            // where it starts, from the carrier's value before the point exists
            std::optional<double> start;
            if (onCircle) {
                if (const auto circle = circleValue(figure, carrier))
                    start = circleStart(c, *circle, d.name());
            } else if (onSegment) {
                const Object *s = objectNamed(figure, carrier);
                if (const Segment *seg = s ? std::get_if<Segment>(&s->value) : nullptr)
                    start = segmentStart(c, seg->a, seg->b, d.name());
            } else if (const auto l = chosenLine(figure, d, lineField)) {
                // chosenLine is used and not lineValue, so a line given by two points also gets a
                // start on its visible part.
                start = lineStart(c, *l, d.name());
            }
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            // When the carrier has no value right now there is no place to compute, and the point
            // keeps the parameter the figure gave it.
            if (start)
                figure.setStartParameters(built.index, *start);
            return QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::FixedPoint: {
        ConstructionDialog d(title, QStringLiteral("Les coordonnées sont lues dans le repère de la figure."), parent);
        d.addNumber(QStringLiteral("Abscisse :"), QStringLiteral("0"), ConstructionDialog::NumberRule::Any,
                    QStringLiteral("x"), QStringLiteral("l'abscisse du point"));
        d.addNumber(QStringLiteral("Ordonnée :"), QStringLiteral("0"), ConstructionDialog::NumberRule::Any,
                    QStringLiteral("y"), QStringLiteral("l'ordonnée du point"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            // Gives a line such as "E point de coordonnées (2,-1.5) dans le repère Roxy". The
            // comma separates the coordinates, so the dot that figureNumber writes as decimal mark
            // is essential.
            built = define(figure, c.lines, d.name() + QStringLiteral(" point de coordonnées (") + figureNumber(d.number(0)) +
                                       QLatin1Char(',') + figureNumber(d.number(1)) +
                                       QStringLiteral(") dans le repère Roxy"));
            return built.index < 0 ? impossible() : confirmNewPlace(figure, c.lines, built, parent);
        });
        d.exec();
        return built.name;
    }
    case ToolId::Midpoint:
    case ToolId::LineThroughPoints:
    case ToolId::CircleDiameter:
    case ToolId::CircleCentrePoint:
    case ToolId::Segment: {
        if (points.size() < 2)
            return refuse(QStringLiteral("construire deux points"));
        const bool centred = id == ToolId::CircleCentrePoint;
        ConstructionDialog d(title, QString(), parent);
        const QString pre = clicked(c, isPoint);
        // Proposes the point after the clicked one, going back to the start at the end: among A,
        // B, C, a click on B proposes C and a click on C proposes A. Without a click the pair is A
        // and B, set just below.
        QString second = points.value(points.indexOf(pre) + 1 < points.size() ? points.indexOf(pre) + 1 : 0);
        if (pre.isEmpty())
            second = points.value(1);
        d.addChoice(centred ? QStringLiteral("Centre :") : QStringLiteral("Premier point :"), points,
                    pre.isEmpty() ? points.value(0) : pre, QStringLiteral("choice1"));
        d.addChoice(centred ? QStringLiteral("Passant par le point :") : QStringLiteral("Second point :"), points,
                    second, QStringLiteral("choice2"));
        // A segment gets no name field, as its end points name it; the final check must therefore
        // not rely on `d.name()` in that case.
        if (id == ToolId::Midpoint)
            addNameField(d, figure, Kind::Point, pointName);
        else if (id == ToolId::LineThroughPoints)
            addNameField(d, figure, Kind::Line, QStringLiteral("Nom de la droite :"));
        else if (id != ToolId::Segment)
            addNameField(d, figure, Kind::Circle, QStringLiteral("Nom du cercle :"));
        d.setFinalCheck([&] {
            const QString x = d.choice(0), y = d.choice(1);
            // The two lists hold the same points, so nothing else prevents the pupil from choosing
            // one of them twice.
            if (x == y)
                return QStringLiteral("Tu as choisi deux fois le même point : choisis deux points différents.");
            QString line;
            switch (id) {
            case ToolId::Midpoint: line = d.name() + QStringLiteral(" milieu du segment [") + x + y + QLatin1Char(']'); break;
            case ToolId::LineThroughPoints: line = d.name() + QStringLiteral(" droite passant par ") + x + QStringLiteral(" et ") + y; break;
            case ToolId::CircleDiameter: line = d.name() + QStringLiteral(" cercle de diamètre [") + x + y + QLatin1Char(']'); break;
            case ToolId::CircleCentrePoint: line = d.name() + QStringLiteral(" cercle de centre ") + x + QStringLiteral(" passant par ") + y; break;
            default:
                // The other tools have their new name checked by the name field. A segment has
                // none, so an existing "[AB]" is looked for here, before the figure is asked to
                // build it.
                if (figure.find((QLatin1Char('[') + x + y + QLatin1Char(']')).toStdString()) >= 0)
                    return QStringLiteral("Le segment [%1%2] est déjà tracé.").arg(x, y);
                line = QStringLiteral("Segment [") + x + y + QLatin1Char(']');
                break;
            }
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            // Only the midpoint is a new point that can fall on an existing one; lines, circles
            // and segments are kept without a question.
            return id == ToolId::Midpoint ? confirmNewPlace(figure, c.lines, built, parent) : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::LineIntersection: {
        if (lines.size() + (points.size() >= 2 ? 2 : 0) < 2)
            return refuse(QStringLiteral("construire deux droites, deux segments ou deux points"));
        ConstructionDialog d(title, QString(), parent);
        const QString pre = proposedLine(c);
        // The same context without its click, so the second list is filled by recency, leaving out
        // the line proposed first.
        const QString other = proposedLine(ToolContext{c.figure, c.parent, c.view, c.visiblePixels, {}, c.drawingScale,
                                                       c.lines},
                                           {pre});
        const int first = d.addLineChoice(QStringLiteral("Première droite :"), lines, points, pre, QStringLiteral("choice1"));
        const int second = d.addLineChoice(QStringLiteral("Seconde droite :"), lines, points, other, QStringLiteral("choice2"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString l1 = d.lineChoice(first), l2 = d.lineChoice(second);
            const auto a = chosenLine(figure, d, first), b = chosenLine(figure, d, second);
            // True only when both lines have a value and no common point, so they are parallel or
            // one and the same. If either value is missing it is false, and the test after the
            // build deals with that case.
            const bool apart = a && b && !lineIntersection(*a, *b);
            // Different entries can name one line, such as "(AB)" and a line d1 through A and B.
            // Among lines that do not meet, they coincide when a point of the second is its own
            // projection on the first.
            if (l1 == l2 || (apart && samePlace(projection(b->origin, *a), b->origin)))
                return QStringLiteral("Tu as choisi deux fois la même droite.");
            if (apart)
                return QStringLiteral("Ces deux droites sont parallèles : elles ne se coupent pas.");
            built = define(figure, c.lines, d.name() + QStringLiteral(" point d'intersection des droites ") + l1 +
                                                QStringLiteral(" et ") + l2);
            if (built.index < 0)
                return impossible();
            // The figure can accept the definition and still have no value for the point, for
            // instance when one of the lines is undefined. Such a point is removed and the dialog
            // stays open.
            if (!isDefined(figure.objects()[static_cast<std::size_t>(built.index)].value)) {
                takeBack(figure, c.lines, built);
                return QStringLiteral("Ces deux droites ne se coupent pas pour l'instant : choisis-en d'autres.");
            }
            return confirmNewPlace(figure, c.lines, built, parent);
        });
        d.exec();
        return built.name;
    }
    case ToolId::CircleIntersection: {
        // circles and lines by name, a segment both as its line "(AB)" and as itself "[AB]"
        QStringList firsts;
        for (const Object &o : figure.objects())
            if (usable(o) && isCircleOrLine(o)) {
                firsts << asLine(o);
                if (o.kind == Kind::Segment)
                    firsts << QString::fromStdString(o.name);
            }
        // The circles are in `firsts` too, so a single circle alone gives size 1 and has nothing
        // to meet. Two points make up for that, as the field can take the line through them.
        if (circles.isEmpty() || (firsts.size() < 2 && points.size() < 2))
            return refuse(QStringLiteral("construire un cercle et une autre droite ou un autre cercle"));
        ConstructionDialog d(title, QStringLiteral("Un cercle coupe une droite ou un autre cercle en deux points en "
                                                   "général : choisis lequel tu veux."),
                             parent);
        // A clicked segment keeps its name "[AB]" here, so the tool proposes the segment itself;
        // without a click the latest line is proposed as a line.
        QString pre = clicked(c, isCircleOrLine);
        if (pre.isEmpty())
            pre = linesByRecency(figure).value(0);
        if (const Object *o = objectNamed(figure, pre); o && o->kind == Kind::Segment && !c.click)
            pre = asLine(*o);
        const int firstField = d.addLineChoice(QStringLiteral("Droite ou cercle :"), firsts, points,
                                               pre.isEmpty() || !firsts.contains(pre) ? firsts.value(0) : pre,
                                               QStringLiteral("choice1"));
        QString preCircle;
        // The first circle that is not already chosen in the other field; empty when the only
        // circle is the one chosen there.
        for (const QString &n : circles)
            if (n != d.lineChoice(firstField)) {
                preCircle = n;
                break;
            }
        const int i2 = d.addChoice(QStringLiteral("Cercle :"), circles, preCircle, QStringLiteral("choice2"));
        // The two labels are empty because they depend on the other fields; `relabel` writes them
        // at once and again after each change. The entries keep their order, entry 0 being the
        // figure's point 1.
        const int i3 = d.addOptions(QStringLiteral("Point :"), {QString(), QString()}, 0, QStringLiteral("which"));
        auto relabel = [&figure, &d, firstField, i2, i3, c] {
            const auto [p1, p2] = commonPoints(figure, d, firstField, d.choice(i2));
            const bool segment = chosenSegment(figure, d, firstField) != nullptr;
            QComboBox *which = d.choiceBox(i3);
            which->setItemText(0, describePair(p1, p2, 0, segment));
            which->setItemText(1, describePair(p1, p2, 1, segment));
            // With a segment that only one of the points lies on, that point is selected, so the
            // default choice can be built. A click is left out of this rule.
            if (segment && !c.click && (p1.has_value() != p2.has_value()))
                which->setCurrentIndex(p1 ? 0 : 1);
            if (c.click && p1 && p2) { // the one nearest to where the pupil clicked
                // Distances are compared in pixels, where the click was made. On a tie the first
                // point is taken.
                const QPointF a = c.view.toPixel(*p1) - *c.click, b = c.view.toPixel(*p2) - *c.click;
                which->setCurrentIndex(std::hypot(a.x(), a.y()) <= std::hypot(b.x(), b.y()) ? 0 : 1);
            }
        };
        relabel();
        // The first field has up to three boxes, one for its list and two for a line given by two
        // points, and each can move the intersection. A box that does not exist is skipped. The
        // dialog is the context object of the connection, so the link ends with it.
        for (const char *box : {"choice1", "choice1Point1", "choice1Point2", "choice2"})
            if (auto *combo = d.findChild<QComboBox *>(QLatin1String(box)))
                QObject::connect(combo, &QComboBox::currentIndexChanged, &d, relabel);
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString first = d.lineChoice(firstField), circle = d.choice(i2);
            // The first field also lists circles, so the same circle can be chosen on both sides.
            if (first == circle)
                return QStringLiteral("Choisis deux lignes différentes : une droite et un cercle, ou deux cercles.");
            // Entry 0 is point 1 and entry 1 is point 2, the numbers with which commonPoints
            // computed the labels.
            const QString n = QString::number(d.option(i3) + 1);
            // A line given by two points is no object of the figure, so `o` stays null and the
            // sentence for a line is used.
            const Object *o = d.linePoints(firstField).isEmpty() ? objectNamed(figure, first) : nullptr;
            const bool segment = o && o->kind == Kind::Segment;
            QString line;
            if (o && o->kind == Kind::Circle)
                line = d.name() + QStringLiteral(" point d'intersection ") + n + QStringLiteral(" des cercles ") + first + QStringLiteral(" et ") + circle;
            else if (segment)
                line = d.name() + QStringLiteral(" point d'intersection ") + n + QStringLiteral(" du segment ") + first + QStringLiteral(" et du cercle ") + circle;
            else
                line = d.name() + QStringLiteral(" point d'intersection ") + n + QStringLiteral(" de la droite ") + first + QStringLiteral(" et du cercle ") + circle;
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            // Only a segment is refused for a point without value. With a line or another circle
            // the point stays defined although the two do not meet for the moment, as the labels
            // "pour l'instant" announce.
            if (segment && !isDefined(figure.objects()[static_cast<std::size_t>(built.index)].value)) {
                takeBack(figure, c.lines, built);
                return QStringLiteral("Ce point n'est pas sur le segment %1 : le cercle %2 coupe la droite %3 en dehors "
                                      "du segment. Choisis l'autre point, ou la droite %3.")
                    .arg(first, circle, asLine(*objectNamed(figure, first)));
            }
            return confirmNewPlace(figure, c.lines, built, parent);
        });
        d.exec();
        return built.name;
    }
    case ToolId::Projection:
    case ToolId::Parallel:
    case ToolId::Perpendicular: {
        if (points.isEmpty())
            return refuse(QStringLiteral("construire un point"));
        if (lines.isEmpty() && points.size() < 2)
            return refuse(QStringLiteral("construire une droite, un segment ou deux points"));
        // With no line in the figure the field can only be filled by two points, and the dialog's
        // text says so.
        ConstructionDialog d(title, lines.isEmpty() ? QStringLiteral("La droite est donnée par deux de ses points.")
                                                    : QString(),
                             parent);
        // Line and point are searched separately under the same click, so a click on a point of a
        // line can fill both fields.
        const QString preLine = proposedLine(c), prePoint = clicked(c, isPoint);
        const bool projection = id == ToolId::Projection;
        int lineField = 0, pointField = 0;
        // The fields follow the order of the sentence the pupil reads, so the box "choice1" is the
        // point for a projection and the line for the other two tools. The final check goes by
        // lineField and pointField, not by these names.
        if (projection) {
            pointField = d.addChoice(QStringLiteral("Point à projeter :"), points, prePoint, QStringLiteral("choice1"));
            lineField = d.addLineChoice(QStringLiteral("Sur la droite :"), lines, points, preLine, QStringLiteral("choice2"));
            addNameField(d, figure, Kind::Point, pointName);
        } else {
            lineField = d.addLineChoice(id == ToolId::Parallel ? QStringLiteral("Parallèle à :")
                                                               : QStringLiteral("Perpendiculaire à :"),
                                        lines, points, preLine, QStringLiteral("choice1"));
            pointField = d.addChoice(QStringLiteral("Passant par le point :"), points, prePoint, QStringLiteral("choice2"));
            addNameField(d, figure, Kind::Line, QStringLiteral("Nom de la droite :"));
        }
        d.setFinalCheck([&] {
            const QString l = d.lineChoice(lineField), p = d.choice(pointField);
            QString line;
            if (projection)
                line = d.name() + QStringLiteral(" projeté orthogonal de ") + p + QStringLiteral(" sur ") + l;
            else
                line = d.name() + (id == ToolId::Parallel ? QStringLiteral(" droite parallèle à ") : QStringLiteral(" droite perpendiculaire à ")) +
                       l + QStringLiteral(" passant par ") + p;
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            // Only the projection makes a point, which may already stand there, for example when
            // the chosen point lies on the line.
            return projection ? confirmNewPlace(figure, c.lines, built, parent) : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::CircleCentreRadius: {
        if (points.isEmpty())
            return refuse(QStringLiteral("construire un point pour le centre"));
        ConstructionDialog d(title, QStringLiteral("Le rayon se mesure avec l'unité u de la figure."), parent);
        const QString pre = clicked(c, isPoint);
        d.addChoice(QStringLiteral("Centre :"), points, pre, QStringLiteral("choice1"));
        // The radius has no proposed value, and the Positive rule applies to what the pupil types.
        d.addNumber(QStringLiteral("Rayon :"), QString(), ConstructionDialog::NumberRule::Positive, QStringLiteral("radius"),
                    QStringLiteral("le rayon du cercle"));
        addNameField(d, figure, Kind::Circle, QStringLiteral("Nom du cercle :"));
        d.setFinalCheck([&] {
            built = define(figure, c.lines, d.name() + QStringLiteral(" cercle de centre ") + d.choice(0) + QStringLiteral(" et de rayon ") +
                                       figureNumber(d.number(0)) + QStringLiteral(" (unité Uoxy)"));
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::RenameObject: {
        QStringList own;
        for (const Object &o : figure.objects())
            if (isRenamable(o))
                own << QString::fromStdString(o.name);
        // Checked before the dialog is made, because its list would be empty.
        if (own.isEmpty()) {
            showRefusal(title, QStringLiteral("Tu n'as encore construit ni point, ni droite, ni cercle : seuls tes "
                                              "propres objets peuvent être renommés."),
                        parent);
            return {};
        }
        ConstructionDialog d(title, QStringLiteral("Tu peux renommer un point, une droite ou un cercle que tu as "
                                                   "construit : ce qui est construit dessus le suit."),
                             parent);
        const QString pre = clicked(c, isRenamable);
        d.addChoice(QStringLiteral("Objet :"), own, pre, QStringLiteral("choice1"));
        // Nothing is proposed, as the pupil has to give a name. The current name of the object is
        // refused as well, since checkNewName finds it in the figure.
        d.addName(QStringLiteral("Nouveau nom :"), QString(), [&figure](const QString &n) { return checkNewName(figure, n); });
        d.setFinalCheck([&] {
            const QString reason = renameObject(figure, c.lines, d.choice(0), d.name());
            // Nothing is built here, so only the name is filled in, and only after a successful
            // rename; the tool then returns the new name.
            if (reason.isEmpty())
                built.name = d.name();
            return reason;
        });
        d.exec();
        return built.name;
    }
    // These tools have no dialog and build nothing here, so the function returns an empty name for
    // them.
    case ToolId::Undo:
    case ToolId::Recentre:
    case ToolId::Help:
        break;
    }
    return {};
}
