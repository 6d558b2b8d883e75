// SPDX-License-Identifier: GPL-3.0-or-later
// A bearded plaster bust in the classical manner on a fluted marble pedestal,
// lit from the upper left.

#include <QPainterPath>
#include <QtMath>

#include "scene.h"

namespace sommaire {

namespace {

// Every horizontal position in the bust and its pedestal is measured from here, so this value
// alone moves them sideways. The heights are fixed numbers.
constexpr double kAxis = 150.0; // the vertical axis of the bust and its pedestal

// Four tones from lit to darkest; the first three fill the shapes, the last one is used for
// outlines and lines.
const QColor kPlasterLight(252, 248, 238);
const QColor kPlaster(232, 224, 208);
const QColor kPlasterShade(176, 164, 144);
const QColor kPlasterDeep(132, 118, 98);

// The lit point is placed up and to the left within a shape, and radius is the distance at which
// full shade is reached. On the chest the light is at x 116 with radius 110, so the right shoulder
// near x 222 is almost fully shaded.
QRadialGradient plasterGradient(QPointF litPoint, double radius)
{
    QRadialGradient g(litPoint, radius);
    g.setColorAt(0.0, kPlasterLight);
    g.setColorAt(0.55, kPlaster);
    g.setColorAt(1.0, kPlasterShade);
    return g;
}

// How flat a horizontal circle looks at height y: the further below the eye,
// the rounder.
double flattening(double y)
{
    // The result is the vertical half-axis of the ellipse, in scene units: 100 units below the eye
    // gives 9. It depends on height alone, not on the circle's radius, and is positive only below
    // the vanishing point.
    return (y - kVanishingPoint.y()) * 0.09;
}

// A horizontal disc of the pedestal: its upper face and its rim.
void disc(QPainter& p, double radius, double top, double height, const QColor& light, const QColor& mid,
          const QColor& dark)
{
    // The lower edge lies further below the eye, so it is a little rounder than the upper one.
    const double ryTop = flattening(top);
    const double ryBottom = flattening(top + height);
    QPainterPath rim;
    rim.moveTo(kAxis - radius, top);
    rim.lineTo(kAxis - radius, top + height);
    // From 180 degrees, a half turn counter-clockwise runs from the left end through the bottom to
    // the right end. The box is centred on the lower edge's height, so the arc starts exactly
    // where the side line stopped.
    rim.arcTo(QRectF(kAxis - radius, top + height - ryBottom, 2 * radius, 2 * ryBottom), 180, 180);
    rim.lineTo(kAxis + radius, top);
    rim.closeSubpath();
    QLinearGradient round(kAxis - radius, 0, kAxis + radius, 0);
    round.setColorAt(0.0, mid);
    round.setColorAt(0.3, light);
    round.setColorAt(0.7, mid);
    round.setColorAt(1.0, dark);
    p.setPen(QPen(dark.darker(115), 0.8));
    p.setBrush(round);
    p.drawPath(rim);
    // The upper face is painted after the rim and hides the straight line that closes it.
    p.setBrush(light);
    p.drawEllipse(QPointF(kAxis, top), radius, ryTop);
}

void paintPedestal(QPainter& p)
{
    const QColor marbleLight(240, 233, 218);
    const QColor marble(208, 196, 174);
    const QColor marbleDark(140, 126, 104);

    // Shadows: on the floor to the right, and on the wall behind.
    p.setPen(Qt::NoPen);
    // Eight growing ellipses stacked, darkest where all overlap, and set 44 units to the right,
    // away from the light.
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(40, 15, 0, 14));
        p.drawEllipse(QPointF(kAxis + 44, 486), 84 + i * 3, 10 + i * 1.2);
    }
    // Only the part to the right of the shaft stays visible: the shaft ends 46 units from the
    // axis, the shadow starts at 74 and spreads.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(70, 30, 5, 9));
        p.drawRoundedRect(QRectF(kAxis - 30 - i, 328 - i, 104 + 2 * i, 116 + 2 * i), 6, 6);
    }

    // Built upwards from the floor. This slab spans y 462 to 480, and the next one stands on its
    // upper face.
    disc(p, 66, 462, 18, marbleLight, marble, marbleDark);
    disc(p, 58, 450, 12, marbleLight, marble, marbleDark);

    // Fluted shaft, shaded as a cylinder.
    const double shaftTop = 338, shaftBottom = 452, half = 46;
    // The shaft's rounded foot stands on the upper slab. Its top is cut straight at y 338, the
    // lower edge of the slab painted last, whose curved rim hides the cut.
    QPainterPath shaft;
    shaft.moveTo(kAxis - half, shaftTop);
    shaft.lineTo(kAxis - half, shaftBottom);
    const double ry = flattening(shaftBottom);
    shaft.arcTo(QRectF(kAxis - half, shaftBottom - ry, 2 * half, 2 * ry), 180, 180);
    shaft.lineTo(kAxis + half, shaftTop);
    shaft.closeSubpath();
    QLinearGradient round(kAxis - half, 0, kAxis + half, 0);
    round.setColorAt(0.0, marble);
    round.setColorAt(0.3, marbleLight);
    round.setColorAt(0.75, marble);
    round.setColorAt(1.0, marbleDark);
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawPath(shaft);
    for (int i = 1; i < 10; ++i) {
        // Equal angles of 18 degrees around the front of the cylinder, so the flutes crowd towards
        // the edges: the first two are 6.5 units apart, the two next to the middle about 14. The
        // ends 0 and 10 are left out because they would fall on the outline.
        const double c = -std::cos(i * M_PI / 10);
        const double x = kAxis + half * c;
        // How far the curved foot hangs down at this x: the full half-axis in the middle, nothing
        // at the edges. The flutes thus end along the curve, 4 units short of it.
        const double sag = flattening(shaftBottom) * std::sqrt(1 - c * c);
        p.setPen(QPen(QColor(120, 104, 84, 120), 1.3));
        p.drawLine(QPointF(x, shaftTop + 6), QPointF(x, shaftBottom + sag - 4));
        // A light line just right of the dark one: the right flank of a groove faces the light.
        p.setPen(QPen(QColor(255, 250, 240, 100), 0.9));
        p.drawLine(QPointF(x + 1.8, shaftTop + 6), QPointF(x + 1.8, shaftBottom + sag - 4));
    }

    disc(p, 60, 324, 14, marbleLight, marble, marbleDark);
}

void paintSocle(QPainter& p)
{
    // The small turned base of the bust.
    QPainterPath socle;
    // The foot, at y 326, rests on the pedestal's upper face; the top, at 298, goes under the
    // lower edge of the chest.
    socle.moveTo(kAxis - 34, 326);
    socle.lineTo(kAxis + 34, 326);
    socle.lineTo(kAxis + 30, 312);
    socle.quadTo(QPointF(kAxis + 20, 306), QPointF(kAxis + 22, 298));
    socle.lineTo(kAxis - 22, 298);
    socle.quadTo(QPointF(kAxis - 20, 306), QPointF(kAxis - 30, 312));
    socle.closeSubpath();
    QLinearGradient g(kAxis - 36, 0, kAxis + 36, 0);
    g.setColorAt(0.0, kPlaster);
    g.setColorAt(0.3, kPlasterLight);
    g.setColorAt(1.0, kPlasterShade);
    p.setPen(QPen(kPlasterDeep, 0.8));
    p.setBrush(g);
    p.drawPath(socle);
    p.setBrush(kPlaster);
    p.drawEllipse(QPointF(kAxis, 298), 24, 4);
}

void paintChest(QPainter& p)
{
    // Shoulders and chest, cut in the round as classical busts are.
    QPainterPath chest;
    // The right half mirrors the left about kAxis, point for point in reverse order. A change on
    // one side needs its mirror image on the other.
    chest.moveTo(kAxis - 22, 220);
    chest.cubicTo(QPointF(kAxis - 36, 226), QPointF(kAxis - 52, 228), QPointF(kAxis - 62, 234));
    chest.cubicTo(QPointF(kAxis - 72, 240), QPointF(kAxis - 74, 252), QPointF(kAxis - 72, 264));
    chest.cubicTo(QPointF(kAxis - 64, 280), QPointF(kAxis - 46, 292), QPointF(kAxis - 24, 298));
    chest.cubicTo(QPointF(kAxis - 10, 301), QPointF(kAxis + 10, 301), QPointF(kAxis + 24, 298));
    chest.cubicTo(QPointF(kAxis + 46, 292), QPointF(kAxis + 64, 280), QPointF(kAxis + 72, 264));
    chest.cubicTo(QPointF(kAxis + 74, 252), QPointF(kAxis + 72, 240), QPointF(kAxis + 62, 234));
    chest.cubicTo(QPointF(kAxis + 52, 228), QPointF(kAxis + 36, 226), QPointF(kAxis + 22, 220));
    chest.closeSubpath();
    p.setPen(QPen(kPlasterDeep, 0.9));
    p.setBrush(plasterGradient(QPointF(kAxis - 34, 240), 110));
    p.drawPath(chest);

    // The cloak thrown over the left shoulder: a few folds falling across the chest.
    p.save();
    // The cloak runs past the chest on the right and below; the clip gives it the outline of the
    // bust.
    p.setClipPath(chest);
    QPainterPath cloak;
    cloak.moveTo(kAxis + 24, 222);
    cloak.cubicTo(QPointF(kAxis + 8, 250), QPointF(kAxis - 30, 280), QPointF(kAxis - 70, 286));
    cloak.lineTo(kAxis - 60, 310);
    cloak.lineTo(kAxis + 90, 310);
    cloak.lineTo(kAxis + 90, 222);
    cloak.closeSubpath();
    QLinearGradient cloth(kAxis - 20, 240, kAxis + 60, 300);
    cloth.setColorAt(0.0, kPlasterLight);
    cloth.setColorAt(1.0, kPlasterShade);
    p.setPen(QPen(kPlasterDeep, 1.0));
    p.setBrush(cloth);
    p.drawPath(cloak);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        // s takes 12, 23, 34 and 45. The folds start 5.5 units apart at the shoulder and end 9.9
        // apart at the bottom, so they fan out.
        const double s = 12 + i * 11;
        QPainterPath fold(QPointF(kAxis + 30 + s * 0.5, 226 + s * 0.2));
        fold.cubicTo(QPointF(kAxis + 16 + s * 0.5, 252 + s * 0.3), QPointF(kAxis - 14 + s * 0.6, 282 + s * 0.1),
                     QPointF(kAxis - 44 + s * 0.9, 300));
        p.setPen(QPen(QColor(kPlasterDeep.red(), kPlasterDeep.green(), kPlasterDeep.blue(), 150), 1.8,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fold);
        p.setPen(QPen(QColor(255, 252, 244, 160), 1.3, Qt::SolidLine, Qt::RoundCap));
        // The same fold 3 units to the left in a light tone makes its lit ridge.
        p.drawPath(fold.translated(-3, 0));
    }
    // Ends the clip, which would otherwise cut off the shade below and the whole head.
    p.restore();

    // Shade under the beard.
    QRadialGradient shade(QPointF(kAxis + 6, 228), 36);
    shade.setColorAt(0.0, QColor(110, 94, 74, 120));
    shade.setColorAt(1.0, QColor(110, 94, 74, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(kAxis + 6, 230), 40, 14);
}

void curl(QPainter& p, QPointF centre, double radius)
{
    // The light sits up and to the left in every curl, which keeps the whole head lit from one
    // side.
    QRadialGradient g(centre - QPointF(radius * 0.4, radius * 0.5), radius * 1.5);
    g.setColorAt(0.0, kPlasterLight);
    g.setColorAt(0.6, kPlaster);
    g.setColorAt(1.0, kPlasterShade);
    p.setPen(QPen(QColor(kPlasterDeep.red(), kPlasterDeep.green(), kPlasterDeep.blue(), 150), 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(kPlasterDeep.red(), kPlasterDeep.green(), kPlasterDeep.blue(), 120), 0.8));
    p.setBrush(Qt::NoBrush);
    // QPainter counts in sixteenths of a degree: from 200 degrees, the arc turns 200 more through
    // the bottom to the upper right, a hook inside the curl.
    p.drawArc(QRectF(centre.x() - radius * 0.5, centre.y() - radius * 0.4, radius, radius * 0.9), 200 * 16,
              200 * 16);
}

void paintHead(QPainter& p, Random& random)
{
    // The features, hair and beard are placed relative to this point; the neck has fixed heights
    // and does not follow it.
    const QPointF face(kAxis, 170);

    // Neck.
    QLinearGradient neck(kAxis - 18, 0, kAxis + 18, 0);
    neck.setColorAt(0.0, kPlaster);
    neck.setColorAt(0.35, kPlasterLight);
    neck.setColorAt(1.0, kPlasterShade);
    p.setPen(Qt::NoPen);
    p.setBrush(neck);
    p.drawPolygon(QPolygonF({QPointF(kAxis - 17, 192), QPointF(kAxis + 17, 192), QPointF(kAxis + 24, 226),
                             QPointF(kAxis - 24, 226)}));

    // Ears.
    p.setBrush(plasterGradient(face + QPointF(-36, -4), 14));
    p.drawEllipse(face + QPointF(-30, 2), 6, 11);
    p.setBrush(plasterGradient(face + QPointF(26, -4), 14));
    p.drawEllipse(face + QPointF(30, 2), 6, 11);

    // Face.
    p.setBrush(plasterGradient(face + QPointF(-12, -14), 52));
    p.drawEllipse(face, 29, 38);

    // Hair: rows of curls over the brow and the crown.
    for (int row = 0; row < 4; ++row) {
        // Rows of 9, 7, 5 and 3 curls, from the outline of the hair inwards to the brow, each row
        // overlapping the one before.
        const int count = 9 - row * 2;
        for (int i = 0; i < count; ++i) {
            // Angles run from left to right over the head, starting at 14.4 degrees in row 0. Odd
            // rows start half a step further on, at 25.2 degrees in row 1, so their curls fall
            // over the gaps of the row before.
            const double a = M_PI * (0.08 + 0.84 * (i + 0.5 * (row % 2)) / (count - 0.5 + 0.5 * (row % 2)));
            const double rx = 28 - row * 6.5, ry = 35 - row * 7;
            const QPointF at = face + QPointF(-std::cos(a) * rx, -std::sin(a) * ry - 4 - row * 2);
            curl(p, at, 6.0 - row * 0.4 + random.uniform(-0.5, 0.5));
        }
    }

    // Brows and the shade of the eye sockets.
    p.setPen(Qt::NoPen);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF eye = face + QPointF(side * 11, 0);
        QRadialGradient socket(eye, 9);
        // The right socket is darker, as it lies on the side away from the light.
        socket.setColorAt(0.0, QColor(120, 104, 84, side < 0 ? 110 : 150));
        socket.setColorAt(1.0, QColor(120, 104, 84, 0));
        p.setBrush(socket);
        p.drawEllipse(eye, 10, 7);
        p.setBrush(kPlasterLight);
        p.drawEllipse(eye + QPointF(0, 1), 4.6, 2.4);
        p.setPen(QPen(kPlasterDeep, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(eye.x() - 6, eye.y() - 4, 12, 8), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(140, 126, 106, 170), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(eye.x() - 9, eye.y() - 9, 18, 10), 30 * 16, 120 * 16);
        // The arcs needed a pen. Without this reset the second eye and then the nose would be
        // outlined with it.
        p.setPen(Qt::NoPen);
    }

    // Nose, its right side in shade.
    QPainterPath nose(face + QPointF(-1, -4));
    nose.cubicTo(face + QPointF(2, 6), face + QPointF(7, 13), face + QPointF(6, 17));
    nose.quadTo(face + QPointF(0, 20), face + QPointF(-6, 17));
    nose.quadTo(face + QPointF(-3, 8), face + QPointF(-1, -4));
    QLinearGradient noseShade(face.x() - 6, 0, face.x() + 8, 0);
    noseShade.setColorAt(0.0, kPlasterLight);
    noseShade.setColorAt(1.0, kPlasterShade);
    p.setBrush(noseShade);
    p.drawPath(nose);
    p.setBrush(QColor(110, 94, 74, 160));
    p.drawEllipse(face + QPointF(-3, 18.5), 2.2, 1.2);
    p.drawEllipse(face + QPointF(4, 18.5), 2.2, 1.2);

    // Beard, made of curls, and the moustache above it.
    const double beardTop = face.y() + 14;
    for (int row = 0; row < 7; ++row) {
        const double y = beardTop + row * 6.2;
        // The half-width shrinks with the square of the row: 26, 25.4, 23.5, 20.4, 16.1, 10.5 and
        // 3.7, which rounds the beard off to a point.
        const double half = 26 - row * row * 0.62;
        // About one curl per 7.6 units of width. The last row would give int(3.68 / 3.8) = 0, and
        // the division by count below needs more than that, hence the minimum of 2.
        const int count = std::max(2, int(half / 3.8));
        for (int i = 0; i <= count; ++i) {
            const double x = face.x() - half + 2 * half * i / count;
            // In row 0 the offsets are 0, 8.7, 17.3 and 26 to either side; the three nearest the
            // middle are skipped, which leaves four curls.
            if (row == 0 && std::abs(x - face.x()) < 16)
                continue; // the cheeks above the moustache stay bare
            curl(p, QPointF(x + random.uniform(-1, 1), y + random.uniform(-1, 1)), 4.6 + random.uniform(-0.4, 0.5));
        }
    }
    // Painted last, over the upper curls of the beard, with the right half mirroring the left.
    QPainterPath moustache(face + QPointF(-15, 27));
    moustache.cubicTo(face + QPointF(-10, 20), face + QPointF(-3, 21), face + QPointF(0, 23));
    moustache.cubicTo(face + QPointF(3, 21), face + QPointF(10, 20), face + QPointF(15, 27));
    moustache.cubicTo(face + QPointF(8, 26), face + QPointF(3, 26), face + QPointF(0, 27));
    moustache.cubicTo(face + QPointF(-3, 26), face + QPointF(-8, 26), face + QPointF(-15, 27));
    p.setPen(QPen(kPlasterDeep, 0.8));
    p.setBrush(plasterGradient(face + QPointF(-6, 20), 18));
    p.drawPath(moustache);
}

} // namespace

// Painted from back to front, and the order matters: the chest covers the top of the socle, the
// head covers the neckline of the chest. Only the head uses the random source, to vary its curls.
// The painter's pen and brush are left changed.
void paintBust(QPainter& p, Random& random)
{
    paintPedestal(p);
    // The bust's shadow on the wall.
    p.setPen(Qt::NoPen);
    // One stack of ellipses for the head and one for the shoulders, both 18 units right of the
    // axis. They end at y 312, above the pedestal's top slab at 324.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(70, 30, 5, 9));
        p.drawEllipse(QPointF(kAxis + 18, 178), 30 + i * 2, 44 + i * 2);
        p.drawEllipse(QPointF(kAxis + 18, 266), 66 + i * 2, 36 + i * 2);
    }
    paintSocle(p);
    paintChest(p);
    paintHead(p, random);
}

} // namespace sommaire
