#include "stretched_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

StretchedPicture::StretchedPicture(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void StretchedPicture::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel());
}

void StretchedPicture::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // In bands of rows: over a larger area QPainter spreads a stretched picture over its pool of
    // threads, which grows by a thread now and then for the life of the program.
    constexpr int kBand = 48;
    for (const QRect &part : event->region())
        for (int y = part.top(); y <= part.bottom(); y += kBand) {
            painter.setClipRect(QRect(part.left(), y, part.width(), std::min(kBand, part.bottom() + 1 - y)));
            painter.drawPixmap(contentsRect(), picture, picture.rect());
        }
}
