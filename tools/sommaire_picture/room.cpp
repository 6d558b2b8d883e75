// SPDX-License-Identifier: GPL-3.0-or-later
// The back wall (painted plaster, a terracotta dado, the skirting board), the
// wooden floor in perspective, and the wall clock.

#include <QPainterPath>
#include <QtMath>

#include "scene.h"

namespace sommaire {

namespace {

// Paints the fixed background the rest of the scene stands on: the wall first, then the floor that
// begins where the wall ends, and the clock over the finished wall. Surfaces are plain shapes
// filled with gradients, and later fills cover the spill of earlier ones, so the order of steps
// matters. Gradient points are scene coordinates, not relative to the shape filled, so moving a
// shape means moving its gradient too. Wall and floor draw from the caller's random sequence; the
// clock takes nothing from it.
constexpr double kDadoTop = 384.0;

void paintWall(QPainter& p, Random& random)
{
    QLinearGradient wall(0, 0, 0, kDadoTop);
    wall.setColorAt(0.0, QColor(201, 139, 88));
    wall.setColorAt(0.35, QColor(228, 174, 118));
    wall.setColorAt(1.0, QColor(234, 186, 132));
    p.fillRect(QRectF(0, 0, kSceneWidth, kDadoTop), wall);

    // Warm daylight falling from the upper left.
    QRadialGradient light(QPointF(330, 170), 640);
    light.setColorAt(0.0, QColor(255, 241, 206, 150));
    light.setColorAt(0.5, QColor(255, 232, 190, 60));
    // Same colour as the stop before but with alpha 0, so the light fades out at 640 units without
    // a shift of hue or a visible edge.
    light.setColorAt(1.0, QColor(255, 232, 190, 0));
    p.fillRect(QRectF(0, 0, kSceneWidth, kDadoTop), light);

    // A faint mottling of the plaster.
    p.setPen(Qt::NoPen);
    // Each blot takes five random numbers, 4500 in all, so changing the count alters the floor and
    // the later parts too. Blots can reach up to 9 units below the wall; the dado, painted
    // afterwards, hides that.
    for (int i = 0; i < 900; ++i) {
        const QPointF at(random.uniform(0, kSceneWidth), random.uniform(0, kDadoTop));
        const double r = random.uniform(2, 9);
        const bool lighter = random.next() < 0.5;
        p.setBrush(lighter ? QColor(255, 240, 215, 10) : QColor(150, 90, 40, 9));
        p.drawEllipse(at, r, r * random.uniform(0.6, 1.0));
    }

    // Cornice under the ceiling.
    QLinearGradient cornice(0, 0, 0, 16);
    cornice.setColorAt(0.0, QColor(244, 226, 196));
    cornice.setColorAt(0.7, QColor(226, 200, 160));
    cornice.setColorAt(1.0, QColor(160, 110, 70));
    p.fillRect(QRectF(0, 0, kSceneWidth, 16), cornice);
    QLinearGradient corniceShadow(0, 16, 0, 30);
    corniceShadow.setColorAt(0.0, QColor(90, 45, 15, 70));
    corniceShadow.setColorAt(1.0, QColor(90, 45, 15, 0));
    p.fillRect(QRectF(0, 16, kSceneWidth, 14), corniceShadow);

    // Dado: painted terracotta below a wooden chair rail.
    QLinearGradient dado(0, kDadoTop, 0, kFloorTop);
    dado.setColorAt(0.0, QColor(166, 84, 52));
    dado.setColorAt(1.0, QColor(138, 64, 38));
    p.fillRect(QRectF(0, kDadoTop, kSceneWidth, kFloorTop - kDadoTop), dado);
    QLinearGradient rail(0, kDadoTop - 7, 0, kDadoTop + 2);
    rail.setColorAt(0.0, QColor(196, 134, 84));
    rail.setColorAt(0.5, QColor(142, 84, 44));
    rail.setColorAt(1.0, QColor(92, 50, 24));
    // Spans y 377 to 386, across the seam at 384, so it has to come after both the wall and the
    // dado.
    p.fillRect(QRectF(0, kDadoTop - 7, kSceneWidth, 9), rail);
    // Panels of the dado, drawn as a light and a dark groove.
    for (double x = 30; x < kSceneWidth; x += 140) {
        // Gaps of 30 leave room for seven panels, the last from x 870 to 980. Each runs from y 396
        // to 426, ending 6 units above the skirting board.
        const QRectF panel(x, kDadoTop + 12, 110, kFloorTop - kDadoTop - 30);
        p.setPen(QPen(QColor(110, 48, 26, 150), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(panel);
        p.setPen(QPen(QColor(204, 120, 84, 110), 1.2));
        p.drawLine(panel.bottomLeft() + QPointF(1, 1.5), panel.bottomRight() + QPointF(1, 1.5));
        p.drawLine(panel.topRight() + QPointF(1.5, 1), panel.bottomRight() + QPointF(1.5, 1));
    }

    // Skirting board.
    QLinearGradient skirting(0, kFloorTop - 12, 0, kFloorTop);
    skirting.setColorAt(0.0, QColor(120, 66, 32));
    skirting.setColorAt(0.2, QColor(150, 90, 48));
    skirting.setColorAt(1.0, QColor(84, 44, 20));
    p.fillRect(QRectF(0, kFloorTop - 12, kSceneWidth, 12), skirting);
}

// The floor point at depth z (1 at the bottom edge of the picture).
double floorY(double z)
{
    // The distance below the horizon shrinks as 1 / z: z = 1 gives 600, z = 1.6 gives 280 + 320 /
    // 1.6 = 480. z must stay above zero.
    return kVanishingPoint.y() + (kSceneHeight - kVanishingPoint.y()) / z;
}

void paintFloor(QPainter& p, Random& random)
{
    const QRectF floor(0, kFloorTop, kSceneWidth, kSceneHeight - kFloorTop);
    p.save();
    // Keeps the board outlines off the skirting board, which is already painted.
    p.setClipRect(floor);
    const double boardWidth = 64;
    // floorY solved for the foot of the wall: 320 / 164, about 1.95.
    const double farZ = (kSceneHeight - kVanishingPoint.y()) / (kFloorTop - kVanishingPoint.y());
    // At the wall the boards are about 0.51 of their front width, so the row must start well
    // outside the picture to fill the far corners: x = -1600 lands near -576 there. Boards out of
    // sight still use up random numbers.
    for (double x = -1600; x < 2600; x += boardWidth) {
        const QPointF nearLeft(x, kSceneHeight);
        const QPointF nearRight(x + boardWidth, kSceneHeight);
        QPolygonF board;
        board << towardVanishingPoint(nearLeft, kFloorTop) << towardVanishingPoint(nearRight, kFloorTop)
              << nearRight << nearLeft;
        // Shared by both ends of the gradient, so a board is lighter or darker along its whole
        // length.
        const double tint = random.uniform(-12, 12);
        QLinearGradient wood(0, kFloorTop, 0, kSceneHeight);
        wood.setColorAt(0.0, QColor(124 + tint, 74 + tint * 0.6, 40));
        wood.setColorAt(1.0, QColor(178 + tint, 116 + tint * 0.6, 64));
        p.setPen(QPen(QColor(70, 36, 14, 170), 1.0));
        p.setBrush(wood);
        p.drawPolygon(board);

        // Board ends, staggered from one board to the next.
        const double offset = random.uniform(0, 1);
        // An offset of 0.5 gives ends at z 1.3 and 1.9, y about 526 and 448; the next, 2.5, would
        // lie behind the wall. Equal steps in depth draw closer together on screen.
        for (double z = 1 + offset * 0.6; z < farZ; z += 0.6) {
            const double y = floorY(z);
            const QPointF a = towardVanishingPoint(nearLeft, y);
            const QPointF b = towardVanishingPoint(nearRight, y);
            p.setPen(QPen(QColor(70, 36, 14, 140), 1.0));
            p.drawLine(a, b);
        }
    }
    // Sheen of the varnish and the darker far end.
    QLinearGradient depth(0, kFloorTop, 0, kSceneHeight);
    depth.setColorAt(0.0, QColor(40, 15, 0, 110));
    depth.setColorAt(0.5, QColor(40, 15, 0, 20));
    depth.setColorAt(1.0, QColor(255, 220, 170, 25));
    p.fillRect(floor, depth);
    p.restore();

    // Contact shadow along the foot of the wall.
    QLinearGradient contact(0, kFloorTop, 0, kFloorTop + 10);
    contact.setColorAt(0.0, QColor(30, 10, 0, 120));
    contact.setColorAt(1.0, QColor(30, 10, 0, 0));
    p.fillRect(QRectF(0, kFloorTop, kSceneWidth, 10), contact);
}

} // namespace

void paintRoom(QPainter& p, Random& random)
{
    paintWall(p, random);
    paintFloor(p, random);
}

void paintClock(QPainter& p)
{
    const QPointF centre(150, 66);
    const double radius = 34;

    // The wall leaves its groove pen set, which would outline the discs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 40, 10, 45));
    p.drawEllipse(centre + QPointF(7, 8), radius + 2, radius + 2);

    QRadialGradient rim(centre - QPointF(10, 10), radius * 1.6);
    rim.setColorAt(0.0, QColor(190, 120, 62));
    rim.setColorAt(1.0, QColor(96, 50, 20));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);

    QRadialGradient face(centre - QPointF(8, 8), radius);
    face.setColorAt(0.0, QColor(255, 252, 240));
    face.setColorAt(1.0, QColor(226, 214, 190));
    p.setBrush(face);
    p.drawEllipse(centre, radius - 5, radius - 5);

    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * M_PI / 6;
        // y grows downwards, so the minus sign puts hour 0 at the top and the hours run clockwise:
        // hour 3 gives (1, 0), to the right.
        const QPointF dir(std::sin(angle), -std::cos(angle));
        const double inner = hour % 3 == 0 ? radius - 14 : radius - 11;
        p.setPen(QPen(QColor(60, 40, 30), hour % 3 == 0 ? 2.2 : 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * inner, centre + dir * (radius - 8));
    }
    // `turns` is the fraction of a full turn from twelve; the hand also extends 4 units behind the
    // centre.
    auto hand = [&](double turns, double length, double width) {
        const double angle = turns * 2 * M_PI;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        p.setPen(QPen(QColor(40, 30, 25), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre - dir * 4, centre + dir * length);
    };
    // About 0.694 of a turn, or 250 degrees. Dividing by 60.0 matters: in integers 20 / 60 would
    // be 0.
    hand((8 + 20 / 60.0) / 12, radius - 19, 2.8); // twenty past eight
    hand(20 / 60.0, radius - 11, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 20));
    p.drawEllipse(centre, 2.4, 2.4);

    QRadialGradient glass(centre - QPointF(12, 14), radius * 0.8);
    glass.setColorAt(0.0, QColor(255, 255, 255, 90));
    glass.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    // Drawn last to lie over the hands, and only as wide as the face so the rim gets no
    // reflection.
    p.drawEllipse(centre, radius - 5, radius - 5);
}

} // namespace sommaire
