// SPDX-License-Identifier: GPL-3.0-or-later
// The converse statement lesson played as a pupil would: the text and the figure only, then
// after the first move the whole table, the conclusion and "SUITE", in the two-decimal display.
#include "lesson_test_support.h"
#include "rpyth2.h"

#include <QtTest>

namespace {
// Opens the converse statement lesson in a window per test and compares its widgets before and
// after the first drag. tableAndConclusion gathers what that drag must uncover, so the opening
// test and the first-move test walk the same list, one expecting it hidden and the other shown.
// Expected numbers are recomputed from the positions of the points in the figure, not written as
// constants. Qt Test runs init() before each test function.
QList<QWidget *> tableAndConclusion(rpyth2 *form)
{
    QList<QWidget *> all{form->Command3, form->Text2};
    for (auto &[i, box] : form->Text1)
        all << box;
    for (auto &[i, box] : form->Text3)
        all << box;
    return all;
}
} // namespace

class Rpyth2Test : public QObject {
    Q_OBJECT
private slots:
    void init() { freshRun(); }
    void opening();
    void firstMoveShowsEverything();
    void suiteLeadsBack();
};

void Rpyth2Test::opening()
{
    auto *form = openLesson<rpyth2>("rpyth2");
    QCOMPARE(form->windowTitle(), QString("RECIPROQUE 2"));
    // isHidden() tells whether the widget itself was hidden, whatever the state of its window; the
    // object name in the message says which one failed.
    for (QWidget *w : tableAndConclusion(form))
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(form->Text2->text(), QString("et  "));
    QCOMPARE(form->Text3[0]->text(), QString("BC² = BA² + AC²"));
    QCOMPARE(form->Text3[1]->text(), QString("donc, d'après la réciproque du théorème de Pythagore"));
    QCOMPARE(form->Text3[2]->text(), QString("le triangle ABC est rectangle en A"));
    QCOMPARE(form->Text3[0]->textColour(), QColor(0, 192, 0));
    QCOMPARE(form->Text3[2]->textColour(), QColor(255, 0, 0));
    QVERIFY(form->GP0Ctl1->isVisible());
}

void Rpyth2Test::firstMoveShowsEverything()
{
    auto *form = openLesson<rpyth2>("rpyth2");
    GP0Ctl *f = plane(form->GP0Ctl1);
    drag(f, "B", {2.5, -1.4});
    for (QWidget *w : tableAndConclusion(form))
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    const double BC = distance(pointOf(f, "B"), pointOf(f, "C"));
    const double BA = distance(pointOf(f, "B"), pointOf(f, "A"));
    const double AC = distance(pointOf(f, "A"), pointOf(f, "C"));
    // Same order as Text1[0] to Text1[6]. The squares come from the unrounded lengths: a length of
    // √5 must give 5, where squaring its two-decimal 2.24 would give 5.0176.
    const QStringList expected{"BC = " + shownNumber(BC), "BA = " + shownNumber(BA), "AC = " + shownNumber(AC),
                               "BA² = " + shownNumber(BA * BA), "AC² = " + shownNumber(AC * AC),
                               "BC² = " + shownNumber(BC * BC), "BA² + AC² = " + shownNumber(AC * AC + BA * BA)};
    QStringList shown;
    for (int i = 0; i <= 6; ++i)
        shown << form->Text1[i]->text();
    QCOMPARE(shown, expected);
    // the two-decimal display: a blank, at most two decimals, no trailing zero
    for (const QString &s : shown)
        QVERIFY2(QRegularExpression("= ( \\d*(\\.\\d?[1-9])?)$").match(s).hasMatch(), qPrintable(s));
    // a further move refreshes the numbers
    const QString before = form->Text1[1]->text();
    // Text1[1] holds BA, which depends on B; the AC line does not involve B and could not show the
    // refresh.
    drag(f, "B", {3.5, -1.4});
    QVERIFY(form->Text1[1]->text() != before);
}

void Rpyth2Test::suiteLeadsBack()
{
    auto *form = openLesson<rpyth2>("rpyth2");
    // A move has to come first, as Command3 stays hidden until then; moving A serves as well as
    // moving B.
    drag(plane(form->GP0Ctl1), "A", {-1.0, -1.2});
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    settle();
    QVERIFY(!openedForm("rpyth2"));
    QVERIFY(openedForm(kTableOfContents));
}

QTEST_MAIN(Rpyth2Test)
#include "rpyth2_test.moc"
