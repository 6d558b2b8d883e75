// Twips arithmetic and the load layout of the full-screen windows, as pure functions.
#include "frame_layout.h"
#include "twips.h"

#include <QTest>

Q_DECLARE_METATYPE(TwipsRect)

class ShellLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void twipsRectToPixels_data()
    {
        QTest::addColumn<TwipsRect>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("text box at 96 dpi") << TwipsRect{120, 360, 3372, 372} << 96.0 << QRect(8, 24, 225, 25);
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
        const QRect b = twipsToPixels(TwipsRect{1237, 0, 1237, 300}, 96);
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
        QCOMPARE(screenSizeInTwips(pixels, dpi), (TwipsSize{width, height}));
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
        QTest::newRow("ex34 keeps its top") << 12000 << 9000 << 0.5f << 120 << TwipsRect{6000, 120, 6000, 9000};
        QTest::newRow("k 0.6 on 1920x1080") << 28800 << 16200 << 0.6f << 0 << TwipsRect{11520, 0, 17280, 16200};
        QTest::newRow("k 0.6 on 1366x768") << 20490 << 11520 << 0.6f << 0 << TwipsRect{8196, 0, 12294, 11520};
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

    void windowCoversTheScreenCentred()
    {
        QCOMPARE(windowLoadLayout(TwipsSize{12000, 9000}), (TwipsRect{0, 0, 12000, 9000}));
        QCOMPARE(windowLoadLayout(TwipsSize{20490, 11520}), (TwipsRect{0, 0, 20490, 11520}));
    }
};

QTEST_APPLESS_MAIN(ShellLayoutTest)
#include "shell_layout_test.moc"
