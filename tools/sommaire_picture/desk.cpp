// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's desk: a polished top seen from slightly above, two pedestals
// of drawers and a shallow middle drawer, all in warm mahogany.

#include <QPainterPath>

#include "scene.h"

namespace sommaire {

namespace {

// Paints the desk from back to front, each layer covering part of the one before: floor shadow,
// body, kneehole, drawers, then the top with its front edge. All positions derive from the
// constants below, so moving one shifts the parts that depend on it. One random generator runs
// through every call that adds grain, so an extra draw or a changed order alters the grain of
// whatever is painted later. The painter's pen and brush also carry over from step to step.
constexpr double kLeft = 285, kRight = 945;
constexpr double kTopBack = 448, kTopFront = 468, kTopEdge = 484;

// Each grain line is a chain of quadratic curves whose control points wobble up or down while the
// end points drift slowly. Saving and restoring the painter gives the caller back its own pen,
// brush and clip.
void woodGrain(QPainter& p, const QRectF& area, Random& random, int alpha)
{
    p.save();
    // The last curve of a line usually runs beyond the right side, as its step is not shortened to
    // fit; the clip cuts it off.
    p.setClipRect(area);
    p.setBrush(Qt::NoBrush);
    for (double y = area.top() + 2; y < area.bottom(); y += random.uniform(2.5, 5.5)) {
        QPainterPath grain(QPointF(area.left(), y));
        double x = area.left();
        double yy = y;
        while (x < area.right()) {
            const double step = random.uniform(40, 110);
            grain.quadTo(QPointF(x + step / 2, yy + random.uniform(-2.2, 2.2)), QPointF(x + step, yy));
            x += step;
            yy += random.uniform(-0.6, 0.6);
        }
        p.setPen(QPen(QColor(50, 18, 4, alpha), random.uniform(0.5, 1.2)));
        p.drawPath(grain);
    }
    p.restore();
}

// A drawer front with its brass knob.
void drawer(QPainter& p, const QRectF& front, Random& random)
{
    p.setPen(Qt::NoPen);
    QLinearGradient g(front.topLeft(), front.bottomRight());
    g.setColorAt(0.0, QColor(150, 72, 38));
    g.setColorAt(1.0, QColor(104, 44, 20));
    p.setBrush(g);
    p.drawRect(front);
    woodGrain(p, front, random, 45);
    // Gap around the drawer: dark below and right, lit above and left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(36, 12, 2, 220), 2));
    p.drawLine(front.bottomLeft(), front.bottomRight());
    p.drawLine(front.topRight(), front.bottomRight());
    p.setPen(QPen(QColor(214, 140, 90, 150), 1.2));
    // Half the pen width of 1.2, which keeps the light line inside the front.
    p.drawLine(front.topLeft() + QPointF(0, 0.6), front.topRight() + QPointF(0, 0.6));
    p.drawLine(front.topLeft() + QPointF(0.6, 0), front.bottomLeft() + QPointF(0.6, 0));

    const QPointF knob = front.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 16, 4, 120));
    p.drawEllipse(knob + QPointF(2.5, 3), 7, 6);
    // The gradient's centre is moved up and left of the knob, so the bright spot agrees with the
    // shadow thrown down and right.
    QRadialGradient brass(knob - QPointF(2.5, 2.5), 8);
    brass.setColorAt(0.0, QColor(255, 236, 160));
    brass.setColorAt(0.5, QColor(212, 162, 64));
    brass.setColorAt(1.0, QColor(120, 80, 20));
    p.setBrush(brass);
    p.drawEllipse(knob, 6.5, 6.5);
}

} // namespace

void paintDesk(QPainter& p, Random& random)
{
    // Shadow on the floor, thrown to the right.
    p.setPen(Qt::NoPen);
    // The right edges step out by 6 units, from 985 to 1027, so fewer translucent layers overlap
    // there and the shadow fades outwards.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(30, 10, 0, 16));
        p.drawRect(QRectF(kLeft + 30 + i * 2, kTopEdge - 10 - i, kRight - kLeft + 10 + i * 4, 140));
    }

    // Body.
    const QRectF body(kLeft + 12, kTopEdge, kRight - kLeft - 24, kSceneHeight - kTopEdge);
    QLinearGradient bodyWood(body.left(), 0, body.right(), 0);
    bodyWood.setColorAt(0.0, QColor(128, 58, 28));
    bodyWood.setColorAt(1.0, QColor(92, 38, 16));
    p.setBrush(bodyWood);
    p.drawRect(body);

    // Kneehole between the two pedestals, in shade.
    const double pedestalWidth = 176;
    // With a body from 297 to 933 and pedestals of 176, the kneehole runs from 473 to 757.
    const QRectF knee(body.left() + pedestalWidth, kTopEdge + 34, body.width() - 2 * pedestalWidth,
                      kSceneHeight - kTopEdge - 34);
    QLinearGradient kneeShade(0, knee.top(), 0, knee.bottom());
    kneeShade.setColorAt(0.0, QColor(40, 14, 4));
    kneeShade.setColorAt(1.0, QColor(70, 28, 10));
    p.setBrush(kneeShade);
    p.drawRect(knee);
    p.setPen(QPen(QColor(190, 110, 64, 120), 1.2));
    p.drawLine(knee.topLeft() + QPointF(-1, 0), knee.bottomLeft() + QPointF(-1, 0));
    p.setPen(Qt::NoPen);

    // Drawers: the middle one above the kneehole, two in each pedestal.
    drawer(p, QRectF(knee.left() + 10, kTopEdge + 6, knee.width() - 20, 24), random);
    for (int side = 0; side < 2; ++side) {
        // Both pedestals inset their drawers by 10 on each side: 307 to 463 on the left, 767 to
        // 923 on the right.
        const double x = side == 0 ? body.left() + 10 : body.right() - pedestalWidth + 10;
        drawer(p, QRectF(x, kTopEdge + 8, pedestalWidth - 20, 46), random);
        drawer(p, QRectF(x, kTopEdge + 62, pedestalWidth - 20, 46), random);
    }

    // Top: the upper face in perspective, lit from the left, and its front edge.
    QPolygonF top;
    // Corners go round from back left to front left; the back ones are drawn in towards the
    // vanishing point, making the top narrower at the back.
    top << towardVanishingPoint(QPointF(kLeft, kTopFront), kTopBack)
        << towardVanishingPoint(QPointF(kRight, kTopFront), kTopBack) << QPointF(kRight, kTopFront)
        << QPointF(kLeft, kTopFront);
    QLinearGradient topWood(kLeft, 0, kRight, 0);
    topWood.setColorAt(0.0, QColor(176, 92, 48));
    topWood.setColorAt(0.45, QColor(156, 76, 38));
    topWood.setColorAt(1.0, QColor(122, 54, 24));
    p.setBrush(topWood);
    p.drawPolygon(top);
    // Reflection of the window light on the varnish.
    QLinearGradient sheen(kLeft, 0, kRight, 0);
    // The band is fully transparent at both ends, so it blends into the wood: it runs from x = 384
    // to 582 and peaks at 483.
    sheen.setColorAt(0.15, QColor(255, 220, 180, 0));
    sheen.setColorAt(0.3, QColor(255, 220, 180, 70));
    sheen.setColorAt(0.45, QColor(255, 220, 180, 0));
    p.setBrush(sheen);
    p.drawPolygon(top);

    const QRectF edge(kLeft, kTopFront, kRight - kLeft, kTopEdge - kTopFront);
    QLinearGradient edgeWood(0, edge.top(), 0, edge.bottom());
    edgeWood.setColorAt(0.0, QColor(186, 104, 58));
    edgeWood.setColorAt(0.25, QColor(146, 68, 32));
    edgeWood.setColorAt(1.0, QColor(98, 40, 16));
    p.setBrush(edgeWood);
    p.drawRect(edge);
    woodGrain(p, edge, random, 40);
    // woodGrain() has restored the painter, so the pen is still off and this shadow under the top
    // gets no outline.
    p.setBrush(QColor(30, 10, 0, 90));
    p.drawRect(QRectF(body.left(), kTopEdge, body.width(), 5));
}

} // namespace sommaire
