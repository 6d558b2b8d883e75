// SPDX-License-Identifier: GPL-3.0-or-later
// course_icon <folder> [<file.ico>]
// Draws the course's icon, a right triangle with the squares of its three sides (the figure of
// Pythagoras' theorem), as PNG files <folder>/pythagore-<size>.png for each size of the hicolor
// icon theme from 16 to 256 pixels. Each size is drawn for itself, not scaled from another, so
// the small ones keep clear edges: the outlines thin out and the right-angle mark goes below 48.
// With a second argument it also writes one Windows icon file holding every size.

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The figure in units, ordinates upwards: the right angle at C, legs CB = 4 and CA = 3, each
// square outside the triangle. Its bounding box is [-3, 7] x [-4, 7].
const QPointF C(0, 0), B(4, 0), A(0, 3);
const QPointF kOutward(3, 4); // the side AB turned a quarter away from C
constexpr double kMinX = -3, kMaxX = 7, kMinY = -4, kMaxY = 7;

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // One scale for both axes; the figure centred, with half a pixel of room for the outline.
    const double margin = std::max(0.5, size / 32.0);
    const double scale = (size - 2 * margin) / std::max(kMaxX - kMinX, kMaxY - kMinY);
    QTransform toPixels;
    toPixels.translate(size / 2.0, size / 2.0);
    toPixels.scale(scale, -scale);
    toPixels.translate(-(kMinX + kMaxX) / 2, -(kMinY + kMaxY) / 2);

    const QPolygonF legSquareB{C, B, B + QPointF(0, -4), C + QPointF(0, -4)};
    const QPolygonF legSquareA{C, A, A + QPointF(-3, 0), C + QPointF(-3, 0)};
    const QPolygonF hypotenuseSquare{A, B, B + kOutward, A + kOutward};
    const QPolygonF triangle{C, B, A};

    const QColor outline(40, 44, 52);
    const double penWidth = std::max(1.0, size / 64.0);
    QPen pen(outline, penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);

    const auto fill = [&](const QPolygonF &shape, const QColor &colour) {
        p.setBrush(colour);
        p.drawPolygon(toPixels.map(shape));
    };
    fill(hypotenuseSquare, QColor(224, 83, 61)); // the square of the hypotenuse: coral
    fill(legSquareB, QColor(246, 196, 48));      // the squares of the two legs: yellow and blue
    fill(legSquareA, QColor(58, 124, 214));
    fill(triangle, QColor(255, 255, 255));

    if (size >= 48) {
        // The right angle's mark at C.
        const double side = 0.8;
        QPainterPath mark;
        mark.moveTo(toPixels.map(C + QPointF(side, 0)));
        mark.lineTo(toPixels.map(C + QPointF(side, side)));
        mark.lineTo(toPixels.map(C + QPointF(0, side)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    }
    p.end();
    return image;
}

// A Windows icon file holding every size, each entry a PNG image (read by Windows Vista and
// later): a header, one directory entry of 16 bytes per size, then the images.
bool writeIco(const QString &fileName)
{
    QList<QByteArray> images;
    for (int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!drawIcon(size).save(&buffer, "PNG"))
            return false;
        images << png;
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = kSizes[i];
        const quint8 side = size >= 256 ? 0 : quint8(size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &png : images)
        out.writeRawData(png.constData(), int(png.size()));
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: course_icon <folder> [<file.ico>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : kSizes) {
        const QString file = QStringLiteral("%1/pythagore-%2.png").arg(folder).arg(size);
        if (!drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "course_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    if (argc == 3 && !writeIco(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "course_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
