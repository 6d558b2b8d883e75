// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_painter.h"

#include "space_scene.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QHash>
#include <QStaticText>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace pytha::space {

namespace {

const QColor kBackground(255, 255, 255);
const QColor kEdge(34, 52, 92);
const QColor kHiddenEdge(52, 68, 104);
const QColor kSegment(40, 40, 40);
const QColor kAxis(120, 126, 138);
const QColor kPoint(0, 0, 0);
const QColor kFace(150, 182, 226);

QColor colourOf(Colour c)
{
    switch (c) {
    case Colour::Red:
        return {214, 36, 36};
    case Colour::Green:
        return {28, 150, 64};
    case Colour::Blue:
        return {30, 84, 204};
    case Colour::Yellow:
        return {226, 186, 0};
    case Colour::Sky:
        return {64, 168, 228};
    case Colour::Pink:
        return {228, 96, 158};
    case Colour::Black:
        return {0, 0, 0};
    }
    return {0, 0, 0};
}

QColor mix(const QColor &a, const QColor &b, double k)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * k),
                            float(a.greenF() + (b.greenF() - a.greenF()) * k),
                            float(a.blueF() + (b.blueF() - a.blueF()) * k));
}

QPointF at(const Vec3 &a, const Vec3 &b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

QPen dottedPen(const QColor &colour, double width)
{
    // Square dots, as long as the line is wide; the gap in line widths. (Round caps would cost a
    // curve for every dot.)
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({1.0, 1.7});
    return pen;
}

// Straight pieces of one pen, stroked in one call with flat caps (QPainter's raster engine draws
// flat-capped straight lines on its fast scan-line path; a round-capped pen goes through its
// general path stroker, several times the work), then a disc of the pen's width on each end of
// a solid pen: the picture of round caps.
void strokePieces(QPainter &painter, const QPen &pen, const QVector<QLineF> &lines)
{
    if (lines.isEmpty())
        return;
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    painter.setPen(flat);
    painter.drawLines(lines);
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    const double r = pen.widthF() / 2;
    for (const QLineF &l : lines) {
        painter.drawEllipse(l.p1(), r, r);
        painter.drawEllipse(l.p2(), r, r);
    }
    painter.setBrush(Qt::NoBrush);
}

// A name laid out once for a font and kept: QPainter lays a text out again at every drawText.
struct LaidOutName {
    QStaticText text;
    QRectF tight; // tight bounding box of the letters, from the baseline's left end
};

const LaidOutName &laidOut(const QString &name, const QFont &font)
{
    static QHash<QString, LaidOutName> cache;
    const QString key = font.key() + QLatin1Char('|') + name;
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 500)
            cache.clear();
        LaidOutName n;
        n.text.setText(name);
        n.text.setTextFormat(Qt::PlainText);
        n.text.setPerformanceHint(QStaticText::AggressiveCaching);
        n.text.prepare(QTransform(), font);
        n.tight = QFontMetricsF(font).tightBoundingRect(name);
        it = cache.insert(key, n);
    }
    return *it;
}

// Draws a laid-out name with the left end of its baseline at `baseline`.
void drawName(QPainter &painter, const LaidOutName &name, QPointF baseline)
{
    painter.drawStaticText(baseline - QPointF(0, QFontMetricsF(painter.font()).ascent()), name.text);
}

// Brightness of a face turned by `n` (screen axes) under a light from the upper left, in front.
double lightOn(const Vec3 &n)
{
    static const Vec3 light = normalized(Vec3{-0.45, 0.65, 0.62});
    return std::clamp(dot(normalized(n), light), 0.0, 1.0);
}

} // namespace

Projection projectionFor(const SpaceFigure &figure, const QRectF &area)
{
    const double side = std::min(area.width(), area.height());
    return Projection(figure.view(), figure.unitFraction() * side, area.center().x(),
                      area.center().y());
}

void paintFigure(QPainter &painter, const SpaceFigure &figure, const QRectF &area, double scale)
{
    const double s = scale > 0 ? scale : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, kBackground);
    painter.setClipRect(area);

    const Projection projection = projectionFor(figure, area);
    const Scene scene = buildScene(figure, projection);
    const auto &objects = figure.objects();
    const double unit = projection.pixelsPerUnit;
    const double lineScale = std::clamp(unit / 140.0, 0.75 * s, 1.6 * s);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(std::lround(std::clamp(unit * 0.13, 12.0 * s, 24.0 * s))));
    font.setBold(true);
    QFont axisFont = font;
    axisFont.setBold(false);
    axisFont.setItalic(true);
    axisFont.setPixelSize(std::max(int(std::lround(11 * s)), font.pixelSize() - int(std::lround(2 * s))));

    auto colourFor = [&](const SpaceObject &o, const QColor &fallback) {
        return o.appearance.colour ? colourOf(*o.appearance.colour) : fallback;
    };

    // 1. Faces seen from the front, far ones first; shaded by a fixed light so the solid reads
    //    as a solid. A solid that is not opaque gets only a light tint. Filled without
    //    antialiasing (much faster): the faces' borders are the solid's edges, drawn over them.
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const SceneFace &face : scene.faces) {
        const SpaceObject &solid = objects[face.object];
        const QColor base = solid.appearance.colour
                                ? mix(colourOf(*solid.appearance.colour), Qt::white, 0.55)
                                : kFace;
        const double light = lightOn(face.screenNormal);
        QColor fill = mix(mix(base, QColor(88, 112, 156), 0.35), mix(base, Qt::white, 0.72), light);
        if (!solid.appearance.opaque)
            fill.setAlphaF(0.28f);
        QPolygonF poly;
        for (const Vec3 &c : face.corners)
            poly << QPointF(c.x, c.y);
        painter.setBrush(fill);
        painter.drawPolygon(poly);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);

    auto lineColour = [&](const SceneLine &line) {
        const SpaceObject &o = objects[line.object];
        return colourFor(o, line.role == SceneLine::Role::Edge ? kEdge : kSegment);
    };
    auto lineWidth = [&](const SceneLine &line) {
        return (line.role == SceneLine::Role::Edge ? 1.7 : 2.4) * lineScale;
    };

    // 2. Hidden pieces, dotted, when the figure asks for them.
    if (figure.hiddenPartsDotted()) {
        for (const SceneLine &line : scene.lines) {
            if (line.role == SceneLine::Role::Axis)
                continue;
            const QColor c =
                line.role == SceneLine::Role::Edge && !objects[line.object].appearance.colour
                    ? kHiddenEdge
                    : lineColour(line);
            painter.setPen(dottedPen(c, lineWidth(line) * 0.95));
            for (const ScenePiece &p : line.pieces)
                if (p.hidden)
                    painter.drawLine(at(line.a, line.b, p.t0), at(line.a, line.b, p.t1));
        }
    }

    // 3. Axes: the parts in front of the solids (over the faces), with an arrow and the axis's
    //    letter at the positive end, and a tick at each unit when the axis is graduated.
    for (const SceneLine &line : scene.lines) {
        if (line.role != SceneLine::Role::Axis)
            continue;
        const SpaceObject &axis = objects[line.object];
        const QColor c = colourFor(axis, kAxis);
        QVector<QLineF> visible;
        for (const ScenePiece &p : line.pieces)
            if (!p.hidden)
                visible.append(QLineF(at(line.a, line.b, p.t0), at(line.a, line.b, p.t1)));
        strokePieces(painter, QPen(c, 1.2 * lineScale, Qt::SolidLine, Qt::RoundCap), visible);
        const QPointF end(line.b.x, line.b.y);
        const QPointF dir = end - QPointF(line.a.x, line.a.y);
        const double len = std::hypot(dir.x(), dir.y());
        const bool endVisible = !line.pieces.empty() && !line.pieces.back().hidden;
        if (len > 1 && endVisible) {
            const QPointF u = dir / len;
            const QPointF nrm(-u.y(), u.x());
            const double head = 9 * lineScale;
            QPolygonF arrow({end, end - u * head + nrm * head * 0.42,
                             end - u * head - nrm * head * 0.42});
            painter.setBrush(c);
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(arrow);
            painter.setFont(axisFont);
            painter.setPen(c);
            const QPointF label = end + u * 14 * lineScale;
            // centred on `label`, as a box of the font's height around it
            const LaidOutName &letter = laidOut(QString::fromStdString(axis.name.substr(1)), axisFont);
            const QFontMetricsF m(axisFont);
            painter.drawStaticText(label - QPointF(letter.text.size().width() / 2, m.height() / 2), letter.text);
        }
        if (axis.appearance.graduated && len > 1) {
            const double half = axisHalfLength(figure, axis.position);
            const QPointF u = dir / len;
            const QPointF nrm(-u.y(), u.x());
            painter.setPen(QPen(c, 1.0 * lineScale));
            for (int k = -int(half); k <= int(half); ++k) {
                if (k == 0)
                    continue;
                const double t = (k + half) / (2 * half);
                const bool hidden = std::any_of(line.pieces.begin(), line.pieces.end(),
                                                [t](const ScenePiece &p) {
                                                    return p.hidden && t >= p.t0 && t <= p.t1;
                                                });
                if (hidden)
                    continue;
                const QPointF m = at(line.a, line.b, t);
                painter.drawLine(m - nrm * 4 * lineScale, m + nrm * 4 * lineScale);
            }
        }
    }

    // 4. Visible pieces: edges first, then the segments over them.
    for (const auto role : {SceneLine::Role::Edge, SceneLine::Role::Segment}) {
        for (const SceneLine &line : scene.lines) {
            if (line.role != role)
                continue;
            const SpaceObject &o = objects[line.object];
            QPen pen(lineColour(line), lineWidth(line), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            if (o.appearance.dashed) {
                pen.setStyle(Qt::CustomDashLine);
                pen.setDashPattern({4, 3});
                pen.setCapStyle(Qt::FlatCap);
            }
            QVector<QLineF> visible;
            for (const ScenePiece &p : line.pieces)
                if (!p.hidden)
                    visible.append(QLineF(at(line.a, line.b, p.t0), at(line.a, line.b, p.t1)));
            strokePieces(painter, pen, visible);
        }
    }

    // 5. Points and their names.
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const ScenePoint &sp : scene.points) {
        const SpaceObject &o = objects[sp.object];
        const QColor c = colourFor(o, kPoint);
        const QPointF centre(sp.screen.x, sp.screen.y);
        double radius = 0;
        if (o.appearance.mark != Mark::None) {
            radius = (o.appearance.mark == Mark::Thick ? 3.8 : 2.4) * lineScale;
            // The mark and its rim (a pen on the circle of the mark's radius) as two filled
            // discs: QPainter fills a disc much faster than it strokes a wide pen round it.
            const QColor rim = sp.hidden ? c : kBackground, inside = sp.hidden ? kBackground : c;
            const double half = (sp.hidden ? 1.3 : 1.2) * lineScale / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(rim);
            painter.drawEllipse(centre, radius + half, radius + half);
            painter.setBrush(inside);
            painter.drawEllipse(centre, radius - half, radius - half);
            painter.setBrush(Qt::NoBrush);
        }
        if (!o.appearance.nameDrawn)
            continue;
        double ox = sp.outX, oy = sp.outY;
        const NamePlace place = o.appearance.namePlace;
        if (!place.isAuto()) {
            ox = (place.right ? 1 : 0) - (place.left ? 1 : 0);
            oy = place.above ? -1 : 0;
            const double l = std::hypot(ox, oy);
            ox /= l;
            oy /= l;
        }
        const LaidOutName &name = laidOut(QString::fromStdString(o.name), font);
        const QRectF box = name.tight;
        const double w = box.width(), h = metrics.capHeight();
        const double gap = radius + 6 * lineScale;
        // The box touches the circle of radius `gap` around the point on the side (ox, oy).
        const double cx = sp.screen.x + ox * (gap + w / 2);
        const double cy = sp.screen.y + oy * (gap + h / 2);
        painter.setPen(c);
        drawName(painter, name, QPointF(cx - w / 2 - box.left(), cy + h / 2));
    }

    painter.restore();
}

} // namespace pytha::space
