// SPDX-License-Identifier: GPL-3.0-or-later
#include "stretched_picture.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

StretchedPicture::StretchedPicture(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void StretchedPicture::setPicture(const QPixmap &picture)
{
    if (m_decoding.valid()) // a picture given now replaces the one being decoded
        m_decoding.wait(), m_decoding = {};
    setPixmap(picture);
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel());
}

StretchedPicture::~StretchedPicture()
{
    if (m_decoding.valid())
        m_decoding.wait();
}

void StretchedPicture::setPictureFile(const QString &path)
{
    takeDecodedPicture();
    // Whether the picture covers what lies under it must be known before the first paint; the
    // file's header says it.
    const QImage::Format format = QImageReader(path).imageFormat();
    setPixmap(QPixmap());
    setAttribute(Qt::WA_OpaquePaintEvent, format != QImage::Format_Invalid && !QImage(1, 1, format).hasAlphaChannel());
    m_decoding = std::async(std::launch::async, [path] { return QImageReader(path).read(); });
}

void StretchedPicture::takeDecodedPicture()
{
    if (!m_decoding.valid())
        return;
    const QImage picture = m_decoding.get();
    setPicture(QPixmap::fromImage(picture));
}

// Taken here rather than at the first paint: putting a picture in place asks for a paint, which
// would paint the whole screen twice.
void StretchedPicture::showEvent(QShowEvent *event)
{
    takeDecodedPicture();
    QLabel::showEvent(event);
}

void StretchedPicture::paintEvent(QPaintEvent *event)
{
    takeDecodedPicture();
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
