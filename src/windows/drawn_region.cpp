// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawn_region.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {
// The colour most of the picture shows, sampled on a sparse grid.
QRgb backgroundOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    const int stepX = std::max(1, image.width() / 64), stepY = std::max(1, image.height() / 64);
    for (int y = 0; y < image.height(); y += stepY)
        for (int x = 0; x < image.width(); x += stepX)
            ++counts[image.pixel(x, y) & 0xffffff];
    QRgb best = 0xffffff;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// Antialiased edges and soft fills leave pixels a shade off the background: only a clear
// difference counts as drawn.
bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
}
} // namespace

QRegion drawnRegion(QWidget *widget, const QRect &part, int cell)
{
    const QRect inside = part.intersected(widget ? widget->rect() : QRect());
    if (inside.isEmpty() || cell < 1)
        return {};
    // Painted at one device pixel per logical pixel, whatever the screen's ratio.
    QImage image(inside.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(inside));
    const QRgb background = backgroundOf(image);
    QRegion drawn;
    for (int top = 0; top < image.height(); top += cell) {
        for (int left = 0; left < image.width(); left += cell) {
            const int right = std::min(image.width(), left + cell), bottom = std::min(image.height(), top + cell);
            bool ink = false;
            for (int y = top; y < bottom && !ink; ++y) {
                const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = left; x < right; ++x)
                    if (differs(row[x], background)) {
                        ink = true;
                        break;
                    }
            }
            if (ink)
                drawn += QRect(inside.left() + left, inside.top() + top, right - left, bottom - top);
        }
    }
    return drawn;
}
