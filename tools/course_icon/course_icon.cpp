// SPDX-License-Identifier: GPL-3.0-or-later
// course_icon <folder>
// Draws the course's icon, a right triangle with the squares of its three sides (the figure of
// Pythagoras' theorem), as PNG files <folder>/pythagore-<size>.png for each size of the hicolor
// icon theme from 16 to 256 pixels. Each size is drawn for itself, not scaled from another, so
// the small ones keep clear edges: the outlines thin out and the right-angle mark goes below 48.
//
// course_icon --compare <reference folder> <drawn folder>
// Compares the icons of two folders size by size and exits 1 unless each pair shows the same
// picture. Processors and Qt's code paths antialias edges slightly differently, so two drawings
// of one figure may differ by a level here and there: a pair matches when the sizes are equal, no
// channel of any pixel is off by more than kMaxLevels and at most kMaxOffPercent % of the pixels
// are off by more than kNoiseLevels. Any change of the drawing itself moves far more than that.
//
// course_icon --ico <file.ico> writes one Windows icon file holding every size, each a PNG.
//
// course_icon --leg <length> <folder> draws the figure with the horizontal leg <length> units
// long instead of 4: another figure, which --compare must tell from the course's icon.

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

constexpr int kMaxLevels = 8;         // no channel further off than this, out of 255
constexpr int kNoiseLevels = 2;       // differences up to this are antialiasing noise...
constexpr double kMaxOffPercent = 1;  // ...and at most this share of the pixels goes beyond it

// The figure in units, ordinates upwards: the right angle at C, legs CB = leg (4 in the icon)
// and CA = 3, each square outside the triangle.
QImage drawIcon(int size, double leg)
{
    const QPointF C(0, 0), B(leg, 0), A(0, 3);
    const QPointF outward(A.y(), B.x()); // the side AB turned a quarter away from C
    const QPolygonF legSquareB{C, B, B + QPointF(0, -leg), C + QPointF(0, -leg)};
    const QPolygonF legSquareA{C, A, A + QPointF(-3, 0), C + QPointF(-3, 0)};
    const QPolygonF hypotenuseSquare{A, B, B + outward, A + outward};
    const QPolygonF triangle{C, B, A};
    const QRectF box = legSquareB.boundingRect()
                           .united(legSquareA.boundingRect())
                           .united(hypotenuseSquare.boundingRect()); // [-3, 7] x [-4, 7] for the icon

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // One scale for both axes; the figure centred, with half a pixel of room for the outline.
    const double margin = std::max(0.5, size / 32.0);
    const double scale = (size - 2 * margin) / std::max(box.width(), box.height());
    QTransform toPixels;
    toPixels.translate(size / 2.0, size / 2.0);
    toPixels.scale(scale, -scale);
    toPixels.translate(-box.center().x(), -box.center().y());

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

QString iconFile(const QString &folder, int size)
{
    return QStringLiteral("%1/pythagore-%2.png").arg(folder).arg(size);
}

int drawAll(const QString &folder, double leg)
{
    for (int size : kSizes) {
        const QString file = iconFile(folder, size);
        if (!drawIcon(size, leg).save(file, "PNG")) {
            std::fprintf(stderr, "course_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// Whether <drawn> shows the same picture as <reference>; prints what differs when it does not.
// Pixels are compared premultiplied, so the colour of a fully transparent pixel does not count.
bool samePicture(const QString &reference, const QString &drawn)
{
    const QImage a = QImage(reference).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = QImage(drawn).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", qPrintable(drawn),
                     qPrintable(a.isNull() ? reference : drawn));
        return false;
    }
    if (a.size() != b.size()) {
        std::fprintf(stderr, "%s: %dx%d pixels, %s has %dx%d\n", qPrintable(drawn), b.width(),
                     b.height(), qPrintable(reference), a.width(), a.height());
        return false;
    }
    int worst = 0;
    qsizetype beyondNoise = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int off = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])),
                                      std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                      std::abs(qBlue(ra[x]) - qBlue(rb[x])),
                                      std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            worst = std::max(worst, off);
            beyondNoise += off > kNoiseLevels;
        }
    }
    const qsizetype pixels = qsizetype(a.width()) * a.height();
    const bool same = worst <= kMaxLevels && beyondNoise * 100 <= kMaxOffPercent * pixels;
    if (!same)
        std::fprintf(stderr,
                     "%s differs from %s: a channel off by %d levels (at most %d allowed), "
                     "%lld of %lld pixels off by more than %d (at most %g %% allowed)\n",
                     qPrintable(drawn), qPrintable(reference), worst, kMaxLevels,
                     static_cast<long long>(beyondNoise), static_cast<long long>(pixels),
                     kNoiseLevels, kMaxOffPercent);
    return same;
}

int compareAll(const QString &reference, const QString &drawn)
{
    bool same = true;
    for (int size : kSizes)
        same = samePicture(iconFile(reference, size), iconFile(drawn, size)) && same;
    return same ? 0 : 1;
}

// A Windows icon file holding every size, each entry a PNG image (read by Windows Vista and
// later): a header, one directory entry of 16 bytes per size, then the images.
int writeIco(const QString &fileName)
{
    QList<QByteArray> images;
    for (int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!drawIcon(size, 4).save(&buffer, "PNG"))
            return 1;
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
    if (file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush())
        return 0;
    std::fprintf(stderr, "course_icon: cannot write %s\n", qPrintable(fileName));
    return 1;
}

int usage()
{
    std::fprintf(stderr, "usage: course_icon [--leg <length>] <folder>\n"
                         "       course_icon --compare <reference folder> <drawn folder>\n"
                         "       course_icon --ico <file.ico>\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0)
        return compareAll(arg(2), arg(3));
    if (argc == 3 && std::strcmp(argv[1], "--ico") == 0 && argv[2][0] != '\0')
        return writeIco(arg(2));
    double leg = 4;
    int first = 1;
    if (argc == 4 && std::strcmp(argv[1], "--leg") == 0) {
        bool number = false;
        leg = arg(2).toDouble(&number);
        if (!number || !(leg > 0 && leg <= 100))
            return usage();
        first = 3;
    }
    if (argc != first + 1 || argv[first][0] == '\0')
        return usage();
    return drawAll(arg(first), leg);
}
