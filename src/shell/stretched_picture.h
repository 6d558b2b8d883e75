// SPDX-License-Identifier: GPL-3.0-or-later
// The table of contents' image control: a picture stretched to the control's size without
// keeping its aspect ratio ("stretch" mode). It keeps only the picture itself and stretches it
// each time it paints, into the part being painted: no screen-sized copy of the picture is
// kept (a QLabel with scaled contents keeps one, 8 MB at 1920 x 1080).
#pragma once

#include <QImage>
#include <QLabel>

#include <future>

class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget *parent = nullptr);

    // The picture; an opaque one covers the control, so what lies under it is not painted.
    void setPicture(const QPixmap &picture);
    // The picture read from `path`, decoded on another thread while the window is being set up
    // up; it is in place when the control is shown (or painted, whichever comes first).
    void setPictureFile(const QString &path);

    ~StretchedPicture() override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Waits for a picture being decoded and puts it in place.
    void takeDecodedPicture();

    std::future<QImage> m_decoding;
};
