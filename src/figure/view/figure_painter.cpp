// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_painter.h"

#include "view_clipping.h"

#include <QFont>
#include <QHash>
#include <QPainterPathStroker>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <variant>

using namespace pytha::figure;

namespace {

constexpr double kLineWidth = 1.8;
// How far a drawn chord of a circle may stray from the circle, in pixels.
constexpr double kChordTolerance = 0.1;

const QColor kDefaultColour(38, 44, 58);
const QColor kBackground(255, 255, 255);
const QColor kGridColour(214, 221, 232);
const QColor kSelectionColour(255, 136, 0);

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

double markRadius(Mark mark)
{
    switch (mark) {
    case Mark::Thin: return 2.3;
    case Mark::Thick: return 4.4;
    case Mark::None: return 0;
    case Mark::Default: break;
    }
    return 3.3;
}

QPen linePen(const QColor &colour, bool dashed, double width = kLineWidth)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({4.0, 3.0}); // in units of the pen's width
    }
    return pen;
}

// The part of the plane that `pixels` shows.
WorldRect worldRectOf(const ViewTransform &view, const QRectF &pixels)
{
    const Point a = view.toWorld(pixels.bottomLeft());
    const Point b = view.toWorld(pixels.topRight());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The centres (pixels) of the point marks the figure draws, which are painted after every line:
// a line's round end under one of them need not be drawn.
class Marks {
public:
    void add(QPointF centre) { centres_.push_back(centre); }
    void sort()
    {
        std::sort(centres_.begin(), centres_.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    }
    bool covers(QPointF p) const
    {
        constexpr double kNear = 0.01; // pixels: the end is the point itself
        auto it = std::lower_bound(centres_.begin(), centres_.end(), p.x() - kNear,
                                   [](QPointF c, double x) { return c.x() < x; });
        for (; it != centres_.end() && it->x() <= p.x() + kNear; ++it)
            if (std::fabs(it->y() - p.y()) <= kNear)
                return true;
        return false;
    }

private:
    std::vector<QPointF> centres_;
};

// What a figure's lines are drawn with: the pixels of straight pieces, the dash pattern's offset
// at the first piece (so that a line cut by the view keeps its dashes where they were), and the
// ends that get a round cap.
struct Strokes {
    QVarLengthArray<QLineF, 16> lines;
    QVarLengthArray<QPointF, 16> ends;
    double dashOffset = 0; // in pixels along the first line
};

// Strokes the lines in one call, the dash pattern running on from one line to the next, with a
// flat-capped pen, and puts a disc of the pen's width on each end of a solid stroke that no point
// mark covers: the picture of a round-capped, round-joined pen. QPainter's raster engine draws flat- or square-capped straight
// lines on its fast scan-line path, where a round-capped pen, a polygon's outline or an ellipse go
// through its general path stroker: about seven times the work on the course's large squares.
void stroke(QPainter &painter, const Strokes &strokes, const QPen &pen, const Marks &marks)
{
    if (strokes.lines.isEmpty())
        return;
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    const bool dashed = pen.style() != Qt::SolidLine;
    if (dashed) {
        double pattern = 0;
        for (double d : pen.dashPattern())
            pattern += d;
        if (pattern > 0)
            flat.setDashOffset(std::fmod(strokes.dashOffset / pen.widthF(), pattern));
    }
    painter.setPen(flat);
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(strokes.lines.constData(), static_cast<int>(strokes.lines.size()));
    if (dashed || strokes.ends.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    const double r = pen.widthF() / 2;
    for (const QPointF &p : strokes.ends)
        if (!marks.covers(p))
            painter.drawEllipse(p, r, r);
    painter.setBrush(Qt::NoBrush);
}

// The visible part of the segment [ab] (units) as a piece of `strokes`; its own ends get round caps.
void addSegment(Strokes &strokes, Point a, Point b, const ViewTransform &view, const WorldRect &clip)
{
    const auto t = clipParameters(a, {b.x - a.x, b.y - a.y}, clip, 0, 1);
    if (!t)
        return;
    const auto at = [&](double s) { return s == 0 ? a : s == 1 ? b : Point{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)}; };
    const QPointF p = view.toPixel(at(t->first)), q = view.toPixel(at(t->second));
    if (strokes.lines.isEmpty())
        strokes.dashOffset = t->first * std::hypot(b.x - a.x, b.y - a.y) * view.scale;
    strokes.lines.append(QLineF(p, q));
    if (t->first == 0)
        strokes.ends.append(p);
    if (t->second == 1)
        strokes.ends.append(q);
}

// The visible arcs of a circle (units, angles in radians) as chords of `strokes`, each close to
// the circle within kChordTolerance pixels.
void addArcs(Strokes &strokes, Point centre, double radius, double from, double sweep, const ViewTransform &view,
             const WorldRect &clip, bool roundEnds)
{
    const double pixels = radius * view.scale; // may be infinite for a finite radius: a straight chord then
    if (!(pixels > 0) || !std::isfinite(radius))
        return;
    // A circle a million times larger than the view is straight there to well within the tolerance
    // (the view's diagonal d is off its chord by d^2 / 8r, a ten-thousandth of a pixel), and angles
    // could soon not tell its points apart: it is drawn as its chords.
    const double diagonal = std::hypot(clip.right - clip.left, clip.top - clip.bottom);
    if (!std::isfinite(pixels) || radius > 1e6 * diagonal) {
        // An end of a piece inside the view, not on its border, is an end of the arc.
        const double margin = 1e-9 * diagonal;
        auto isArcEnd = [&](Point p) {
            return p.x > clip.left + margin && p.x < clip.right - margin && p.y > clip.bottom + margin &&
                   p.y < clip.top - margin;
        };
        for (const auto &[a, b] : visibleChords(centre, radius, clip, from, sweep)) {
            strokes.lines.append(QLineF(view.toPixel(a), view.toPixel(b)));
            for (const Point &end : {a, b})
                if (roundEnds && isArcEnd(end))
                    strokes.ends.append(view.toPixel(end));
        }
        return;
    }
    // A chord of angle 2 sqrt(2 e / r) lies within e of a circle of radius r.
    const double step = std::min(std::numbers::pi / 12, 2 * std::sqrt(2 * kChordTolerance / pixels));
    bool first = true;
    for (const auto &arc : visibleArcs(centre, radius, clip, from, sweep)) {
        const double a = arc.first, b = arc.second;
        const int n = static_cast<int>(std::clamp(std::ceil((b - a) / step), 1.0, 8192.0));
        auto at = [&](int i) {
            const double angle = i == n ? b : a + (b - a) * i / n;
            return view.toPixel({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        };
        if (first && strokes.lines.isEmpty())
            strokes.dashOffset = (a - from) * pixels;
        first = false;
        QPointF previous = at(0);
        if (roundEnds && a == from)
            strokes.ends.append(previous);
        for (int i = 1; i <= n; ++i) {
            const QPointF next = at(i);
            strokes.lines.append(QLineF(previous, next));
            previous = next;
        }
        if (roundEnds && b == from + sweep)
            strokes.ends.append(previous);
    }
}

// Parallel diagonal lines across `polygon`, `/` or (inverse) `\`, clipped to it.
void hatch(QPainter &painter, const QPolygonF &polygon, const QColor &colour, bool inverse, double k)
{
    const QRectF box = polygon.boundingRect();
    QPainterPath clip;
    clip.addPolygon(polygon);
    clip.closeSubpath();
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(QPen(colour, 1.1 * k));
    const double spacing = 7.0 * k;
    const double span = box.width() + box.height();
    for (double s = 0; s <= span; s += spacing) {
        if (!inverse) // rising to the right
            painter.drawLine(QPointF(box.left() + s - box.height(), box.bottom()), QPointF(box.left() + s, box.top()));
        else
            painter.drawLine(QPointF(box.left() + s - box.height(), box.top()), QPointF(box.left() + s, box.bottom()));
    }
    painter.restore();
}

QColor objectColour(const Appearance &a) { return a.colour == Colour::Default ? kDefaultColour : colourOf(a.colour); }

bool drawable(const Object &o)
{
    return !o.appearance.hidden && !o.internal && o.origin != Origin::Component && isDefined(o.value);
}

void drawGrid(QPainter &painter, const ViewTransform &view, const QRectF &area, const FrameSettings &frame, double k)
{
    const QRectF world = view.worldRect(area);
    double step = 1;
    while (step * view.scale < 6 * k)
        step *= 5;
    // Each line a column or row of whole pixels filled at once: QPainter fills pixels much faster
    // than it strokes a pen along them.
    const double width = std::max(1.0, std::round(k));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Counted lines: far from the origin a coordinate may be too large to move by one step.
    const double firstX = std::ceil(world.left() / step) * step, firstY = std::ceil(world.top() / step) * step;
    for (int n = 0; n < 4096 && firstX + n * step <= world.right(); ++n) {
        const double px = std::floor(view.toPixel({firstX + n * step, 0}).x());
        painter.fillRect(QRectF(px, area.top(), width, area.height()), kGridColour);
    }
    for (int n = 0; n < 4096 && firstY + n * step <= world.bottom(); ++n) {
        const double py = std::floor(view.toPixel({0, firstY + n * step}).y());
        painter.fillRect(QRectF(area.left(), py, area.width(), width), kGridColour);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    (void)frame;
}

void drawAxes(QPainter &painter, const ViewTransform &view, const QRectF &area, const FrameSettings &frame, double k)
{
    const QColor colour = frame.colour == Colour::Default ? kDefaultColour : colourOf(frame.colour);
    painter.setPen(QPen(colour, 1.2 * k));
    const QRectF near = area.adjusted(-8 * k, -8 * k, 8 * k, 8 * k); // what can show on the view
    const QPointF o = view.toPixel({0, 0});
    if (o.y() >= near.top() && o.y() <= near.bottom())
        painter.drawLine(QPointF(area.left(), o.y()), QPointF(area.right(), o.y()));
    if (o.x() >= near.left() && o.x() <= near.right())
        painter.drawLine(QPointF(o.x(), area.top()), QPointF(o.x(), area.bottom()));
    const QPointF i = view.toPixel({1, 0}), j = view.toPixel({0, 1});
    if (near.contains(i))
        painter.drawLine(i + QPointF(0, -4 * k), i + QPointF(0, 4 * k));
    if (near.contains(j))
        painter.drawLine(j + QPointF(-4 * k, 0), j + QPointF(4 * k, 0));
}

void drawLineLike(QPainter &painter, const Object &o, const ViewTransform &view, const WorldRect &clip,
                  const Marks &marks, double k)
{
    const QColor colour = objectColour(o.appearance);
    const QPen pen = linePen(colour, o.appearance.dashed, kLineWidth * k);
    Strokes strokes;
    if (const Segment *s = std::get_if<Segment>(&o.value)) {
        addSegment(strokes, s->a, s->b, view, clip);
    } else if (const Line *l = std::get_if<Line>(&o.value)) {
        const Point d = l->direction;
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        if (const auto t = (d.x == 0 && d.y == 0) ? std::nullopt : clipParameters(l->origin, d, clip, -kInfinity, kInfinity)) {
            const auto at = [&](double s) { return view.toPixel({l->origin.x + s * d.x, l->origin.y + s * d.y}); };
            strokes.lines.append(QLineF(at(t->first), at(t->second)));
            strokes.dashOffset = t->first * std::hypot(d.x, d.y) * view.scale;
        }
    } else if (const Circle *c = std::get_if<Circle>(&o.value)) {
        addArcs(strokes, c->centre, c->radius, 0, 2 * std::numbers::pi, view, clip, false);
    } else if (const Arc *a = std::get_if<Arc>(&o.value)) {
        addArcs(strokes, a->centre, a->radius, a->start, a->sweep, view, clip, true);
    }
    stroke(painter, strokes, pen, marks);
}

void drawPolygon(QPainter &painter, const Object &o, const Polygon &poly, const ViewTransform &view,
                 const WorldRect &clip, const Marks &marks, double k)
{
    if (poly.vertices.size() < 2)
        return;
    // The surface: the polygon cut to the view (it fills the same inside the view).
    QPolygonF pixels;
    const std::vector<Point> inside = clipPolygon(poly.vertices, clip);
    pixels.reserve(static_cast<int>(inside.size()));
    for (const Point &v : inside)
        pixels << view.toPixel(v);
    const Appearance &a = o.appearance;
    const QColor colour = objectColour(a);
    if (pixels.size() >= 3) {
        // The surface is filled without antialiasing (much faster on large polygons); the antialiased
        // outline drawn over its edge keeps the border smooth.
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (a.fill == Fill::OwnColour) {
            // The colour lightened towards white, opaque: it reads as the translucent tint of the
            // border's colour and paints much faster than blending over a large surface.
            constexpr double tint = 0.48;
            const QColor fill(static_cast<int>(255 - tint * (255 - colour.red())),
                              static_cast<int>(255 - tint * (255 - colour.green())),
                              static_cast<int>(255 - tint * (255 - colour.blue())));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawPolygon(pixels);
        } else if (a.fill == Fill::Background) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kBackground);
            painter.drawPolygon(pixels);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (a.hatching || a.hatchingInverse)
            hatch(painter, pixels, colour, a.hatchingInverse, k);
    }
    // The outline: each side cut to the view by itself, so the cut adds no side of its own.
    Strokes strokes;
    const std::size_t n = poly.vertices.size();
    for (std::size_t i = 0; i < n; ++i)
        addSegment(strokes, poly.vertices[i], poly.vertices[(i + 1) % n], view, clip);
    stroke(painter, strokes, linePen(colour, a.dashed, 1.6 * k), marks);
}

QFont nameFont(const QRectF &area, double k)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::clamp(static_cast<int>(std::min(area.width(), area.height()) / 45),
                                  static_cast<int>(std::lround(13 * k)), static_cast<int>(std::lround(20 * k))));
    return font;
}

// The outline of a name and its white halo, at the origin of its baseline: built once per name
// and font size (glyph outlines and strokes are the dearest part of a frame), then only moved.
struct NameShape {
    QPainterPath text;
    QPainterPath halo;
    double width = 0;
};

const NameShape &nameShape(const QString &name, const QFont &font, double haloWidth)
{
    static QHash<QString, NameShape> cache;
    const QString key = QString::number(font.pixelSize()) + QLatin1Char(' ') + QString::number(haloWidth) + QLatin1Char(' ') + name;
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 2000)
            cache.clear();
        NameShape shape;
        shape.text.addText(QPointF(0, 0), font, name);
        QPainterPathStroker stroker;
        stroker.setWidth(haloWidth);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        shape.halo = stroker.createStroke(shape.text).united(shape.text);
        shape.width = QFontMetricsF(font).horizontalAdvance(name);
        it = cache.insert(key, shape);
    }
    return *it;
}

// Where a point's name starts: the left end of its baseline, by the point's name placement.
QPointF nameOrigin(const Object &o, QPointF at, double width, const QFontMetricsF &metrics, double k)
{
    const double ascent = metrics.ascent() * 0.78; // capitals
    const double gap = (std::max(markRadius(o.appearance.mark), 2.0) + 3.0) * k;
    const Appearance &a = o.appearance;
    double x = at.x() + gap;                  // default: above right
    double baseline = at.y() - gap;
    if (a.nameAbove && !a.nameLeft && !a.nameRight)
        x = at.x() - width / 2;
    if (a.nameLeft)
        x = at.x() - gap - width;
    if (a.nameRight)
        x = at.x() + gap;
    if ((a.nameLeft || a.nameRight) && !a.nameAbove)
        baseline = at.y() + ascent / 2;
    if (a.nameAbove)
        baseline = at.y() - gap;
    return {x, baseline};
}

void drawName(QPainter &painter, const Object &o, QPointF at, const QFontMetricsF &metrics, const QColor &colour,
              double k)
{
    const QString name = QString::fromStdString(o.name);
    const NameShape &shape = nameShape(name, painter.font(), 3.0 * k);
    painter.save();
    painter.translate(nameOrigin(o, at, shape.width, metrics, k));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawPath(shape.halo);
    painter.setBrush(colour);
    painter.drawPath(shape.text);
    painter.restore();
}

} // namespace

QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Red: return {218, 0, 0};
    case Colour::Green: return {0, 150, 40};
    case Colour::Blue: return {0, 70, 220};
    case Colour::Yellow: return {242, 196, 0};
    case Colour::Sky: return {0, 166, 237};
    case Colour::Pink: return {236, 64, 160};
    case Colour::Black: return {0, 0, 0};
    case Colour::Default: break;
    }
    return kDefaultColour;
}

PointFootprint pointFootprint(const Object &o, QPointF at, const QRectF &area, double scale)
{
    const double k = scale > 0 ? scale : 1.0;
    PointFootprint footprint;
    const double r = std::max(markRadius(o.appearance.mark) * k, 1.0);
    footprint.mark = QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r);
    if (o.appearance.nameHidden || o.name.empty())
        return footprint;
    const QFont font = nameFont(area, k);
    const NameShape &shape = nameShape(QString::fromStdString(o.name), font, 3.0 * k);
    footprint.name = shape.halo.boundingRect().translated(nameOrigin(o, at, shape.width, QFontMetricsF(font), k));
    return footprint;
}

void paintFigure(QPainter &painter, const Figure &figure, const ViewTransform &view, const QRectF &area,
                 const PaintHighlights &highlights, double scale)
{
    const double k = scale > 0 ? scale : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, kBackground);
    painter.setClipRect(area, Qt::IntersectClip);

    const FrameSettings &frame = figure.frame();
    if (frame.grid)
        drawGrid(painter, view, area, frame, k);
    if (frame.axesDrawn)
        drawAxes(painter, view, area, frame, k);

    const QRectF clipArea = area.adjusted(-4 * k, -4 * k, 4 * k, 4 * k);
    const WorldRect clip = worldRectOf(view, clipArea);
    const ObjectList &objects = figure.objects();
    Marks marks;
    for (const Object &o : objects) {
        const Point *p = std::get_if<Point>(&o.value);
        if (p && drawable(o) && o.kind == Kind::Point && markRadius(o.appearance.mark) > 0)
            marks.add(view.toPixel(*p));
    }
    marks.sort();
    // Surfaces and lines in definition order, so that a polygon filled with the background hides
    // what was drawn before it; then the points and their names above everything.
    for (const Object &o : objects) {
        if (!drawable(o) || o.kind == Kind::Point)
            continue;
        if (const Polygon *poly = std::get_if<Polygon>(&o.value))
            drawPolygon(painter, o, *poly, view, clip, marks, k);
        else if (o.kind == Kind::Segment || o.kind == Kind::Line || o.kind == Kind::Circle || o.kind == Kind::Arc)
            drawLineLike(painter, o, view, clip, marks, k);
    }

    for (const Object &o : objects) {
        if (!drawable(o) || o.kind != Kind::Point)
            continue;
        const Point *p = std::get_if<Point>(&o.value);
        if (!p)
            continue;
        const QPointF at = view.toPixel(*p);
        if (!finite(at) || !clipArea.contains(at))
            continue;
        const QString name = QString::fromStdString(o.name);
        const QColor colour = objectColour(o.appearance);
        const double r = markRadius(o.appearance.mark) * k;
        if (name == highlights.hovered) {
            QColor halo = kSelectionColour;
            halo.setAlpha(70);
            painter.setPen(Qt::NoPen);
            painter.setBrush(halo);
            painter.drawEllipse(at, r + 6 * k, r + 6 * k);
        }
        if (r > 0) {
            // The mark and its darker rim (a pen of width k on the circle of radius r) as two
            // filled discs: QPainter fills a disc much faster than it strokes a pen wider than
            // one pixel round a circle.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour.darker(130));
            painter.drawEllipse(at, r + 0.5 * k, r + 0.5 * k);
            painter.setBrush(colour);
            painter.drawEllipse(at, r - 0.5 * k, r - 0.5 * k);
        }
        if (name == highlights.selected) {
            painter.setPen(QPen(kSelectionColour, 2.2 * k));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, r + 6 * k, r + 6 * k);
        }
    }

    painter.setFont(nameFont(area, k));
    const QFontMetricsF metrics(painter.font());
    for (const Object &o : objects) {
        if (!drawable(o) || o.kind != Kind::Point || o.appearance.nameHidden)
            continue;
        const Point *p = std::get_if<Point>(&o.value);
        if (!p)
            continue;
        const QPointF at = view.toPixel(*p);
        if (!finite(at) || !clipArea.contains(at))
            continue;
        QColor colour = objectColour(o.appearance);
        if (o.appearance.colour == Colour::Yellow)
            colour = colour.darker(125); // yellow letters are hard to read on white
        drawName(painter, o, at, metrics, colour, k);
    }
    painter.restore();
}
