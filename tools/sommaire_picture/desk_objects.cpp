// SPDX-License-Identifier: GPL-3.0-or-later
// What lies on the desk: a pile of books and a row of standing books, a set
// square leaning on them, and an apple.

#include <QPainterPath>

#include "scene.h"

namespace sommaire {

namespace {

// A box seen from the front: its front face, its top face and, depending on
// which side of the vanishing point it stands, one of its side faces.
struct Box {
    QRectF front;
    double depth; // how far its top face recedes, in scene units at the front
};

QPolygonF topFace(const Box& b)
{
    return QPolygonF({towardVanishingPoint(b.front.topLeft(), b.front.top() - b.depth),
                      towardVanishingPoint(b.front.topRight(), b.front.top() - b.depth),
                      b.front.topRight(), b.front.topLeft()});
}

QPolygonF sideFace(const Box& b)
{
    const bool rightSide = b.front.right() < kVanishingPoint.x();
    const QPointF top = rightSide ? b.front.topRight() : b.front.topLeft();
    const QPointF bottom = rightSide ? b.front.bottomRight() : b.front.bottomLeft();
    // The far bottom corner lies on the line from the near one to the vanishing point,
    // as far back as the far top corner.
    const QPointF farTop = towardVanishingPoint(top, top.y() - b.depth);
    const double t = (top.y() - farTop.y()) / (top.y() - kVanishingPoint.y());
    const QPointF farBottom = bottom + (kVanishingPoint - bottom) * t;
    return QPolygonF({top, farTop, farBottom, bottom});
}

void lyingBook(QPainter& p, const Box& b, const QColor& cover)
{
    p.setPen(QPen(cover.darker(170), 0.8));
    p.setBrush(QColor(240, 230, 204)); // the edge of the pages
    p.drawPolygon(sideFace(b));
    p.setBrush(cover.lighter(112));
    p.drawPolygon(topFace(b));
    QLinearGradient spine(0, b.front.top(), 0, b.front.bottom());
    spine.setColorAt(0.0, cover.lighter(125));
    spine.setColorAt(0.5, cover);
    spine.setColorAt(1.0, cover.darker(140));
    p.setBrush(spine);
    p.drawRoundedRect(b.front, 2, 2);
    p.setPen(QPen(QColor(230, 190, 90, 200), 1.2));
    for (double x : {b.front.left() + 12, b.front.right() - 12})
        p.drawLine(QPointF(x, b.front.top() + 2), QPointF(x, b.front.bottom() - 2));
}

void standingBook(QPainter& p, const Box& b, const QColor& cover)
{
    p.setPen(QPen(cover.darker(170), 0.8));
    p.setBrush(QColor(240, 230, 204));
    p.drawPolygon(topFace(b));
    p.setBrush(cover.darker(130));
    p.drawPolygon(sideFace(b));
    QLinearGradient spine(b.front.left(), 0, b.front.right(), 0);
    spine.setColorAt(0.0, cover.lighter(130));
    spine.setColorAt(0.4, cover);
    spine.setColorAt(1.0, cover.darker(150));
    p.setBrush(spine);
    p.drawRoundedRect(b.front, 2, 2);
    p.setPen(QPen(QColor(232, 196, 96, 210), 1.4));
    for (double y : {b.front.top() + 10, b.front.top() + 14, b.front.bottom() - 12})
        p.drawLine(QPointF(b.front.left() + 2, y), QPointF(b.front.right() - 2, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 196, 96, 170));
    p.drawRect(QRectF(b.front.left() + 4, b.front.center().y() - 8, b.front.width() - 8, 14));
}

} // namespace

void paintBooks(QPainter& p, Random&)
{
    // Shadow of the pile on the desk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 10, 0, 70));
    p.drawRoundedRect(QRectF(324, 456, 166, 8), 4, 4);
    p.drawRoundedRect(QRectF(494, 455, 98, 7), 3, 3);

    lyingBook(p, {QRectF(318, 444, 156, 17), 7}, QColor(40, 92, 150));
    lyingBook(p, {QRectF(326, 429, 140, 15), 7}, QColor(168, 40, 36));
    lyingBook(p, {QRectF(322, 413, 148, 16), 7}, QColor(44, 120, 70));

    standingBook(p, {QRectF(492, 376, 22, 84), 6}, QColor(120, 40, 96));
    standingBook(p, {QRectF(514, 366, 26, 94), 6}, QColor(196, 120, 30));
    standingBook(p, {QRectF(540, 384, 20, 76), 6}, QColor(36, 70, 130));
    standingBook(p, {QRectF(560, 372, 24, 88), 6}, QColor(150, 30, 30));
}

void paintSetSquareAndApple(QPainter& p)
{
    // A transparent set square leaning on the standing books: its right angle
    // rests on the desk.
    p.save();
    p.translate(590, 460);
    p.rotate(-6);
    QPainterPath square;
    square.addPolygon(QPolygonF({QPointF(0, 0), QPointF(0, -80), QPointF(62, 0)}));
    square.closeSubpath();
    QPainterPath hole;
    hole.addPolygon(QPolygonF({QPointF(9, -10), QPointF(9, -52), QPointF(41, -10)}));
    hole.closeSubpath();
    const QPainterPath plastic = square.subtracted(hole);
    p.setPen(QPen(QColor(150, 90, 0, 200), 1.0));
    p.setBrush(QColor(255, 180, 40, 150));
    p.drawPath(plastic);
    p.setPen(QPen(QColor(90, 50, 0, 180), 0.8));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(0, -i * 9.5), QPointF(i % 2 ? 4 : 7, -i * 9.5));
    p.restore();

    // An apple for the teacher.
    const QPointF apple(706, 447);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 10, 0, 80));
    p.drawEllipse(apple + QPointF(6, 12), 17, 4);
    QRadialGradient skin(apple - QPointF(5, 6), 20);
    skin.setColorAt(0.0, QColor(255, 120, 96));
    skin.setColorAt(0.5, QColor(206, 30, 30));
    skin.setColorAt(1.0, QColor(110, 10, 14));
    p.setBrush(skin);
    QPainterPath body;
    body.moveTo(apple + QPointF(0, -10));
    body.cubicTo(apple + QPointF(10, -17), apple + QPointF(19, -6), apple + QPointF(15, 6));
    body.cubicTo(apple + QPointF(12, 14), apple + QPointF(4, 15), apple + QPointF(0, 12));
    body.cubicTo(apple + QPointF(-4, 15), apple + QPointF(-12, 14), apple + QPointF(-15, 6));
    body.cubicTo(apple + QPointF(-19, -6), apple + QPointF(-10, -17), apple + QPointF(0, -10));
    p.drawPath(body);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(apple + QPointF(-7, -5), 3.5, 2.2);
    p.setPen(QPen(QColor(90, 50, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(apple + QPointF(0, -10), apple + QPointF(2, -18));
    QPainterPath leaf(apple + QPointF(2, -15));
    leaf.quadTo(apple + QPointF(10, -24), apple + QPointF(15, -17));
    leaf.quadTo(apple + QPointF(8, -12), apple + QPointF(2, -15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 50));
    p.drawPath(leaf);
}

} // namespace sommaire
