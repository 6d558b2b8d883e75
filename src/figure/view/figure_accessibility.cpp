// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_accessibility.h"

#include "figure/construction_kinds.h"
#include "figure/limits.h"
#include "figure_part_accessible.h"
#include "gp0ctl.h"
#include "hit_testing.h"
#include "text/spoken_numbers.h"
#include "text/two_decimals.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <variant>

using namespace pytha::figure;

namespace figure_accessibility {

namespace {

QString number(double value) { return QString::fromStdString(text::twoDecimals(value)).trimmed(); }

// An index out of range gives an empty name, so callers may pass a parent index without checking
// it first.
QString nameOf(const Figure &figure, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= figure.objects().size())
        return {};
    return QString::fromStdString(figure.objects()[static_cast<std::size_t>(index)].name);
}

const Object *objectAt(const Figure &figure, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= figure.objects().size())
        return nullptr;
    return &figure.objects()[static_cast<std::size_t>(index)];
}

// The parents that give input `input` of the object's definition (one, two, or all the vertices).
std::vector<int> inputParents(const Figure &figure, const Object &o, std::size_t input)
{
    // An input number past the limit has no parents. Callers then see an empty list, which they
    // handle like an input of an unexpected form.
    if (input >= kMaxInputs)
        return {};
    const std::span<const int> p = Inputs(figure.objects(), o.definition).parents(input);
    return {p.begin(), p.end()};
}

// The name of the one object that gives input `input` ("" when it is not given by one object).
QString inputName(const Figure &figure, const Object &o, std::size_t input)
{
    const std::vector<int> p = inputParents(figure, o, input);
    // A line input given by two points has two parents and so gives "" here; inputPair() and
    // lineArgument() are the ones that accept that form.
    return p.size() == 1 ? nameOf(figure, p[0]) : QString();
}

// Two points given together, "AB" of [AB].
QString inputPair(const Figure &figure, const Object &o, std::size_t input)
{
    QString letters;
    for (int p : inputParents(figure, o, input))
        letters += nameOf(figure, p);
    return letters;
}

// Declared ahead because lineArgument() needs both isExposed() and unseenLine(), and unseenLine()
// calls lineArgument() back for the line it is perpendicular or parallel to.
bool isExposed(const Figure &figure, int index);

// A line the figure does not show, said by what it is: "la droite perpendiculaire à (AB) passant
// par A"; "" when it cannot be said so.
QString unseenLine(const Figure &figure, const Object &line);

// A line input as the pupil writes it: "(d1)", "(AB)" (two points, or the line of the segment
// [AB]); a line the figure does not show by what it is.
QString lineArgument(const Figure &figure, const Object &o, std::size_t input)
{
    const std::vector<int> p = inputParents(figure, o, input);
    // Two parents mean that the line is given by two points directly, with no line object in
    // between: parents A and B give "(AB)".
    if (p.size() == 2)
        return QStringLiteral("(%1%2)").arg(nameOf(figure, p[0]), nameOf(figure, p[1]));
    const Object *line = p.size() == 1 ? objectAt(figure, p[0]) : nullptr;
    if (!line)
        return {};
    // A pupil cannot find a hidden line by its name, so it is described instead. The description
    // may in turn need a hidden line, and the calls then climb from each line to its parents. If
    // no description exists, the code falls through to the name.
    if (!isExposed(figure, p[0])) {
        const QString said = unseenLine(figure, *line);
        if (!said.isEmpty())
            return said;
    }
    const QString name = QString::fromStdString(line->name);
    // A segment used as a line changes its brackets: for "[AB]", of size 4, mid(1, 2) keeps "AB"
    // and the result is "(AB)".
    if (line->kind == Kind::Segment && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return QLatin1Char('(') + name.mid(1, name.size() - 2) + QLatin1Char(')');
    return QStringLiteral("(%1)").arg(QString::fromStdString(line->name));
}

QString unseenLine(const Figure &figure, const Object &line)
{
    switch (line.definition.construction) {
    case Construction::LineThroughPoints:
        return QStringLiteral("(%1%2)").arg(inputName(figure, line, 0), inputName(figure, line, 1));
    case Construction::PerpendicularLine:
        return QStringLiteral("la droite perpendiculaire à %1 passant par %2")
            .arg(lineArgument(figure, line, 0), inputName(figure, line, 1));
    case Construction::ParallelLine:
        return QStringLiteral("la droite parallèle à %1 passant par %2")
            .arg(lineArgument(figure, line, 0), inputName(figure, line, 1));
    case Construction::PerpendicularBisector:
        return QStringLiteral("la médiatrice de [%1]").arg(inputPair(figure, line, 0));
    // The empty string is a signal, not an error: lineArgument() then uses the name of the line.
    default: return {};
    }
}

// The circle that gives input `input`: "cercle c1", or, when the figure does not show it, what it
// is ("cercle de centre A et de rayon 3").
QString circleArgument(const Figure &figure, const Object &o, std::size_t input)
{
    const std::vector<int> p = inputParents(figure, o, input);
    const Object *circle = p.size() == 1 ? objectAt(figure, p[0]) : nullptr;
    // The bare word keeps the sentences around it readable: pointTie() still gives "sur le cercle"
    // and ofCircle() "du cercle".
    if (!circle)
        return QStringLiteral("cercle");
    if (!isExposed(figure, p[0])) {
        // The radius comes from the computed value, not from the definition, so it is the current
        // one. A circle that has no value at the moment leaves the switch and is said by its name.
        const Circle *c = std::get_if<Circle>(&circle->value);
        switch (circle->definition.construction) {
        case Construction::CircleCentreRadius:
            if (c)
                return QStringLiteral("cercle de centre %1 et de rayon %2")
                    .arg(inputName(figure, *circle, 0), number(c->radius));
            break;
        case Construction::CircleCentrePoint:
            return QStringLiteral("cercle de centre %1 passant par %2")
                .arg(inputName(figure, *circle, 0), inputName(figure, *circle, 1));
        case Construction::CircleDiameter:
            return QStringLiteral("cercle de diamètre [%1]").arg(inputPair(figure, *circle, 0));
        default: break;
        }
    }
    return QStringLiteral("cercle ") + QString::fromStdString(circle->name);
}

// "de (d1)", "du cercle c1": the objects of a meeting, after "intersection".
QString ofLine(const Figure &figure, const Object &o, std::size_t input)
{
    return QStringLiteral("de ") + lineArgument(figure, o, input);
}

QString ofCircle(const Figure &figure, const Object &o, std::size_t input)
{
    return QStringLiteral("du ") + circleArgument(figure, o, input);
}

// A vertex as the figure draws it: a point the figure does not draw by the drawn point where it
// stands ("A" for the moving vertex of a hatched triangle, at rest on A); a point built inside a
// construction ("t1/A") as the figure labels it ("A").
QString drawnName(const Figure &figure, int index)
{
    // The index is used unchecked: vertexNames() has already passed it through objectAt().
    const Object &vertex = figure.objects()[static_cast<std::size_t>(index)];
    const Point *at = std::get_if<Point>(&vertex.value);
    if (at && !isExposed(figure, index)) {
        // The first exposed point in the order of the figure wins when several stand at the same
        // place.
        for (int other : exposedObjects(figure)) {
            const Object &o = figure.objects()[static_cast<std::size_t>(other)];
            const Point *there = std::get_if<Point>(&o.value);
            // The tolerance grows with the coordinates, because rounding errors do too. Below 1
            // the factor stays 1; for a vertex at (200, 50) it is 200.
            const double scale = std::max({1.0, std::fabs(at->x), std::fabs(at->y)});
            if (there && std::hypot(there->x - at->x, there->y - at->y) < kSamePlaceTolerance * scale)
                return QString::fromStdString(o.name);
        }
    }
    // The part after the last slash is kept; a name without a slash comes back whole.
    return QString::fromStdString(vertex.name).section(QLatin1Char('/'), -1);
}

// The vertices of a polygon through named points; empty when they are not named points.
QStringList vertexNames(const Figure &figure, const Object &o)
{
    if (o.definition.construction != Construction::PolygonThrough)
        return {};
    QStringList names;
    for (int p : o.definition.parents) {
        const Object *vertex = objectAt(figure, p);
        // One parent that is not a point empties the whole list, never just its own entry. Callers
        // can therefore take a non-empty list as complete and count its entries as the number of
        // vertices.
        if (!vertex || vertex->kind != Kind::Point)
            return {};
        names << drawnName(figure, p);
    }
    return names;
}

// Where a point stands on the line or the circle it is tied to, or what it is the meeting of.
QString pointTie(const Figure &figure, const Object &o)
{
    // A point with another construction, such as a free one, has no tie, and spokenPlace() then
    // gives its coordinates alone. The input numbers follow the definition of each construction:
    // in a projection, input 0 is the point and input 1 the line.
    switch (o.definition.construction) {
    case Construction::PointOnLine: return QStringLiteral("sur %1").arg(lineArgument(figure, o, 0));
    case Construction::PointOnCircle: return QStringLiteral("sur le %1").arg(circleArgument(figure, o, 0));
    case Construction::PointOnSegment: return QStringLiteral("sur [%1]").arg(inputPair(figure, o, 0));
    case Construction::Midpoint: return QStringLiteral("milieu de [%1]").arg(inputPair(figure, o, 0));
    case Construction::CircleIntersection:
        return QStringLiteral("intersection %1 et %2").arg(ofCircle(figure, o, 0), ofCircle(figure, o, 1));
    case Construction::LineCircleIntersection:
        return QStringLiteral("intersection %1 et %2").arg(ofLine(figure, o, 0), ofCircle(figure, o, 1));
    case Construction::SegmentCircleIntersection:
        return QStringLiteral("intersection du segment [%1] et %2").arg(inputPair(figure, o, 0), ofCircle(figure, o, 1));
    case Construction::LineIntersection:
        return QStringLiteral("intersection %1 et %2").arg(ofLine(figure, o, 0), ofLine(figure, o, 1));
    case Construction::Projection:
        return QStringLiteral("projeté de %1 sur %2").arg(inputName(figure, o, 0), lineArgument(figure, o, 1));
    default: return {};
    }
}

// The colour a figure gives an object, as said after its name; "" for the default drawing.
QString colourWord(Colour colour)
{
    switch (colour) {
    case Colour::Red: return QStringLiteral("rouge");
    case Colour::Green: return QStringLiteral("vert");
    case Colour::Blue: return QStringLiteral("bleu");
    case Colour::Yellow: return QStringLiteral("jaune");
    case Colour::Sky: return QStringLiteral("bleu ciel");
    case Colour::Pink: return QStringLiteral("violet"); // as the lessons name it
    case Colour::Black: return QStringLiteral("noir");
    // The default drawing leaves the switch and gets the empty word, which makes spokenName()
    // leave out the comma as well.
    case Colour::Default: break;
    }
    return {};
}

bool isExposed(const Figure &figure, int index)
{
    // The list is built anew for each question, at the cost of a pass over the objects. Code that
    // asks about many objects does better to call exposedObjects() once and search the result, as
    // childAt() does.
    const std::vector<int> shown = exposedObjects(figure);
    return std::find(shown.begin(), shown.end(), index) != shown.end();
}

} // namespace

QString spoken(const QString &written)
{
    return QString::fromStdString(text::spokenNumbers(written.toStdString()));
}

std::vector<int> exposedObjects(const Figure &figure)
{
    std::vector<int> shown;
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object &o = objects[i];
        // An object without a value is left out as well, so moving a point can make an
        // intersection leave this list and come back. sync() turns such changes into destroyed and
        // created events.
        if (o.appearance.hidden || o.internal || o.forbidden || o.origin == Origin::Component || o.name.empty() ||
            !isDefined(o.value))
            continue;
        switch (o.kind) {
        case Kind::Point:
        case Kind::Line:
        case Kind::Segment:
        case Kind::Circle:
        case Kind::Arc:
        // The indexes are pushed in the order of the figure, and that order is also the order of
        // the children a screen reader walks through.
        case Kind::Polygon: shown.push_back(static_cast<int>(i)); break;
        default: break;
        }
    }
    return shown;
}

QString spokenName(const Figure &figure, int index)
{
    const Object *o = objectAt(figure, index);
    if (!o)
        return {};
    const QString name = QString::fromStdString(o->name);
    const QString colour = colourWord(o->appearance.colour);
    // Only points and segments add this below. The comma matters to noteOf(), which cuts the
    // colour off at it.
    const QString coloured = colour.isEmpty() ? QString() : QStringLiteral(", ") + colour;
    switch (o->kind) {
    case Kind::Point: return QStringLiteral("point %1").arg(name) + coloured;
    case Kind::Segment: return QStringLiteral("segment %1").arg(name) + coloured;
    case Kind::Line: return QStringLiteral("droite %1").arg(name);
    case Kind::Circle: return QStringLiteral("cercle %1").arg(name);
    case Kind::Arc: return QStringLiteral("arc %1").arg(name);
    case Kind::Polygon: {
        // Named vertices are joined without a separator, so A, B, C gives "ABC"; otherwise the
        // object's own name is said.
        const QStringList vertices = vertexNames(figure, *o);
        const QString named = vertices.isEmpty() ? name : vertices.join(QString());
        // "Triangle" needs three named vertices and hatching. A hatched polygon whose vertices are
        // not named points has an empty list, so it is called "polygone hachuré" even if it has
        // three corners.
        if (o->appearance.hatching || o->appearance.hatchingInverse)
            return (vertices.size() == 3 ? QStringLiteral("triangle hachuré %1") : QStringLiteral("polygone hachuré %1"))
                .arg(named);
        return QStringLiteral("polygone %1").arg(named);
    }
    default: return name;
    }
}

QString spokenPlace(const Figure &figure, int index)
{
    const Object *o = objectAt(figure, index);
    if (!o)
        return {};
    if (const Point *p = std::get_if<Point>(&o->value)) {
        QString place = QStringLiteral("%1 : %2 ; %3").arg(QString::fromStdString(o->name), number(p->x), number(p->y));
        const QString tie = pointTie(figure, *o);
        if (!tie.isEmpty())
            place += QStringLiteral(", ") + tie;
        return place;
    }
    // The length is computed from the two ends in figure units: from (0, 0) to (3, 4) it is 5.
    if (const Segment *s = std::get_if<Segment>(&o->value))
        return QStringLiteral("longueur %1").arg(number(std::hypot(s->b.x - s->a.x, s->b.y - s->a.y)));
    if (const Circle *c = std::get_if<Circle>(&o->value)) {
        const QString radius = number(c->radius);
        // A circle built on named points is told through those names, which mean more to a pupil
        // than numbers. Other constructions fall back to the coordinates of the centre.
        switch (o->definition.construction) {
        case Construction::CircleCentreRadius:
        case Construction::CircleCentrePoint:
            return QStringLiteral("centre %1, rayon %2").arg(inputName(figure, *o, 0), radius);
        case Construction::CircleDiameter:
            return QStringLiteral("diamètre [%1], rayon %2").arg(inputPair(figure, *o, 0), radius);
        default:
            return QStringLiteral("centre %1 ; %2, rayon %3").arg(number(c->centre.x), number(c->centre.y), radius);
        }
    }
    if (const Arc *a = std::get_if<Arc>(&o->value))
        return QStringLiteral("centre %1 ; %2, rayon %3").arg(number(a->centre.x), number(a->centre.y), number(a->radius));
    if (std::holds_alternative<Line>(o->value)) {
        switch (o->definition.construction) {
        case Construction::LineThroughPoints:
            return QStringLiteral("passe par %1 et %2").arg(inputName(figure, *o, 0), inputName(figure, *o, 1));
        case Construction::PerpendicularLine:
            return QStringLiteral("perpendiculaire à %1, passe par %2")
                .arg(lineArgument(figure, *o, 0), inputName(figure, *o, 1));
        case Construction::ParallelLine:
            return QStringLiteral("parallèle à %1, passe par %2").arg(lineArgument(figure, *o, 0), inputName(figure, *o, 1));
        case Construction::PerpendicularBisector:
            return QStringLiteral("médiatrice de [%1]").arg(inputPair(figure, *o, 0));
        // No sentence fits, and the empty place makes lastingDescription() leave this part out.
        default: return {};
        }
    }
    if (const Polygon *poly = std::get_if<Polygon>(&o->value)) {
        const QStringList vertices = vertexNames(figure, *o);
        if (!vertices.isEmpty())
            return QStringLiteral("sommets %1").arg(vertices.join(QStringLiteral(", ")));
        // Without names for all the vertices, only their number can be said.
        return QStringLiteral("%1 sommets").arg(poly->vertices.size());
    }
    return {};
}

namespace {
// "Point C construit", "Droite d1 supprimée": the object's name, then the participle agreed with it.
QString noteOf(const Figure &figure, int index, const char *masculine, const char *feminine)
{
    const Object *o = objectAt(figure, index);
    if (!o)
        return {};
    // Cutting at the first comma turns "point A, rouge" into "point A", so that the participle
    // follows the name directly.
    QString said = spokenName(figure, index).section(QLatin1Char(','), 0, 0); // without its colour
    if (!said.isEmpty())
        said[0] = said[0].toUpper();
    // "Droite" is the only feminine noun spokenName() uses, so the kind Line alone takes the
    // feminine form. The words hold accented letters, hence the conversion from UTF-8.
    return said + QLatin1Char(' ') + QString::fromUtf8(o->kind == Kind::Line ? feminine : masculine);
}
} // namespace

QString builtNote(const Figure &figure, int index) { return noteOf(figure, index, "construit", "construite"); }

QString removedNote(const Figure &figure, int index) { return noteOf(figure, index, "supprimé", "supprimée"); }

namespace {

// The part of the line through `origin` with direction `d` (pixels) inside `box`; empty when none.
QRectF clippedLine(QPointF origin, QPointF d, const QRectF &box)
{
    // The line is the set of origin + t * d, and lo and hi bound the t that are still inside the
    // box. They start so wide that the edges decide the result.
    double lo = -1e12, hi = 1e12;
    // The entries stand for the left, right, top and bottom edges; a point of the line is on the
    // inner side of edge i when t * p[i] <= q[i].
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {origin.x() - box.left(), box.right() - origin.x(), origin.y() - box.top(),
                         box.bottom() - origin.y()};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge: it is either wholly outside it, which ends the
        // search, or the edge sets no bound. The test also avoids a division by zero.
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0)
                return {};
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line enters through this edge as t grows, a positive one that it
        // leaves. With a box from (0, 0) to (100, 50), origin (10, 20) and d = (1, 0), the left
        // edge gives lo = -10 and the right edge hi = 90, so the part runs from (0, 20) to (100,
        // 20).
        if (p[i] < 0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    // The line would leave through one edge before entering through another, so it misses the box.
    if (lo > hi)
        return {};
    // The two ends may come in either order, depending on the direction; normalized() makes the
    // width and height positive.
    return QRectF(origin + lo * d, origin + hi * d).normalized();
}

// Where the object is drawn, in widget pixels.
QRectF drawnRect(const Object &o, const ViewTransform &view, const QRectF &visible)
{
    // A point has no size of its own, so it gets a square of 12 pixels around its centre.
    constexpr double kPointHalf = 6;
    QRectF r;
    if (const Point *p = std::get_if<Point>(&o.value)) {
        const QPointF at = view.toPixel(*p);
        r = QRectF(at.x() - kPointHalf, at.y() - kPointHalf, 2 * kPointHalf, 2 * kPointHalf);
    } else if (const Segment *s = std::get_if<Segment>(&o.value)) {
        // The margin of 2 pixels gives a horizontal or vertical segment a rectangle with some
        // area.
        r = QRectF(view.toPixel(s->a), view.toPixel(s->b)).normalized().adjusted(-2, -2, 2, 2);
    } else if (const Circle *c = std::get_if<Circle>(&o.value)) {
        const QPointF at = view.toPixel(c->centre);
        const double radius = c->radius * view.scale;
        r = QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    } else if (const Arc *a = std::get_if<Arc>(&o.value)) {
        // An arc is given the box of its whole circle, whatever part of it is drawn.
        const QPointF at = view.toPixel(a->centre);
        const double radius = a->radius * view.scale;
        r = QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    } else if (const Line *l = std::get_if<Line>(&o.value)) {
        // Pixel y grows downwards while figure y grows upwards, so the y of the direction changes
        // sign. Being endless, the line is cut to the visible part of the widget.
        r = clippedLine(view.toPixel(l->origin), QPointF(l->direction.x, -l->direction.y), visible)
                .adjusted(-2, -2, 2, 2);
    } else if (const Polygon *poly = std::get_if<Polygon>(&o.value)) {
        for (const Point &v : poly->vertices) {
            const QPointF at = view.toPixel(v);
            // united() ignores a null rectangle, so a vertex without size would not widen the box.
            // The tiny size makes each vertex count.
            r = r.isNull() ? QRectF(at, QSizeF(0.001, 0.001)) : r.united(QRectF(at, QSizeF(0.001, 0.001)));
        }
    }
    return r;
}

// One object of the figure as a screen reader sees it. It stands for the object with its serial,
// whatever its name or place in the figure becomes.
class FigureObjectAccessible : public FigurePartAccessible<GP0Ctl> {
public:
    FigureObjectAccessible(GP0Ctl *figure, long serial) : FigurePartAccessible(figure), serial_(serial) {}

    // From here on isValid() is false and index() gives -1, so the methods below answer with empty
    // values. drop() and the destructor of FigureAccessibility call it just before they delete the
    // interface.
    void markGone() { gone_ = true; }

    bool isValid() const override { return figure_ && !gone_; }

    QString text(QAccessible::Text t) const override
    {
        // The index is looked up by serial on each call and is never kept, because it can change
        // between two calls while the serial does not.
        const int index = this->index();
        if (index < 0)
            return {};
        const Figure &figure = figure_->figure();
        switch (t) {
        case QAccessible::Name: return spoken(spokenName(figure, index));
        case QAccessible::Description: {
            QString said = lastingDescription();
            // Only the focused object carries the report of the move in progress. It is added here
            // and not in lastingDescription(), so that a changed report does not count as a
            // changed place when tellChanges() compares descriptions.
            if (figure_->accessibility().focusSerial() == serial_) {
                const QString report = spoken(figure_->moveReport());
                if (!report.isEmpty())
                    said += (said.isEmpty() ? QString() : QStringLiteral(". ")) + report;
            }
            return said;
        }
        default: return {};
        }
    }
    // Does nothing: the texts are derived from the figure, so a screen reader cannot set them.
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const int index = this->index();
        if (index < 0)
            return {};
        const QRectF visible(figure_->visibleArea());
        const QRectF r = drawnRect(figure_->figure().objects()[static_cast<std::size_t>(index)], figure_->view(),
                                   visible);
        // A degenerate object can lead to coordinates that are infinite or not numbers; these must
        // not reach the conversion to whole pixels.
        if (r.isNull() || !std::isfinite(r.left()) || !std::isfinite(r.top()))
            return {};
        const QRect onWidget = r.toAlignedRect();
        // Only the corner moves to screen coordinates; the size in widget pixels stays as it is.
        return QRect(figure_->mapToGlobal(onWidget.topLeft()), onWidget.size());
    }

    QAccessible::Role role() const override { return QAccessible::Graphic; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const int index = this->index();
        // A screen reader may still hold the interface of an object that has left the figure; the
        // invalid flag tells it so.
        if (index < 0) {
            s.invalid = true;
            return s;
        }
        const Figure &figure = figure_->figure();
        const Object &o = figure.objects()[static_cast<std::size_t>(index)];
        const bool movable = o.kind == Kind::Point && figure.isPupilMovable(index);
        // An object that cannot be moved is still focusable while it holds the focus, so that the
        // focused and focusable states do not contradict each other.
        s.focusable = movable || figure_->accessibility().focusSerial() == serial_;
        s.movable = movable;
        // Both conditions are needed: the focused serial is kept when the widget itself loses the
        // keyboard focus.
        s.focused = figure_->hasFocus() && figure_->accessibility().focusSerial() == serial_;
        s.selectable = movable;
        s.selected = movable && figure_->selectedPoint() == QString::fromStdString(o.name);
        const QRectF visible(figure_->visibleArea());
        const QRectF r = drawnRect(o, figure_->view(), visible);
        // intersects() is false for a rectangle without width or height; half a pixel on each side
        // gives it an area.
        if (!figure_->isVisible() || !visible.intersects(r.adjusted(-0.5, -0.5, 0.5, 0.5)))
            s.offscreen = true;
        return s;
    }

    // The description without the form's live report: the line said once, then the place.
    QString lastingDescription() const
    {
        const int index = this->index();
        if (index < 0)
            return {};
        // The note comes before the place, so that news is heard first. spoken() runs once, at the
        // end, on the joined text.
        QString said = figure_->accessibility().onceNote(serial_);
        const QString place = spokenPlace(figure_->figure(), index);
        if (!place.isEmpty())
            said += (said.isEmpty() ? QString() : QStringLiteral(". ")) + place;
        return spoken(said);
    }

    int index() const
    {
        if (!isValid())
            return -1;
        return figure_->accessibility().indexOf(serial_);
    }
    long serial() const { return serial_; }
    const GP0Ctl *figure() const { return figure_.data(); }

private:
    long serial_;
    bool gone_ = false;
};

// The component itself: a canvas whose children are the objects, then its menu bar.
class FigureAccessible : public QAccessibleWidget {
public:
    explicit FigureAccessible(GP0Ctl *figure) : QAccessibleWidget(figure, QAccessible::Canvas) {}

    // The cast holds because the constructor accepts nothing but a GP0Ctl.
    GP0Ctl *figure() const { return static_cast<GP0Ctl *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString said = QAccessibleWidget::text(t);
        // The news is there only while announce() sends its event, so a reader hears it if it
        // reads the description in answer to that event. At other times the widget's own
        // description is returned.
        if (t == QAccessible::Description && !figure()->accessibility().figureNews().isEmpty())
            return spoken(figure()->accessibility().figureNews()) + QStringLiteral(". ") + said;
        return said;
    }

    int childCount() const override
    {
        // The exposed objects take the first child numbers and the widget's ordinary children the
        // numbers after them. child() and indexOfChild() must keep to the same order.
        return static_cast<int>(figure()->accessibility().exposedSerials().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const std::vector<long> serials = figure()->accessibility().exposedSerials();
        if (static_cast<std::size_t>(index) < serials.size())
            return figure()->accessibility().child(serials[static_cast<std::size_t>(index)]);
        // The number is shifted back for Qt: with 5 exposed objects, child 6 is the widget's own
        // child 1.
        return QAccessibleWidget::child(index - static_cast<int>(serials.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<long> serials = figure()->accessibility().exposedSerials();
        if (auto *object = dynamic_cast<const FigureObjectAccessible *>(child)) {
            // An object of another figure is refused before its serial is searched, since a serial
            // is looked up among the objects of this figure only.
            if (object->figure() != figure())
                return -1;
            const auto at = std::find(serials.begin(), serials.end(), object->serial());
            return at == serials.end() ? -1 : static_cast<int>(at - serials.begin());
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        // The reverse of the shift in child(); -1 has to pass unshifted, or an unknown child would
        // seem to be one of the objects.
        return i < 0 ? -1 : i + static_cast<int>(serials.size());
    }
    QAccessibleInterface *focusChild() const override
    {
        FigureAccessibility &access = figure()->accessibility();
        // The focused object is reported only if it still exists, is exposed and the widget has
        // the keyboard focus. Otherwise Qt looks for the focus among the ordinary children.
        if (figure()->hasFocus() && access.indexOf(access.focusSerial()) >= 0) {
            const std::vector<long> serials = access.exposedSerials();
            if (std::find(serials.begin(), serials.end(), access.focusSerial()) != serials.end())
                return access.child(access.focusSerial());
        }
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The position arrives in screen pixels, while hit testing works in widget pixels.
        const QPoint local = figure()->mapFromGlobal(QPoint(x, y));
        if (figure()->visibleArea().contains(local)) {
            const Figure &f = figure()->figure();
            const std::vector<int> exposed = exposedObjects(f);
            // The leading :: picks the global function of the hit testing, not the objectAt() of
            // this namespace, which takes an index. The filter lets through exposed objects only,
            // so a hidden one cannot cover what the pupil sees.
            const int hit = ::objectAt(f, figure()->view(), QPointF(local), 8, [&](const Object &o) {
                const int i = f.find(o.name);
                return std::find(exposed.begin(), exposed.end(), i) != exposed.end();
            });
            if (hit >= 0)
                return figure()->accessibility().child(f.objects()[static_cast<std::size_t>(hit)].serial);
        }
        // Nothing of the figure was hit, so the position may belong to an ordinary child widget
        // such as the menu bar.
        return QAccessibleWidget::childAt(x, y);
    }
};

} // namespace

void install()
{
    installComponentInterface<GP0Ctl, FigureAccessible>();
}

} // namespace figure_accessibility

// --- FigureAccessibility -----------------------------------------------------------------------

using figure_accessibility::FigureObjectAccessible;

namespace {
// One seam serves all the figures of the program. As a static inside a function it is built at its
// first use, whatever the order in which other globals are set up.
FigureAccessibility::EventSeam &eventSeam()
{
    static FigureAccessibility::EventSeam seam;
    return seam;
}

// Qt hands an event to the screen reader's bridge only while one listens; the seam sees it always.
void tell(QAccessibleEvent *event)
{
    // The seam is called before Qt. The events built in this code live on the stack of the sender,
    // so a seam must not keep the pointer after it returns.
    if (eventSeam())
        eventSeam()(event);
    QAccessible::updateAccessibility(event);
}
} // namespace

// An empty function removes the seam, since tell() and anyoneListens() test it as a condition.
void FigureAccessibility::setEventSeam(EventSeam seam) { eventSeam() = std::move(seam); }

void FigureAccessibility::send(QAccessibleEvent *event) { tell(event); }

bool FigureAccessibility::anyoneListens() { return QAccessible::isActive() || eventSeam(); }

FigureAccessibility::FigureAccessibility(GP0Ctl *figure) : figure_(figure)
{
    // the key repeats every 30 to 50 ms: a pause four times as long means the pupil stopped
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    // The timer is a member, so it cannot fire after this object is gone. The flag is tested
    // because the steps may have been told in another way in the meantime.
    QObject::connect(&settle_, &QTimer::timeout, [this] {
        if (stepsUntold_)
            tellChanges(true);
    });
}

FigureAccessibility::~FigureAccessibility()
{
    // Qt's cache owns the interfaces, so they are deleted through their ids. No destroyed event is
    // sent here, unlike in drop(): the whole figure is going away.
    for (const auto &[serial, id] : children_) {
        if (auto *face = dynamic_cast<FigureObjectAccessible *>(QAccessible::accessibleInterface(id)))
            face->markGone();
        QAccessible::deleteAccessibleInterface(id);
    }
}

std::vector<long> FigureAccessibility::exposedSerials() const
{
    std::vector<long> serials;
    const Figure &figure = figure_->figure();
    for (int i : figure_accessibility::exposedObjects(figure))
        serials.push_back(figure.objects()[static_cast<std::size_t>(i)].serial);
    return serials;
}

int FigureAccessibility::indexOf(long serial) const
{
    // -1 stands for "no object" in focusSerial_ and noteSerial_, and so needs no search.
    if (serial < 0)
        return -1;
    const auto &objects = figure_->figure().objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].serial == serial)
            return static_cast<int>(i);
    return -1;
}

std::string FigureAccessibility::focusName() const
{
    // The name is read from the figure each time, so it stays right after the focused object has
    // been renamed.
    const int index = indexOf(focusSerial_);
    return index < 0 ? std::string() : figure_->figure().objects()[static_cast<std::size_t>(index)].name;
}

QAccessibleInterface *FigureAccessibility::child(long serial)
{
    // An interface is made at its first request and reused afterwards, so a screen reader keeps
    // meeting the same one for the same object. If Qt no longer knows the stored id, a new
    // interface is made and its id replaces the old one.
    const auto at = children_.find(serial);
    if (at != children_.end())
        if (QAccessibleInterface *face = QAccessible::accessibleInterface(at->second))
            return face;
    auto *face = new FigureObjectAccessible(figure_, serial);
    // Registering hands the ownership to Qt; only the id is kept here, and drop() or the
    // destructor deletes the interface by it.
    children_[serial] = QAccessible::registerAccessibleInterface(face);
    return face;
}

void FigureAccessibility::drop(long serial)
{
    const auto at = children_.find(serial);
    if (at == children_.end())
        return;
    // The id is copied before the erase makes the iterator unusable. The order after that matters:
    // the destroyed event needs an interface that is still registered, so marking and deleting
    // come last.
    const QAccessible::Id id = at->second;
    children_.erase(at);
    if (auto *face = dynamic_cast<FigureObjectAccessible *>(QAccessible::accessibleInterface(id))) {
        QAccessibleEvent gone(face, QAccessible::ObjectDestroyed);
        tell(&gone);
        face->markGone();
    }
    QAccessible::deleteAccessibleInterface(id);
}

void FigureAccessibility::sync(bool quiet)
{
    // Compares the objects exposed now with those last told, kept in told_ and toldNames_ under
    // the same positions. Vanished objects are told first, then new and renamed ones, and changed
    // descriptions last. A quiet call, made during a move, still tells which objects came and went
    // but holds back new names and descriptions.
    const std::vector<long> now = exposedSerials();
    std::vector<QString> names;
    names.reserve(now.size());
    for (long serial : now)
        names.push_back(child(serial)->text(QAccessible::Name));
    for (long serial : told_)
        if (std::find(now.begin(), now.end(), serial) == now.end()) {
            // The stored description goes too, so an object that comes back later counts as new.
            drop(serial);
            toldDescriptions_.erase(serial);
        }
    // The first call only records what is there: sending a created event for every object of a
    // figure just opened would flood the screen reader.
    for (std::size_t k = 0; k < now.size() && !firstSync_; ++k) {
        const auto before = std::find(told_.begin(), told_.end(), now[k]);
        if (before == told_.end()) {
            QAccessibleEvent came(child(now[k]), QAccessible::ObjectCreated);
            tell(&came);
        } else if (toldNames_[static_cast<std::size_t>(before - told_.begin())] != names[k]) {
            if (quiet) { // told when the move ends: the name the reader knows is kept until then
                // Because the old name is stored again, the next call that is not quiet still sees
                // a difference and sends the event. If the name is back to the old one by then,
                // nothing is told.
                names[k] = toldNames_[static_cast<std::size_t>(before - told_.begin())];
                continue;
            }
            QAccessibleEvent renamed(child(now[k]), QAccessible::NameChanged);
            tell(&renamed);
        }
    }
    // Both lists are replaced together, since the position found in told_ is used to read
    // toldNames_.
    told_ = now;
    toldNames_ = std::move(names);
    firstSync_ = false;
    // The focus and the note must not stay on an object the pupil can no longer reach. News in
    // heldNews_ is not touched.
    if (focusSerial_ >= 0 && std::find(now.begin(), now.end(), focusSerial_) == now.end())
        focusSerial_ = -1;
    if (noteSerial_ >= 0 && std::find(now.begin(), now.end(), noteSerial_) == now.end())
        clearNote();
    if (!quiet)
        tellChanges();
}

QString FigureAccessibility::lastingDescription(long serial)
{
    auto *face = dynamic_cast<FigureObjectAccessible *>(child(serial));
    // The cast fails only if the interface is not one of the figure's objects; the description is
    // then empty.
    return face ? face->lastingDescription() : QString();
}

void FigureAccessibility::tellDescription(long serial)
{
    // What is about to be told is stored before the event goes out, so the next tellChanges() does
    // not tell it a second time. The live report of a move is not part of it.
    toldDescriptions_[serial] = lastingDescription(serial);
    QAccessibleEvent changed(child(serial), QAccessible::DescriptionChanged);
    tell(&changed);
}

void FigureAccessibility::tellChanges(bool moved)
{
    // This call tells everything the timer was waiting to tell, so the timer and its flag are
    // cleared first.
    settle_.stop();
    stepsUntold_ = false;
    // news waiting for the end of a move is told with the focused object's new place, in one
    // change (a reader that reads the description when the event comes would hear it twice)
    const bool withNews = !heldNews_.isEmpty() && !focusing_ && focusSerial_ >= 0 && figure_->hasFocus();
    bool focusedChanged = false;
    // Each exposed object is compared with the description last told for it. Moving A, for
    // example, also changes the length of [AB] and the place of its midpoint, and each of these
    // gets its own event.
    for (long serial : exposedSerials()) {
        const QString now = lastingDescription(serial);
        const auto before = toldDescriptions_.find(serial);
        if (before == toldDescriptions_.end()) { // a new object: its creation told it
            toldDescriptions_[serial] = now;
            continue;
        }
        if (before->second == now)
            continue;
        if (serial == focusSerial_) { // told last, so that it is what is heard
            focusedChanged = true;
            continue;
        }
        tellDescription(serial);
    }
    // The event that carries the news also carries the focused object's new place, so it replaces
    // the plain description event. With moved set, the focused object is told even if its place is
    // unchanged, since its report may be new.
    if (withNews)
        tellHeldNews();
    else if (focusSerial_ >= 0 && (focusedChanged || (moved && indexOf(focusSerial_) >= 0)) &&
             toldDescriptions_.count(focusSerial_))
        tellDescription(focusSerial_);
    // After the first branch the list is already empty, so the news is not told twice.
    if (!focusing_ && !heldNews_.isEmpty()) // no focused object: the figure tells it
        tellHeldNews();
}

void FigureAccessibility::focus(const std::string &name)
{
    // An empty or unknown name means that no object has the focus.
    const int index = name.empty() ? -1 : figure_->figure().find(name);
    const long serial = index < 0 ? -1 : figure_->figure().objects()[static_cast<std::size_t>(index)].serial;
    const long before = focusSerial_;
    // A note survives only if it belongs to the object receiving the focus and has not been told
    // yet. This is why setOnceNote() has to be called before focus() for the note to be heard.
    if (serial != noteSerial_ || noteTold_)
        clearNote();
    focusSerial_ = serial;
    // the object left keeps no live report: a screen reader learns its lasting description again
    if (before >= 0 && before != serial && figure_->moveReport().size() && toldDescriptions_.count(before) &&
        indexOf(before) >= 0)
        tellDescription(before);
    // While the flag is set, tellChanges() leaves heldNews_ as it is, and focus() does not tell it
    // afterwards: it waits for a later call.
    focusing_ = true; // news waits until the focus is told
    tellChanges();
    focusing_ = false;
    // Without the keyboard focus the object is only remembered; no focus event is sent for it.
    if (serial < 0 || !figure_->hasFocus())
        return;
    const std::vector<long> now = exposedSerials();
    if (std::find(now.begin(), now.end(), serial) == now.end())
        return;
    // Read before the note's flags change below. The note is then told in a description change of
    // its own, after the focus event, so that the name of the object is heard first.
    const bool news = serial == noteSerial_ && !noteTold_ && !note_.isEmpty();
    noteShown_ = false;
    // The focus event makes a reader read the description, so it counts as told from here on.
    toldDescriptions_[serial] = lastingDescription(serial);
    QAccessibleEvent focused(child(serial), QAccessible::Focus);
    ++focusTells_;
    tell(&focused);
    if (news) {
        noteShown_ = true;
        noteTold_ = true;
        tellDescription(serial);
    }
}

void FigureAccessibility::stepped(bool repeating)
{
    clearNote(); // a move: what was built is said
    // Only news told from this step on may set it again; moveEnded() uses it to decide whether the
    // note stays.
    newsThisStep_ = false;
    // X may send a held key's repeats as presses and releases without the repeat flag: a step
    // within a second of the last one is a repeat as well
    const bool soon = lastStep_.isValid() && lastStep_.elapsed() < kRepeatWindowMs;
    // Restarted at each step, after the elapsed time was read, so the window runs from the
    // previous step and not from the first. With a window of one second, steps at 0, 0.8 and 1.6 s
    // make the last two repeats.
    lastStep_.start();
    if (repeating || soon) {
        stepsUntold_ = true;
        // Starting a running timer begins its wait again, so it fires only once the steps have
        // stopped coming. Until then the screen reader is not interrupted at each repeat.
        settle_.start();
        return;
    }
    // A single step is told at once, and with moved set, so the focused point is heard even when
    // it could not go further.
    tellChanges(true);
}

void FigureAccessibility::moveEnded(bool byPointer)
{
    // news the last key step told stays until the next event: the key's release is not one
    if (byPointer || !newsThisStep_)
        clearNote();
    // The end of a drag tells the focused object in any case. After a key, the step has already
    // told it, so only what has changed since is told.
    if (byPointer)
        tellChanges(true);
    else if (!stepsUntold_) // the steps of a repeating key are told when the repeat has stopped
        tellChanges(false);
}

void FigureAccessibility::forgetToldNote()
{
    // A note that has not been told yet is kept, so the pupil does not lose it.
    if (!noteTold_)
        return;
    clearNote();
    // Without the note the description may differ from the one last told, so the screen reader is
    // given the new one.
    tellChanges();
}

void FigureAccessibility::clearNote()
{
    // Resets the note and its flags together. heldNews_ stays, because news waiting for the end of
    // a move must survive the clearing done at each step.
    noteSerial_ = -1;
    note_.clear();
    noteTold_ = false;
    noteShown_ = false;
}

void FigureAccessibility::dropNote()
{
    // Unlike clearNote(), this also forgets the waiting news, which will then never be told.
    clearNote();
    heldNews_.clear();
}

void FigureAccessibility::holdNews(const QString &news)
{
    // Several pieces of news may gather here during a move; tellHeldNews() says them together, in
    // the order they came.
    if (!news.isEmpty())
        heldNews_ << news;
}

void FigureAccessibility::tellHeldNews()
{
    // The list is emptied before the event goes out, so a call made from inside that event finds
    // nothing left to repeat. The pieces are joined with a space into one announcement.
    if (!heldNews_.isEmpty())
        announce(std::exchange(heldNews_, {}).join(QLatin1Char(' ')));
}

void FigureAccessibility::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    const std::vector<long> now = exposedSerials();
    // News is heard best on the object that has the focus. If there is none, or the figure lacks
    // the keyboard focus, the figure itself tells it.
    if (focusSerial_ >= 0 && figure_->hasFocus() && std::find(now.begin(), now.end(), focusSerial_) != now.end()) {
        clearNote();
        // The note is complete before tellDescription() runs, because the description is built
        // from these fields. Marking it as told lets forgetToldNote() remove it later, and
        // newsThisStep_ keeps it through the release of the key.
        noteSerial_ = focusSerial_;
        note_ = news;
        noteShown_ = true;
        noteTold_ = true;
        newsThisStep_ = true;
        tellDescription(focusSerial_);
        return;
    }
    figureNews_ = news;
    // The text is set before the event and cleared right after it, so a listener has to read the
    // description while the event is being handled.
    QAccessibleEvent told(figure_, QAccessible::DescriptionChanged);
    tell(&told);
    figureNews_.clear(); // said once: the next reading is the figure's lasting description
}

void FigureAccessibility::setOnceNote(const std::string &name, const QString &note)
{
    // Clearing first also resets the told flag, so the new note counts as unheard. Nothing is sent
    // here; focus() on the same object tells it.
    clearNote();
    const int index = figure_->figure().find(name);
    noteSerial_ = index < 0 ? -1 : figure_->figure().objects()[static_cast<std::size_t>(index)].serial;
    // An unknown name stores no text either, so that a note never exists without its object.
    note_ = index < 0 ? QString() : note;
}
