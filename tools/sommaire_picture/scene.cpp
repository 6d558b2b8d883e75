// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

namespace sommaire {

// Composes the picture back to front with one painter and one random sequence, so adding or moving
// a part that draws random numbers also changes the parts after it.
QPointF towardVanishingPoint(QPointF front, double y)
{
    // From (100, 600) to y = 440, t is 160 / 320 = 0.5 and x becomes 300. A front point at the
    // vanishing point's height would divide by zero.
    const double t = (front.y() - y) / (front.y() - kVanishingPoint.y());
    return {front.x() + (kVanishingPoint.x() - front.x()) * t, y};
}

QImage paintPicture()
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    Random random(20260102);

    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
    // Factors 0.8 across and 1 down let the parts draw in scene units.
    p.scale(kPictureSize.width() / kSceneWidth, kPictureSize.height() / kSceneHeight);

    paintRoom(p, random);
    paintClock(p);
    paintBlackboard(p, random);
    paintBust(p, random);
    paintDesk(p, random);
    paintBooks(p, random);
    paintSetSquareAndApple(p);
    paintGlobe(p, random);
    paintVignette(p);
    p.end();

    return picture.convertToFormat(QImage::Format_RGB32);
}

void paintVignette(QPainter& p)
{
    QRadialGradient shade(QPointF(kSceneWidth / 2, kSceneHeight * 0.45), kSceneWidth * 0.68);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.7, QColor(30, 10, 0, 0));
    shade.setColorAt(1.0, QColor(30, 10, 0, 90));
    p.fillRect(QRectF(0, 0, kSceneWidth, kSceneHeight), shade);
}

} // namespace sommaire
