// SPDX-License-Identifier: GPL-3.0-or-later
// The statement lesson played as a pupil would: nothing but the text and the figure at first;
// after a drag the seven live boxes and "SUITE", following every further move.
#include "lesson_test_support.h"
#include "pyth2.h"

#include <QtTest>

class Pyth2Test : public QObject {
    Q_OBJECT
private slots:
    void init() { freshRun(); }
    void opening();
    void boxesFollowTheDrags();
    void suiteLeadsBack();
    void recentreAfterADragShowsEverySquare();
};

void Pyth2Test::opening()
{
    auto *form = openLesson<pyth2>("pyth2");
    QCOMPARE(form->windowTitle(), QString("PYTHAGORE 2"));
    QVERIFY(form->Command3->isHidden());
    for (int i = 0; i <= 6; ++i)
        QVERIFY(form->Text1[i]->isHidden());
    QVERIFY(form->GP0Ctl1->isVisible());
    QVERIFY(form->findChild<QWidget *>("RichTextBox1")->isVisible());
    QCOMPARE(form->Text1[3]->background(), QColor(255, 255, 0));
    QCOMPARE(form->Text1[4]->background(), QColor(0, 255, 255));
    QCOMPARE(form->Text1[5]->textColour(), QColor(255, 0, 0));
    // k = 0.6: the figure takes the right 60 % of the screen
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form->GP0Ctl1->x(), qRound(0.4 * screen.width()));
}

void Pyth2Test::boxesFollowTheDrags()
{
    auto *form = openLesson<pyth2>("pyth2");
    GP0Ctl *f = plane(form->GP0Ctl1);
    // C slides on the perpendicular at A: BA stays as loaded
    const auto c = pointOf(f, "C");
    drag(f, "C", {c.x, c.y - 0.4});
    QCOMPARE(form->Text1[1]->text(), QString("BA =  2.93"));
    QCOMPARE(form->Text1[4 - 1]->text(), QString("BA² =  8.56"));
    for (int i = 0; i <= 6; ++i)
        QVERIFY(!form->Text1[i]->isHidden());
    QVERIFY(!form->Command3->isHidden());

    // every move refreshes the seven boxes from the figure's lengths e, f, g
    drag(f, "B", {3.0, -1.0});
    const double BC = distance(pointOf(f, "B"), pointOf(f, "C"));
    const double BA = distance(pointOf(f, "B"), pointOf(f, "A"));
    const double AC = distance(pointOf(f, "A"), pointOf(f, "C"));
    const QStringList expected{"BC = " + shownNumber(BC), "BA = " + shownNumber(BA), "AC = " + shownNumber(AC),
                               "BA² = " + shownNumber(BA * BA), "AC² = " + shownNumber(AC * AC),
                               "BC² = " + shownNumber(BC * BC), "BA² + AC² = " + shownNumber(AC * AC + BA * BA)};
    QStringList shown;
    for (int i = 0; i <= 6; ++i)
        shown << form->Text1[i]->text();
    QCOMPARE(shown, expected);
    QVERIFY(form->Text1[0]->text().startsWith("BC =  "));
}

void Pyth2Test::suiteLeadsBack()
{
    auto *form = openLesson<pyth2>("pyth2");
    drag(plane(form->GP0Ctl1), "A", {-1.0, -1.2});
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    settle();
    QVERIFY(!openedForm("pyth2"));
    QVERIFY(openedForm(kTableOfContents));
}

// C dragged far upwards: the square on [BC] runs off the figure. "Recentrer la figure" brings back
// every corner of the three squares, although most of them are hidden points.
void Pyth2Test::recentreAfterADragShowsEverySquare()
{
    auto *form = openLesson<pyth2>("pyth2");
    GP0Ctl *f = plane(form->GP0Ctl1);
    const auto c = pointOf(f, "C");
    drag(f, "C", {c.x, c.y + 3.6}, 6);
    const char *corners[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    auto outside = [&] {
        QStringList names;
        const QRectF visible = f->visibleArea();
        for (const char *name : corners)
            if (!visible.contains(f->view().toPixel(pointOf(f, name))))
                names << name;
        return names;
    };
    QVERIFY(!outside().isEmpty()); // the drag took part of the figure out of view
    QAction *recentre = toolAction(*f, "1-2");
    QVERIFY(recentre);
    recentre->trigger();
    QCOMPARE(outside(), QStringList());
}

QTEST_MAIN(Pyth2Test)
#include "pyth2_test.moc"
