// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the committed icons against what course_icon draws lets antialiasing noise through
// (another processor's rounding of the same figure) and stops any change of the figure. Each case
// runs the check itself, the committed icons against a copy of them altered as the case says or
// against icons drawn with other options of course_icon.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Same sizes as the tool's own list: check() reads or copies one committed file for each, and a
// row's onlySize has to be one of them for its alteration to be applied.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString iconFile(const QString &folder, int size)
{
    return QStringLiteral("%1/pythagore-%2.png").arg(folder).arg(size);
}

// Moves one colour channel of <count> opaque pixels, spread over the picture, by <levels>
// (up, or down where up would leave the range). Opaque pixels make the move exact.
void nudge(QImage &image, qsizetype count, int levels)
{
    // Counts the opaque pixels first, then moves every step-th one. With 200 opaque pixels and a
    // count of 3, step is 66 and the opaque pixels 0, 66 and 132 are moved. Rounding step down
    // guarantees that count of them are found. count must be at least 1, as it divides.
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    qsizetype opaque = 0;
    for (qsizetype i = 0; i < pixels; ++i)
        opaque += qAlpha(image.pixel(i % image.width(), i / image.width())) == 255;
    QVERIFY2(count <= opaque, "not enough opaque pixels to move");
    const qsizetype step = opaque / count;
    qsizetype seen = 0, moved = 0;
    for (qsizetype i = 0; i < pixels && moved < count; ++i) {
        const int x = i % image.width(), y = i / image.width();
        const QRgb p = image.pixel(x, y);
        // The short circuit matters: seen advances on opaque pixels only, so the spacing is
        // counted among them.
        if (qAlpha(p) != 255 || seen++ % step != 0)
            continue;
        int rgb[3] = {qRed(p), qGreen(p), qBlue(p)};
        // Successive pixels take the move in red, green and blue in turn.
        int &c = rgb[moved % 3];
        // With levels 8, a channel at 100 becomes 108, and one at 250 becomes 242 because 258
        // would not fit.
        c = c + levels <= 255 ? c + levels : c - levels;
        image.setPixel(x, y, qRgba(rgb[0], rgb[1], rgb[2], 255));
        ++moved;
    }
    QCOMPARE(moved, count);
}

using Alteration = std::function<void(QImage &)>;

} // namespace

// Qt Test runs check() once per row of check_data(). Each run works in its own temporary folder
// and only reads the committed icons.
class CourseIconToleranceTest : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<Alteration>("alter");
        QTest::addColumn<int>("onlySize"); // 0: every size is altered
        QTest::addColumn<QStringList>("toolArgs");
        QTest::addColumn<bool>("passes");

        // Rounded down, so a 16x16 icon gives 2 pixels, within the tool's 1 % limit.
        const auto percent = [](QImage &im) { return qsizetype(im.width()) * im.height() / 100; };
        QTest::newRow("a few pixels off by 1 or 2 levels")
            << Alteration([](QImage &im) { nudge(im, 3, 1); nudge(im, 2, 2); }) << 0
            << QStringList() << true;
        QTest::newRow("a tenth of the pixels off by 2 levels")
            << Alteration([&](QImage &im) { nudge(im, percent(im) * 10, 2); }) << 0
            << QStringList() << true;
        QTest::newRow("1 % of the pixels off by 3 levels")
            << Alteration([&](QImage &im) { nudge(im, percent(im), 3); }) << 0
            << QStringList() << true;
        // At 32x32 this is 11 of 1024 pixels, just above 1 %; 3 levels is the smallest move that
        // the tool counts beyond noise.
        QTest::newRow("one pixel more than 1 % off by 3 levels")
            << Alteration([&](QImage &im) { nudge(im, percent(im) + 1, 3); }) << 32
            << QStringList() << false;
        QTest::newRow("one pixel off by 8 levels")
            << Alteration([](QImage &im) { nudge(im, 1, 8); }) << 0 << QStringList() << true;
        // A single pixel is enough here, since the limit of 8 levels holds for every channel
        // whatever the share of pixels.
        QTest::newRow("one pixel off by 9 levels")
            << Alteration([](QImage &im) { nudge(im, 1, 9); }) << 16 << QStringList() << false;
        QTest::newRow("an icon of another size")
            << Alteration([](QImage &im) { im = im.scaled(im.width() + 1, im.height() + 1); })
            << 48 << QStringList() << false;
        // The alteration stays empty because check() never calls it when toolArgs is set. The
        // longer leg widens the figure's box from 10 x 11 to 11 x 13 units, so the whole drawing
        // changes scale.
        QTest::newRow("the figure drawn with a leg of 5 instead of 4")
            << Alteration() << 0 << QStringList{QStringLiteral("--leg"), QStringLiteral("5")}
            << false;
    }

    void check()
    {
        QFETCH(Alteration, alter);
        QFETCH(int, onlySize);
        QFETCH(QStringList, toolArgs);
        QFETCH(bool, passes);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString committedIcons = QStringLiteral(COMMITTED_ICONS);
        const QString drawn = work.filePath(QStringLiteral("drawn"));
        QVERIFY(QDir().mkpath(drawn));
        if (!toolArgs.isEmpty()) {
            QCOMPARE(QProcess::execute(QStringLiteral(COURSE_ICON), toolArgs << drawn), 0);
        } else {
            for (int size : kSizes) {
                const QString committed = iconFile(committedIcons, size);
                // The other sizes are copied unchanged, so a failure can come only from the
                // altered one.
                if (onlySize != 0 && onlySize != size) {
                    QVERIFY(QFile::copy(committed, iconFile(drawn, size)));
                    continue;
                }
                QImage image(committed);
                QVERIFY2(!image.isNull(), qPrintable(committed));
                // Without premultiplied alpha, setPixel() stores the channels as given, and an
                // opaque pixel keeps them when the tool premultiplies it.
                image = image.convertToFormat(QImage::Format_ARGB32);
                alter(image);
                // A failed QVERIFY2 in nudge() returns from nudge() alone, so the failure has to
                // be looked for here.
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(image.save(iconFile(drawn, size), "PNG"));
            }
        }

        QProcess check;
        // The tool reports on stderr; merging the channels keeps its messages in the output
        // searched below.
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(QStringLiteral(CMAKE_COMMAND),
                    {QStringLiteral("-DTOOL=" COURSE_ICON),
                     QStringLiteral("-DCOMMITTED=") + committedIcons,
                     QStringLiteral("-DDRAWN=") + drawn, QStringLiteral("-P"),
                     QStringLiteral(CHECK_SCRIPT)});
        QVERIFY(check.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(check.readAll());
        // Checked before the exit code, so that a crash cannot count as the refusal a row expects.
        QVERIFY2(check.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2((check.exitCode() == 0) == passes, qPrintable(output));
        if (!passes && onlySize != 0) {
            // The failure names the icon that differs, and only that one.
            const QRegularExpression named(QStringLiteral("pythagore-(\\d+)\\.png(:| differs)"));
            QStringList sizes;
            for (const auto &m : named.globalMatch(output))
                sizes << m.captured(1);
            // The "differs from" message holds both file names, the second followed by a colon, so
            // one icon can be captured twice.
            sizes.removeDuplicates();
            QCOMPARE(sizes, QStringList{QString::number(onlySize)});
        }
    }
};

QTEST_GUILESS_MAIN(CourseIconToleranceTest)
#include "course_icon_tolerance_test.moc"
