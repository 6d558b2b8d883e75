// SPDX-License-Identifier: GPL-3.0-or-later
// Windows whole inside the screen's free area: where a window is moved to lie inside it, the
// dialog that grows with its font and its title and scrolls its body when taller than the area,
// and the menus kept inside the area when they open near its edge.
#include "available_area.h"
#include "fitted_dialog.h"
#include "window_factor.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

namespace {
// A dialog with a text of `paragraphs` paragraphs and an OK button, as the figure's help is built.
struct TextDialog {
    FittedDialog dialog{nullptr};
    QPushButton *ok;
    explicit TextDialog(int paragraphs, const QString &title = QStringLiteral("Aide"))
    {
        dialog.setWindowTitle(title);
        QStringList text;
        for (int i = 0; i < paragraphs; ++i)
            text << QStringLiteral("Déplacer un point : pose la souris sur le point, appuie sur le bouton gauche et fais "
                                   "glisser. Un point sur une droite ou sur un cercle reste dessus.");
        auto *label = new QLabel(text.join(QStringLiteral("\n\n")), &dialog);
        label->setWordWrap(true);
        dialog.body()->addWidget(label);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        dialog.buttonRow()->addWidget(ok, 0, Qt::AlignHCenter);
    }
};

struct AreaSet {
    explicit AreaSet(const QRect &area) { setAvailableAreaSource([area] { return area; }); }
    ~AreaSet() { setAvailableAreaSource(nullptr); }
};
} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void placedInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("placed");
        const QRect area(0, 0, 1024, 728); // a 40-pixel panel under a 1024 x 768 screen
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        QTest::newRow("past the right edge") << QRect(900, 100, 300, 200) << QRect(724, 100, 300, 200);
        QTest::newRow("over the panel") << QRect(700, 600, 320, 160) << QRect(700, 568, 320, 160);
        QTest::newRow("past both, grown by the zoom") << QRect(273, 617, 750, 150) << QRect(273, 578, 750, 150);
        QTest::newRow("above and left") << QRect(-50, -20, 300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("larger than the area keeps its corner in")
            << QRect(200, 100, 1200, 900) << QRect(0, 0, 1200, 900);
    }

    void placedInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, placed);
        QCOMPARE(::placedInside(frame, QRect(0, 0, 1024, 728)), placed);
    }

    // The area answered by the set function is the one every window keeps to.
    void areaCanBeSet()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(availableArea(), screen);
        {
            AreaSet panel(QRect(0, 0, 800, 560));
            QCOMPARE(availableArea(), QRect(0, 0, 800, 560));
            QWidget window;
            window.resize(300, 200);
            window.move(700, 500);
            keepInside(&window);
            QVERIFY(QRect(0, 0, 800, 560).contains(frameRect(&window)));
        }
        QCOMPARE(availableArea(), screen);
    }

    // Taller than the free area, the body scrolls and the OK button stays in view; in a large area
    // the same dialog shows whole without scrolling.
    void scrollsWhenTallerThanTheArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << false;
        QTest::newRow("short area") << QRect(0, 0, 800, 160) << true;
        QTest::newRow("narrow and short") << QRect(0, 0, 320, 240) << true;
    }

    void scrollsWhenTallerThanTheArea()
    {
        QFETCH(QRect, area);
        QFETCH(bool, scrolls);
        AreaSet set(area);
        TextDialog d(3);
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        QCOMPARE(d.dialog.scrolls(), scrolls);
        QVERIFY2(area.contains(frameRect(&d.dialog)), qPrintable(QStringLiteral("%1x%2").arg(d.dialog.width()).arg(d.dialog.height())));
        const QRect ok(d.ok->mapTo(&d.dialog, QPoint(0, 0)), d.ok->size());
        QVERIFY(d.ok->isVisible());
        QVERIFY(d.dialog.rect().contains(ok));
        // Every row of the text can be reached: the body is as tall as the text at its width.
        auto *label = d.dialog.findChild<QLabel *>();
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    // Twice the font, about twice the dialog across and down.
    void growsWithItsFont()
    {
        AreaSet set(QRect(0, 0, 3840, 2160));
        TextDialog small(2);
        small.dialog.fitToArea();
        const QFont normal = QApplication::font();
        TextDialog large(2);
        large.dialog.setFont(fontScaledBy(normal, 2.0));
        large.dialog.fitToArea();
        const double across = double(large.dialog.width()) / small.dialog.width();
        const double down = double(large.dialog.height()) / small.dialog.height();
        QVERIFY2(across > 1.8 && across < 2.2, qPrintable(QString::number(across)));
        QVERIFY2(down > 1.7 && down < 2.3, qPrintable(QString::number(down)));
    }

    // A dialog with little in it is still as wide as its title needs.
    void wideEnoughForItsTitle()
    {
        TextDialog d(0, QStringLiteral("Point d'intersection d'un cercle avec une droite ou un cercle"));
        d.dialog.fitToArea();
        QVERIFY(d.dialog.titleWidth() > QFontMetrics(d.dialog.font()).horizontalAdvance(d.dialog.windowTitle()));
        QCOMPARE(d.dialog.width(), d.dialog.titleWidth());
    }

    // A menu a window opens takes the window's factor, and one opened at the area's corner is
    // moved whole inside the area.
    void menusTakeTheFactorAndStayInside()
    {
        AreaSet panel(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size() - QSize(0, 40)));
        keepPopupsInside();
        QWidget window;
        setWindowFactor(&window, 1.5);
        QCOMPARE(windowFactorOf(&window), 1.5);
        auto *child = new QWidget(&window);
        QMenu menu(child);
        for (int i = 0; i < 6; ++i)
            menu.addAction(QStringLiteral("Point libre dans le plan %1").arg(i));
        QCOMPARE(windowFactorOf(&menu), 1.5);
        magnifyMenu(&menu);
        QVERIFY(qAbs(menu.font().pointSizeF() - QApplication::font(&menu).pointSizeF() * fontScaleOf(&menu)) < 1e-6);
        QVERIFY(fontScaleOf(&menu) > 1.4);
        QRect shown;
        QTimer::singleShot(20, [&] {
            shown = menu.geometry();
            menu.close();
        });
        menu.exec(availableArea().bottomRight() - QPoint(2, 2));
        QVERIFY2(availableArea().contains(shown), qPrintable(QStringLiteral("%1,%2").arg(shown.bottom()).arg(availableArea().bottom())));
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
