// SPDX-License-Identifier: GPL-3.0-or-later
// The blackboard: wooden frame, green slate with traces of old chalk, the
// course's title and a chalk drawing of a right triangle with the squares on
// its sides, and the chalk tray with its chalk and its duster.

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>

#include "scene.h"

namespace sommaire {

namespace {

// In scene units: x from 285 to 945, y from 38 to 362. The frame, slate and tray are laid out from
// it, but the figure, the formulas and the heights of the titles are fixed numbers that do not
// follow when it moves.
const QRectF kFrame(285, 38, 660, 324);
// The frame is 16 units wide all round, which leaves a slate from (301, 54) to (929, 346).
const QRectF kSlate = kFrame.adjusted(16, 16, -16, -16);

const QColor kChalkWhite(246, 246, 236);
const QColor kChalkYellow(255, 226, 96);
const QColor kChalkBlue(140, 210, 255);
// Yellow hatching shows the green slate through it: a warmer yellow keeps it yellow.
const QColor kChalkHatchYellow(255, 204, 40);

void paintFrame(QPainter& p)
{
    // Soft shadow on the wall, the light coming from the upper left.
    p.setPen(Qt::NoPen);
    // Ten faint rectangles, each a unit larger on every side, lie on top of each other. The middle
    // receives all ten layers, about 30 % cover together, and the outer ring just one, which gives
    // the soft edge.
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(70, 30, 5, 9));
        p.drawRoundedRect(kFrame.translated(9, 11).adjusted(-i, -i, i, i), 6 + i, 6 + i);
    }

    QLinearGradient wood(kFrame.topLeft(), kFrame.bottomRight());
    wood.setColorAt(0.0, QColor(150, 92, 48));
    wood.setColorAt(0.5, QColor(122, 70, 34));
    wood.setColorAt(1.0, QColor(92, 50, 22));
    p.setBrush(wood);
    p.drawRoundedRect(kFrame, 4, 4);

    // Bevels: lit on the upper and left edges, in shade on the others.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 160, 104, 200), 2));
    p.drawLine(kFrame.topLeft() + QPointF(3, 2), kFrame.topRight() + QPointF(-3, 2));
    p.drawLine(kFrame.topLeft() + QPointF(2, 3), kFrame.bottomLeft() + QPointF(2, -3));
    // The slate lies deeper than the frame, so the light falls the other way round here: its upper
    // and left borders are in shade, the lower and right ones catch the light. The lines sit 2
    // units outside kSlate, so paintSlate() does not cover them.
    p.setPen(QPen(QColor(60, 30, 12, 200), 2));
    p.drawLine(kSlate.topLeft() + QPointF(-2, -2), kSlate.topRight() + QPointF(2, -2));
    p.drawLine(kSlate.topLeft() + QPointF(-2, -2), kSlate.bottomLeft() + QPointF(-2, 2));
    p.setPen(QPen(QColor(190, 130, 80, 160), 1.6));
    p.drawLine(kSlate.bottomLeft() + QPointF(-2, 2), kSlate.bottomRight() + QPointF(2, 2));
    p.drawLine(kSlate.topRight() + QPointF(2, -2), kSlate.bottomRight() + QPointF(2, 2));

    // Wood grain on the frame.
    p.setPen(QPen(QColor(70, 36, 14, 60), 0.8));
    // Four lines on the upper rail, at y 42, 45.2, 48.4 and 51.6; the loop below does the same on
    // the lower rail.
    for (double y = kFrame.top() + 4; y < kSlate.top() - 2; y += 3.2)
        p.drawLine(QPointF(kFrame.left() + 10, y), QPointF(kFrame.right() - 10, y + 0.6));
    for (double y = kSlate.bottom() + 4; y < kFrame.bottom() - 2; y += 3.2)
        p.drawLine(QPointF(kFrame.left() + 10, y), QPointF(kFrame.right() - 10, y - 0.6));
}

// The random source is shared with the chalk work painted afterwards, so adding or removing a draw
// here also changes how the letters there are jittered.
void paintSlate(QPainter& p, Random& random)
{
    // Centred up and to the left of the middle, towards the light. The radius is 471 units and the
    // farthest corner, the lower right, is about 418 away, so the slate darkens right up to that
    // corner.
    QRadialGradient slate(kSlate.center() + QPointF(-60, -40), kSlate.width() * 0.75);
    slate.setColorAt(0.0, QColor(58, 96, 72));
    slate.setColorAt(0.6, QColor(44, 78, 58));
    slate.setColorAt(1.0, QColor(30, 58, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(slate);
    p.drawRect(kSlate);

    // Smears left by the duster.
    p.save();
    // A smear may start 40 units left of the slate and run 300 units on, so without the clip it
    // would cross the wooden frame.
    p.setClipRect(kSlate);
    for (int i = 0; i < 14; ++i) {
        const QPointF start(random.uniform(kSlate.left() - 40, kSlate.right()),
                            random.uniform(kSlate.top(), kSlate.bottom()));
        QPainterPath swipe(start);
        const double length = random.uniform(120, 300);
        swipe.cubicTo(start + QPointF(length * 0.3, random.uniform(-25, 25)),
                      start + QPointF(length * 0.7, random.uniform(-25, 25)),
                      start + QPointF(length, random.uniform(-20, 20)));
        // The opacity is only a few levels out of 255: the smears show mainly where several
        // overlap.
        p.setPen(QPen(QColor(230, 240, 230, int(random.uniform(6, 13))), random.uniform(18, 40),
                      Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(swipe);
    }
    p.restore();
}

// The text as a hand writes it on a board: each letter slightly tilted and
// off the line.
QPainterPath handwrittenText(const QString& text, const QFont& font, QPointF baselineCentre,
                             Random& random)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    QPainterPath path;
    // Works one UTF-16 unit at a time, so a text must use characters that fit in one unit, accents
    // included.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        QPainterPath letter;
        // Built at the origin, so that the tilt below turns the letter about the start of its own
        // baseline.
        letter.addText(0, 0, font, QString(text[i]));
        QTransform jitter;
        // The position is the width of all the text before the letter: skipped spaces still count
        // and the jitter does not add up along the line. QTransform applies the later call first,
        // so the letter is rotated, then moved. The other way round, 3 degrees would lift a letter
        // 300 units along by about 16.
        jitter.translate(metrics.horizontalAdvance(text.left(i)) + random.uniform(-0.6, 0.6),
                         random.uniform(-1.2, 1.2));
        jitter.rotate(random.uniform(-3, 3));
        path.addPath(jitter.map(letter));
    }
    // Centred on the width without jitter, so the line stays in place whatever the random draws.
    path.translate(baselineCentre.x() - width / 2, baselineCentre.y());
    return path;
}

void chalkText(QPainter& p, const QString& text, const QFont& font, QPointF baselineCentre,
               const QColor& colour, Random& random)
{
    const QPainterPath path = handwrittenText(text, font, baselineCentre, random);
    // The outline in the same colour thickens each letter by about half a unit on every side.
    p.setPen(QPen(colour, 1.1));
    p.setBrush(colour);
    p.drawPath(path);
}

// Hatching inside a polygon, as a pupil colours with the side of a chalk stick.
void chalkHatch(QPainter& p, const QPolygonF& area, const QColor& colour)
{
    p.save();
    QPainterPath clip;
    clip.addPolygon(area);
    // The strokes below cross the whole bounding box; the clip cuts them to the polygon.
    p.setClipPath(clip);
    const QRectF box = area.boundingRect();
    QColor c = colour;
    c.setAlpha(200);
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Each stroke rises at 45 degrees, so it moves right by the height of the box. Starting that
    // far to the left fills the upper left corner too. A step of 4.2 along the base puts the
    // strokes about 3 units apart.
    for (double d = -box.height(); d < box.width(); d += 4.2)
        p.drawLine(QPointF(box.left() + d, box.bottom()),
                   QPointF(box.left() + d + box.height(), box.top()));
    // A thin wash over the whole area tints the slate left between the strokes.
    c.setAlpha(80);
    p.fillPath(clip, c);
    p.restore();
}

void paintPythagorasFigure(QPainter& p, const QFont& labelFont)
{
    // A 3-4-5 triangle, right-angled at A, hypotenuse [BC] at the bottom,
    // drawn as in the proof by areas: the altitude from A cuts the square on
    // [BC] into two rectangles, each coloured like the square it matches.
    const double unit = 12.8;
    // Where B falls. The figure reaches 5.6 units above it and 5 below, so from y 200 to 336,
    // between the stroke under the title and the clip at 342.
    const QPointF origin(366, 272);
    // Turns figure units, ordinates upwards, into scene coordinates, where y grows downwards.
    auto at = [&](double x, double y) { return origin + QPointF(x * unit, -y * unit); };

    // BA is (3.2, 2.4), of length 4, and AC is (1.8, -2.4), of length 3. H, the foot of the
    // altitude, cuts BC into 3.2 and 1.8, so the rectangles below have areas 3.2 x 5 = 16 and 1.8
    // x 5 = 9, those of the two squares.
    const QPointF B = at(0, 0), C = at(5, 0), A = at(3.2, 2.4), H = at(3.2, 0);
    const QPointF G = at(3.2, -5), K = at(0, -5), F = at(5, -5);
    // Outer corners come from turning a side a quarter turn: BA gives (-2.4, 3.2), added to B and
    // to A. AC gives (2.4, 1.8) in the same way.
    const QPointF baOuter1 = at(0.8, 5.6), baOuter2 = at(-2.4, 3.2);
    const QPointF acOuter1 = at(7.4, 1.8), acOuter2 = at(5.6, 4.2);

    chalkHatch(p, QPolygonF({B, A, baOuter1, baOuter2}), kChalkHatchYellow);
    chalkHatch(p, QPolygonF({B, H, G, K}), kChalkHatchYellow);
    chalkHatch(p, QPolygonF({A, C, acOuter1, acOuter2}), kChalkBlue);
    chalkHatch(p, QPolygonF({H, C, F, G}), kChalkBlue);

    // Outlines go over the hatching to stay crisp. The triangle is not drawn by itself: its sides
    // are edges of the three squares.
    p.setPen(QPen(kChalkWhite, 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({B, A, baOuter1, baOuter2}));
    p.drawPolygon(QPolygonF({A, C, acOuter1, acOuter2}));
    p.drawPolygon(QPolygonF({B, C, F, K}));
    p.setPen(QPen(kChalkWhite, 1.6, Qt::DashLine, Qt::RoundCap));
    p.drawLine(A, G);

    // Right-angle mark at A.
    const QPointF toB = (B - A) * (0.7 / 4.0);
    // AC is 3 units long, so this scales it to 0.7 unit, as toB does with the 4 units of BA; the
    // mark is thus a square.
    const QPointF toC = (C - A) * (0.7 / 3.0);
    p.setPen(QPen(kChalkWhite, 1.4));
    p.drawPolyline(QPolygonF({A + toB, A + toB + toC, A + toC}));

    p.setPen(kChalkWhite);
    p.setFont(labelFont);
    p.drawText(A + QPointF(-5, -7), QStringLiteral("A"));
    p.drawText(B + QPointF(-17, 8), QStringLiteral("B"));
    p.drawText(C + QPointF(5, 8), QStringLiteral("C"));
}

void paintChalkWork(QPainter& board, Random& random)
{
    // The layer has the size of the device in pixels, not of the scene, so the chalk is drawn at
    // full resolution and can be grained apart from the slate.
    auto* device = board.device();
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setTransform(board.transform());
        // Set after the transform, because the clip is given in scene units.
        p.setClipRect(kSlate.adjusted(4, 4, -4, -4));

        QFont title(QStringLiteral("Liberation Serif"));
        title.setPixelSize(46);
        title.setItalic(true);
        title.setBold(true);
        const double centreX = kSlate.center().x();
        chalkText(p, QStringLiteral(u"Un petit cours pour le collège"), title,
                  QPointF(centreX, 110), kChalkWhite, random);
        chalkText(p, QStringLiteral(u"Zi vadedozov ar Orazuzazo"), title,
                  QPointF(centreX, 170), kChalkYellow, random);
        // A stroke under the title, as a teacher would draw it.
        QPainterPath stroke(QPointF(centreX - 190, 188));
        stroke.cubicTo(QPointF(centreX - 60, 184), QPointF(centreX + 80, 191), QPointF(centreX + 190, 185));
        p.setPen(QPen(kChalkWhite, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stroke);

        QFont label(QStringLiteral("Liberation Serif"));
        label.setPixelSize(19);
        label.setItalic(true);
        label.setBold(true);
        paintPythagorasFigure(p, label);

        QFont formula(QStringLiteral("Liberation Serif"));
        formula.setPixelSize(32);
        formula.setItalic(true);
        formula.setBold(true);
        chalkText(p, QStringLiteral(u"BC² = BA² + AC²"), formula, QPointF(680, 262), kChalkWhite, random);
        formula.setPixelSize(26);
        chalkText(p, QStringLiteral(u"5² = 4² + 3²"), formula, QPointF(680, 306), kChalkBlue, random);
    }
    // The block above has ended the layer's painter before the pixels are worked on. The grain
    // comes before the blur, so the halo is made from the grained chalk.
    applyChalkGrain(layer, random);

    board.save();
    // The layer already holds the board's transform; drawing it through that transform again would
    // scale and shift the chalk twice.
    board.resetTransform();
    board.setOpacity(0.45);
    // The blurred copy at 45 % goes underneath as a dusty halo, the sharp chalk on top.
    board.drawImage(0, 0, boxBlur(layer, 2));
    board.setOpacity(1.0);
    board.drawImage(0, 0, layer);
    board.restore();
}

void paintTray(QPainter& p)
{
    const double top = kFrame.bottom();
    // The upper face widens from 6 to 12 units beyond the frame towards the viewer, as a shelf
    // seen from above.
    QPolygonF upper;
    upper << QPointF(kFrame.left() - 6, top) << QPointF(kFrame.right() + 6, top)
          << QPointF(kFrame.right() + 12, top + 9) << QPointF(kFrame.left() - 12, top + 9);
    QLinearGradient lit(0, top, 0, top + 9);
    lit.setColorAt(0.0, QColor(120, 70, 34));
    lit.setColorAt(1.0, QColor(172, 112, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(upper);
    QLinearGradient front(0, top + 9, 0, top + 18);
    front.setColorAt(0.0, QColor(130, 76, 38));
    front.setColorAt(1.0, QColor(78, 40, 16));
    p.setBrush(front);
    p.drawRect(QRectF(kFrame.left() - 12, top + 9, kFrame.width() + 24, 9));
    p.setBrush(QColor(60, 25, 5, 60));
    p.drawRect(QRectF(kFrame.left() - 12, top + 18, kFrame.width() + 24, 4));
    // Chalk dust along the tray.
    p.setBrush(QColor(240, 240, 230, 40));
    p.drawRect(QRectF(kFrame.left() + 20, top + 2, kFrame.width() - 40, 4));

    // Each stick lies between 1 and 7 units below the frame's edge, within the 9 units of the
    // upper face.
    auto stick = [&](double x, double length, const QColor& colour) {
        const QRectF body(x, top + 1, length, 6);
        QLinearGradient g(0, body.top(), 0, body.bottom());
        g.setColorAt(0.0, colour.lighter(108));
        g.setColorAt(1.0, colour.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(body, 2.5, 2.5);
    };
    stick(420, 28, QColor(248, 248, 240));
    stick(456, 20, QColor(255, 226, 110));
    stick(484, 24, QColor(250, 160, 170));

    // The duster: a wooden back on a grey felt.
    const QRectF felt(748, top - 4, 70, 7);
    p.setBrush(QColor(120, 120, 118));
    p.drawRoundedRect(felt, 2, 2);
    const QRectF back(750, top - 16, 66, 13);
    QLinearGradient woodBack(0, back.top(), 0, back.bottom());
    woodBack.setColorAt(0.0, QColor(214, 170, 110));
    woodBack.setColorAt(1.0, QColor(150, 104, 56));
    p.setBrush(woodBack);
    p.drawRoundedRect(back, 3, 3);
}

} // namespace

// Painted from back to front: each part covers some of the one before, and the tray with its
// duster overlaps the lower rail. The painter's pen and brush are left changed, so the caller must
// set its own afterwards.
void paintBlackboard(QPainter& p, Random& random)
{
    paintFrame(p);
    paintSlate(p, random);
    paintChalkWork(p, random);
    paintTray(p);
}

} // namespace sommaire
