#include "stretched_picture.h"

#include <QPaintEvent>
#include <QPainter>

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
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(contentsRect(), picture, picture.rect());
}
