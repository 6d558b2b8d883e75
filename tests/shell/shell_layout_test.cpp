// SPDX-License-Identifier: GPL-3.0-or-later
// Twips arithmetic, the screen's factor and the load layout of the full-screen windows, as pure
// functions.
#include "frame_layout.h"
#include "screen_scale.h"
#include "twips.h"

#include <QTest>

// Checks the pure functions that turn screen sizes and twips into pixel geometry, from single
// rectangles up to window layouts and zoom limits. Each slot ending in _data fills a table, and Qt
// Test runs the slot of the same name once per row, so the names and types in QFETCH must match
// the columns. TwipsRect has to be a registered metatype to travel through such a table. The cases
// are independent of each other except for the zoom step count, which is kept outside the test
// object.
Q_DECLARE_METATYPE(TwipsRect)

class ShellLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void twipsRectToPixels_data()
    {
        QTest::addColumn<TwipsRect>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QRect>("pixels");
        // At 96 dpi a pixel is 1440 / 96 = 15 twips. The left edge is 120 / 15 = 8 and the right
        // edge 3492 / 15 = 232.8, rounded to 233, which gives the width 225.
        QTest::newRow("text box at 96 dpi") << TwipsRect{120, 360, 3372, 372} << 96.0 << QRect(8, 24, 225, 25);
        // At 144 dpi a pixel is 10 twips: the right edge 349.2 rounds to 349, and 349 - 12 = 337.
        QTest::newRow("text box at 144 dpi") << TwipsRect{120, 360, 3372, 372} << 144.0 << QRect(12, 36, 337, 37);
        QTest::newRow("About text") << TwipsRect{240, 120, 3732, 1932} << 96.0 << QRect(16, 8, 249, 129);
        QTest::newRow("half screen figure") << TwipsRect{6000, 0, 6000, 9000} << 96.0 << QRect(400, 0, 400, 600);
        QTest::newRow("origin") << TwipsRect{0, 0, 0, 0} << 96.0 << QRect(0, 0, 0, 0);
    }

    void twipsRectToPixels()
    {
        QFETCH(TwipsRect, twips);
        QFETCH(double, dpi);
        QFETCH(QRect, pixels);
        QCOMPARE(twipsToPixels(twips, dpi), pixels);
    }

    void adjacentControlsStayAdjacent()
    {
        // Converting edges, not sizes: two controls designed edge to edge share an edge in pixels.
        const QRect a = twipsToPixels(TwipsRect{0, 0, 1237, 300}, 96);
        // The shared edge 1237 / 15 = 82.47 rounds to 82 for both. This control ends at 164.93,
        // rounded to 165, so it is 83 pixels wide against 82 for the first, though both have the
        // same width in twips.
        const QRect b = twipsToPixels(TwipsRect{1237, 0, 1237, 300}, 96);
        // QRect::right() is left + width - 1, hence the 1 added to reach the neighbour's first
        // pixel column.
        QCOMPARE(a.right() + 1, b.left());
    }

    void screenSize_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("800x600") << QSize(800, 600) << 96.0 << 12000 << 9000;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 96.0 << 28800 << 16200;
        QTest::newRow("1366x768") << QSize(1366, 768) << 96.0 << 20490 << 11520;
        QTest::newRow("1920x1080 at 120 dpi") << QSize(1920, 1080) << 120.0 << 23040 << 12960;
    }

    void screenSize()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(screenSizeInTwips(pixels, dpi), (TwipsSize{width, height}));
        // The way back at the same dpi must give the exact pixel size, so no row may lose a pixel
        // to rounding.
        QCOMPARE(twipsToPixels(screenSizeInTwips(pixels, dpi), dpi), pixels);
    }

    void figureLayout_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<float>("k");
        QTest::addColumn<int>("designTop");
        QTest::addColumn<TwipsRect>("expected");
        QTest::newRow("pyth2 on 800x600") << 12000 << 9000 << 0.6f << 0 << TwipsRect{4800, 0, 7200, 9000};
        QTest::newRow("pyth1 on 800x600") << 12000 << 9000 << 0.5f << 0 << TwipsRect{6000, 0, 6000, 9000};
        // Only the top moves: the height stays that of the screen, so the figure reaches 120 twips
        // below its bottom edge.
        QTest::newRow("ex34 keeps its top") << 12000 << 9000 << 0.5f << 120 << TwipsRect{6000, 120, 6000, 9000};
        QTest::newRow("k 0.6 on 1920x1080") << 28800 << 16200 << 0.6f << 0 << TwipsRect{11520, 0, 17280, 16200};
        QTest::newRow("k 0.6 on 1366x768") << 20490 << 11520 << 0.6f << 0 << TwipsRect{8196, 0, 12294, 11520};
        // The left edge and the width are both 10245.5 before rounding and both become 10246, so
        // together they exceed the screen width by one twip.
        QTest::newRow("k 0.5 odd width") << 20491 << 11520 << 0.5f << 0 << TwipsRect{10246, 0, 10246, 11520};
    }

    void figureLayout()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(float, k);
        QFETCH(int, designTop);
        QFETCH(TwipsRect, expected);
        QCOMPARE(figureLoadLayout(TwipsSize{screenWidth, screenHeight}, k, designTop), expected);
    }

    void screenScale_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("800x600") << QSize(800, 600) << 1.0;
        QTest::newRow("640x480: never below 1") << QSize(640, 480) << 1.0;
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.28;
        // The smaller ratio decides: 1366 / 800 = 1.7075, but 768 / 600 = 1.28.
        QTest::newRow("1366x768") << QSize(1366, 768) << 1.28;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.8;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 2.4;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.6;
        QTest::newRow("3840x2160 at Qt's scale 2") << QSize(3840, 2160) / 2 << 1.8;
        // Here the width is the limit: 1080 / 800 = 1.35, against 1920 / 600 = 3.2.
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 1.35;
        // A default QSize is invalid, with both sides at -1, and must still give a usable factor.
        QTest::newRow("no screen") << QSize() << 1.0;
    }

    void screenScale()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QCOMPARE(screenScaleFor(screen), scale);
    }

    // The logical dpi and the screen's scale do not multiply: the larger one is taken, then the zoom.
    void layoutFactor_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("factor");
        QTest::newRow("96 dpi, 800x600") << 96.0 << 1.0 << 1.0 << 1.0;
        QTest::newRow("96 dpi, 1920x1080") << 96.0 << 1.8 << 1.0 << 1.8;
        QTest::newRow("144 dpi, 1920x1080") << 144.0 << 1.8 << 1.0 << 1.8;
        // 192 / 96 = 2.0 exceeds 1.8 and wins; in the row above, 144 / 96 = 1.5 loses to it.
        QTest::newRow("192 dpi, 1920x1080") << 192.0 << 1.8 << 1.0 << 2.0;
        QTest::newRow("zoomed twice") << 96.0 << 1.8 << 1.21 << 1.8 * 1.21;
        QTest::newRow("zoomed out") << 96.0 << 1.0 << 1 / 1.1 << 1 / 1.1;
    }

    void layoutFactor()
    {
        QFETCH(double, dpi);
        QFETCH(double, scale);
        QFETCH(double, zoom);
        QFETCH(double, factor);
        QCOMPARE(layoutFactorFor(dpi, scale, zoom), factor);
    }

    // A control's twips at the factor: its edges grow with it, controls edge to edge stay so.
    void controlsGrowWithTheFactor()
    {
        // The right edge is 3492 / 15 * 1.8 = 419.04, rounded to 419, and the left edge 14.4
        // becomes 14, which leaves 405.
        QCOMPARE(twipsToPixels(TwipsRect{120, 360, 3372, 372}, 96.0 * 1.8), QRect(14, 43, 405, 45));
        const QRect left = twipsToPixels(TwipsRect{120, 360, 1200, 372}, 96.0 * 1.28);
        const QRect right = twipsToPixels(TwipsRect{1320, 360, 1200, 372}, 96.0 * 1.28);
        QCOMPARE(left.right() + 1, right.left());
    }

    // The teacher's zoom: steps of 1.1, never below 0.8.
    void zoomSteps()
    {
        QCOMPARE(teacher_zoom::zoomAt(0), 1.0);
        QCOMPARE(teacher_zoom::zoomAt(2), 1.21);
        QCOMPARE(teacher_zoom::zoomAt(-1), 1 / 1.1);
        // the floor is now also the 800 x 600 size: no screen here, so factor 1 and no step down
        QVERIFY(!teacher_zoom::setSteps(-1));
        QVERIFY(teacher_zoom::setSteps(2));
        QCOMPARE(teacher_zoom::steps(), 2);
        // Puts the step count back to zero, since it outlives this slot.
        QVERIFY(teacher_zoom::setSteps(0));
    }

    // The smallest zoom keeps every text at least at its 800 x 600 size: max(1, 0.8 s) times it.
    void smallestZoom_data()
    {
        QTest::addColumn<double>("unzoomed");
        QTest::addColumn<double>("smallestFactor");
        QTest::newRow("800x600") << 1.0 << 1.0;
        QTest::newRow("1024x768") << 1.28 << 1.024;
        // Here 0.8 * 1.2 = 0.96 would fall under the 800 x 600 size, so the floor of 1 applies and
        // the zoom stops at 1 / 1.2, not at 0.8.
        QTest::newRow("1152x864") << 1.2 << 1.0;
        QTest::newRow("1920x1080") << 1.8 << 1.44;
        QTest::newRow("3840x2160") << 3.6 << 2.88;
    }

    void smallestZoom()
    {
        QFETCH(double, unzoomed);
        QFETCH(double, smallestFactor);
        // The zoom is relative to the unzoomed factor, so the product is what gets compared; the
        // tolerance absorbs the rounding of the division and multiplication.
        QVERIFY(qAbs(unzoomed * teacher_zoom::smallestZoomFor(unzoomed) - smallestFactor) < 1e-9);
    }

    void windowCoversTheScreenCentred()
    {
        QCOMPARE(windowLoadLayout(TwipsSize{12000, 9000}), (TwipsRect{0, 0, 12000, 9000}));
        QCOMPARE(windowLoadLayout(TwipsSize{20490, 11520}), (TwipsRect{0, 0, 20490, 11520}));
    }
};

// Runs without an application object, which is why zoomSteps finds no screen and its step down is
// refused.
QTEST_APPLESS_MAIN(ShellLayoutTest)
#include "shell_layout_test.moc"
