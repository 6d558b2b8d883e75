#include "figure_painter.h"

#include <QFont>
#include <QHash>
#include <QPainterPathStroker>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>

using namespace pytha::figure;

namespace {

constexpr double kLineWidth = 1.8;
constexpr double kMaxPixel = 1e6; // farther than any screen; keeps QPainter's arithmetic sane

const QColor kDefaultColour(38, 44, 58);
const QColor kBackground(255, 255, 255);
const QColor kGridColour(214, 221, 232);
const QColor kSelectionColour(255, 136, 0);

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < kMaxPixel && std::fabs(p.y()) < kMaxPixel; }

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

// The part of the line through `p` with direction `d` (pixels) inside `r`, Liang-Barsky.
std::optional<QLineF> clipLine(QPointF p, QPointF d, const QRectF &r)
{
    double t0 = -1e18, t1 = 1e18;
    const double pd[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        if (pd[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / pd[i];
        if (pd[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return std::nullopt;
    return QLineF(p + t0 * d, p + t1 * d);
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
    painter.setPen(QPen(kGridColour, std::max(1.0, std::round(k))));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double x = std::ceil(world.left() / step) * step; x <= world.right(); x += step) {
        const double px = std::floor(view.toPixel({x, 0}).x()) + 0.5; // on a pixel: crisp
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }
    for (double y = std::ceil(world.top() / step) * step; y <= world.bottom(); y += step) {
        const double py = std::floor(view.toPixel({0, y}).y()) + 0.5;
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    (void)frame;
}

void drawAxes(QPainter &painter, const ViewTransform &view, const QRectF &area, const FrameSettings &frame, double k)
{
    const QColor colour = frame.colour == Colour::Default ? kDefaultColour : colourOf(frame.colour);
    painter.setPen(QPen(colour, 1.2 * k));
    const QPointF o = view.toPixel({0, 0});
    painter.drawLine(QPointF(area.left(), o.y()), QPointF(area.right(), o.y()));
    painter.drawLine(QPointF(o.x(), area.top()), QPointF(o.x(), area.bottom()));
    const QPointF i = view.toPixel({1, 0}), j = view.toPixel({0, 1});
    painter.drawLine(i + QPointF(0, -4 * k), i + QPointF(0, 4 * k));
    painter.drawLine(j + QPointF(-4 * k, 0), j + QPointF(4 * k, 0));
}

void drawLineLike(QPainter &painter, const Object &o, const ViewTransform &view, const QRectF &clipArea, double k)
{
    const QColor colour = objectColour(o.appearance);
    const QPen pen = linePen(colour, o.appearance.dashed, kLineWidth * k);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (const Segment *s = std::get_if<Segment>(&o.value)) {
        const QPointF a = view.toPixel(s->a), b = view.toPixel(s->b);
        if (!finite(a) || !finite(b))
            return;
        if (const auto clipped = clipLine(a, b - a, clipArea)) {
            // keep the segment's own ends when they are inside
            QLineF l(a, b);
            const QLineF c = *clipped;
            const double len2 = QPointF::dotProduct(b - a, b - a);
            if (len2 <= 0) {
                return;
            }
            auto param = [&](QPointF p) { return QPointF::dotProduct(p - a, b - a) / len2; };
            const double t0 = std::max(0.0, std::min(param(c.p1()), param(c.p2())));
            const double t1 = std::min(1.0, std::max(param(c.p1()), param(c.p2())));
            if (t0 <= t1)
                painter.drawLine(QLineF(a + t0 * (b - a), a + t1 * (b - a)));
            (void)l;
        }
    } else if (const Line *l = std::get_if<Line>(&o.value)) {
        const QPointF p = view.toPixel(l->origin);
        const QPointF d(l->direction.x * view.scale, -l->direction.y * view.scale);
        if (!finite(p) || (d.x() == 0 && d.y() == 0))
            return;
        if (const auto clipped = clipLine(p, d, clipArea))
            painter.drawLine(*clipped);
    } else if (const Circle *c = std::get_if<Circle>(&o.value)) {
        const QPointF centre = view.toPixel(c->centre);
        const double r = c->radius * view.scale;
        if (!finite(centre) || !(r > 0) || r > kMaxPixel)
            return;
        painter.drawEllipse(centre, r, r);
    } else if (const Arc *a = std::get_if<Arc>(&o.value)) {
        const QPointF centre = view.toPixel(a->centre);
        const double r = a->radius * view.scale;
        if (!finite(centre) || !(r > 0) || r > kMaxPixel)
            return;
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        const double start = a->start * 180.0 / std::numbers::pi;
        const double sweep = a->sweep * 180.0 / std::numbers::pi;
        QPainterPath path;
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        painter.drawPath(path);
    }
}

void drawPolygon(QPainter &painter, const Object &o, const Polygon &poly, const ViewTransform &view, double k)
{
    QPolygonF pixels;
    pixels.reserve(static_cast<int>(poly.vertices.size()));
    for (const Point &v : poly.vertices) {
        const QPointF p = view.toPixel(v);
        if (!finite(p))
            return;
        pixels << p;
    }
    if (pixels.size() < 2)
        return;
    const Appearance &a = o.appearance;
    const QColor colour = objectColour(a);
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
    painter.setPen(linePen(colour, a.dashed, 1.6 * k));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(pixels);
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
    const std::vector<Object> &objects = figure.objects();
    // Surfaces and lines in definition order, so that a polygon filled with the background hides
    // what was drawn before it; then the points and their names above everything.
    for (const Object &o : objects) {
        if (!drawable(o) || o.kind == Kind::Point)
            continue;
        if (const Polygon *poly = std::get_if<Polygon>(&o.value))
            drawPolygon(painter, o, *poly, view, k);
        else if (o.kind == Kind::Segment || o.kind == Kind::Line || o.kind == Kind::Circle || o.kind == Kind::Arc)
            drawLineLike(painter, o, view, clipArea, k);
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
            painter.setPen(QPen(colour.darker(130), 1.0 * k));
            painter.setBrush(colour);
            painter.drawEllipse(at, r, r);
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
