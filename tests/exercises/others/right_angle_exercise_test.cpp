// SPDX-License-Identifier: GPL-3.0-or-later
// ex31 and ex32 as a pupil works them: the statement and the blanks at load, the check of
// "VERIFIER" with its corrections in their order, the conclusion and the two buttons, the
// blanks' limits, the figure that keeps its lengths when dragged, and the ways out.
#include "others_test_support.h"
#include "right_angle_exercise.h"
#include "pupil_others.h"

#include "calculator/minical.h"
#include "frame_layout.h"
#include "gp0ctl.h"
#include "lesson_form.h"
#include "twips.h"

#include <QAction>
#include <QMouseEvent>

#include <cmath>

using others::RightAngleExercise;

namespace {
// The blanks in reading order.
const QList<int> kBlanks = pupil::rightAngleBlanks();

// Gives null when the opened form has another type. A window that fails to become active only
// causes a warning, so the test still goes on with it.
RightAngleExercise *openExercise(const QString &name)
{
    return openAndActivate<RightAngleExercise>(name);
}

// Needs eight answers in the order of kBlanks. typeInto clears each box first, so this also works
// on blanks that already hold text.
void answer(RightAngleExercise *form, const QStringList &answers)
{
    for (int i = 0; i < 8; ++i)
        typeInto(form->Text1.at(kBlanks[i]), answers.at(i));
}

// Same order as the lists given to answer(), so the result can be compared directly with what was
// typed.
QStringList blanksOf(RightAngleExercise *form)
{
    QStringList out;
    for (int i : kBlanks)
        out << form->Text1.at(i)->text();
    return out;
}

// Asks for all five parts of the ending at once. It is not the opposite of nothingUncovered():
// with only some of the parts visible, both return false.
bool finished(RightAngleExercise *form)
{
    return form->Text1.at(4)->isVisible() && form->Text1.at(7)->isVisible() && form->Text1.at(8)->isVisible() &&
           form->Command1->isVisible() && form->Command2->isVisible();
}

bool nothingUncovered(RightAngleExercise *form)
{
    return !form->Text1.at(4)->isVisible() && !form->Text1.at(7)->isVisible() && !form->Text1.at(8)->isVisible() &&
           !form->Command1->isVisible() && !form->Command2->isVisible();
}

// The right answers, shared with the walk through the course.
const QStringList kEx31Right = pupil::rightAngleAnswers("ex31");
const QStringList kEx32Right = pupil::rightAngleAnswers("ex32");
}

// Qt Test runs init() and cleanup() around each data row, so every row starts with no window,
// empty form values and an empty message list, and no test depends on the one before it.
class RightAngleExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance())); }
    void init() { freshRun(); }
    // The hook must go before the next test, since the callback given to catchMessages may hold
    // references to local variables of the slot that has just ended.
    void cleanup() { FigureControl::setMessageHook(nullptr); }

    void loadShowsTheStatementAndHidesTheEnd_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("label");
        QTest::newRow("ex31") << "ex31" << "Exercice 3-1"
                              << "AB = 8    BC = 3.9   CA = 8.9              Ce triangle est-il rectangle ?" << "AB";
        QTest::newRow("ex32") << "ex32" << "Exercice 3-2"
                              << "KL = 8.5    LM = 6.2   KM = 10.5           Ce triangle est-il rectangle ?" << "KL";
    }
    void loadShowsTheStatementAndHidesTheEnd()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, statement);
        QFETCH(QString, label);
        RightAngleExercise *w = openExercise(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->Text3->text(), statement);
        QCOMPARE(w->Text3->textColour(), QColor(0, 0, 255));
        QVERIFY(w->Text3->isFixed());
        QCOMPARE(w->Text1.at(21)->text(), label);
        // Box 21 comes filled with a side's name but is not fixed, so the pupil can type in it. It
        // is not one of the eight blanks, which is why the next check can expect "?" in all of
        // them.
        QVERIFY(!w->Text1.at(21)->isFixed());
        QCOMPARE(blanksOf(w), QStringList(8, "?"));
        QVERIFY(nothingUncovered(w));
        QVERIFY(w->Command4->isVisible());
        QVERIFY(w->Command5->isVisible());
        QCOMPARE(w->Text1.at(0)->text(), QString("Le plus grand côté de ce triangle est "));
        // No boxes 26 to 29 nor above 30.
        QCOMPARE(int(w->Text1.size()), 27);
        // Boxes 0 to 25 and box 30 make up the 27 counted above; 26 is the first index of the gap.
        QVERIFY(!w->findChild<QWidget *>("Text1(26)"));
        // The frame: the figure takes the right half of the screen; the rest stays at its place.
        const TwipsSize screen = screenTwips();
        // The expected rectangles are computed from the actual screen size and resolution, so the
        // test does not depend on one display. A twip is 1/1440 inch: at 96 dpi, 15 twips make a
        // pixel, and the left edge of 120 twips used for Command4 falls at pixel 8.
        QCOMPARE(w->GP0Ctl1->geometry(), twipsToPixels(figureLoadLayout(screen, 0.5f, 0), screenDpi()));
        QCOMPARE(w->Command4->geometry(), twipsToPixels(TwipsRect{120, 3960, 3852, 372}, screenDpi()));
        QCOMPARE(w->Text1.at(30)->geometry(), twipsToPixels(TwipsRect{3720, 3480, 612, 252}, screenDpi()));
        QVERIFY(w->isMaximized());
    }

    void rightAnswerConcludes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("conclusion");
        // One string for each of the boxes 4, 7 and 8. They are compared exactly, including the
        // space before the final line break.
        const QStringList ex31Conclusion = {"Donc AC² = AB² + BC² et, d'après la\r\n",
                                            "réciproque du théorème de Pythagore,\r\n",
                                            "le triangle ABC est rectangle en B. \r\n"};
        QTest::newRow("ex31") << "ex31" << kEx31Right << ex31Conclusion;
        // A side may be named from either end, so AC counts as CA and CB as BC, in any mix.
        QTest::newRow("ex31 other writings")
            << "ex31" << QStringList{"AC", "CA", "8.9", "79.21", "CB", "8", "3.9", "79.21"} << ex31Conclusion;
        // The decimal comma is read as the point ("8,9" used to read 8).
        QTest::newRow("ex31 decimal commas")
            << "ex31" << QStringList{"CA", "CA", "8,9", "79,21", "BC", "8", "3,9", "79,21"} << ex31Conclusion;
        // The space before 8 must neither make the length wrong nor be removed, since the blanks
        // are compared afterwards with the text as typed.
        QTest::newRow("ex31 blanks around") << "ex31" << QStringList{"AC", "AC", "8.9", "79.21", "BC", " 8", "3.9", "79.21"}
                                            << ex31Conclusion;
        // Here the two results differ: 8.5² + 6.2² = 72.25 + 38.44 = 110.69, while 10.5² = 110.25.
        // The right answers therefore lead to the conclusion that the triangle is not
        // right-angled.
        QTest::newRow("ex32") << "ex32" << kEx32Right
                              << QStringList{"Donc KM² <> KL² + LM² et, \r\n", "d'après le théorème de Pythagore,\r\n",
                                             "le triangle KLM n' est pas rectangle. \r\n"};
        QTest::newRow("ex32 other writings")
            << "ex32" << QStringList{"MK", "KM", "10.5", "110.25", "ML", "8.5", "6.2", "110.69"}
            << QStringList{"Donc KM² <> KL² + LM² et, \r\n", "d'après le théorème de Pythagore,\r\n",
                           "le triangle KLM n' est pas rectangle. \r\n"};
    }
    void rightAnswerConcludes()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, conclusion);
        RightAngleExercise *w = openExercise(form);
        answer(w, answers);
        click(w->Command4);
        // freshRun() emptied the list just before this slot, so a count of 1 shows that one click
        // gives exactly one message.
        QCOMPARE(seenMessages().size(), 1);
        QCOMPARE(seenMessages()[0].spec, QString("OK,en haut,à droite"));
        QCOMPARE(seenMessages()[0].title, QString("TEST"));
        QCOMPARE(seenMessages()[0].text, QString("Très bien"));
        QVERIFY(finished(w));
        QCOMPARE(textsOf(w->Text1, {4, 7, 8}), conclusion);
        QCOMPARE(blanksOf(w), answers); // right blanks keep what was typed
        // The check also leaves its message in the form's values, apart from the window;
        // refaireGivesAFreshWindow relies on this.
        QCOMPARE(w->values<others::RightAngleValues>().testMessage, QString("Très bien"));
        // Again with the answer unchanged: "Très bien" again, nothing changes.
        click(w->Command4);
        // The list is not cleared between the two clicks, so the second message brings the count
        // to 2.
        QCOMPARE(seenMessages().size(), 2);
        QCOMPARE(seenMessages()[1].text, QString("Très bien"));
        QVERIFY(finished(w));
    }

    // One blank wrong, the others right: "Compléter ou corriger" and that blank alone goes back
    // to "?" (already while the message box is open).
    void eachWrongBlankIsResetAlone_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("position"); // in reading order
        QTest::addColumn<QString>("wrong");
        QTest::newRow("longest side: another side") << "ex31" << 0 << "AB";
        // The names of the sides are case-sensitive: "ca" is refused where "CA" is right.
        QTest::newRow("longest side: lower case") << "ex31" << 0 << "ca";
        QTest::newRow("longest side again: third side") << "ex31" << 1 << "BC";
        // With an empty text, typeInto only selects and erases, so the blank is checked empty and
        // must come back as "?".
        QTest::newRow("longest side again: emptied") << "ex31" << 1 << "";
        // A decimal comma is now read as the point: a wrong length written with one stays wrong.
        QTest::newRow("its length: decimal comma") << "ex31" << 2 << "8,8";
        // 9 is 8.9 rounded to a whole number, and the next row has 79.2 for 79.21: lengths and
        // squares must be exact, with no tolerance for rounding.
        QTest::newRow("its length: rounded") << "ex31" << 2 << "9";
        QTest::newRow("its square: not exact") << "ex31" << 3 << "79.2";
        QTest::newRow("third side: longest side") << "ex31" << 4 << "CA";
        QTest::newRow("third side: with a blank") << "ex31" << 4 << "B";
        QTest::newRow("labelled length: another") << "ex31" << 5 << "3.9";
        QTest::newRow("third length: unit typed") << "ex31" << 6 << "4";
        // The blank already holds "?" when it is checked, so its text stays the same; what this
        // row shows is that "?" counts as wrong and that the other seven answers are kept.
        QTest::newRow("sum: left as ?") << "ex31" << 7 << "?";
        QTest::newRow("ex32 longest side: LM") << "ex32" << 0 << "LM";
        QTest::newRow("ex32 length: 10.4") << "ex32" << 2 << "10.4";
        QTest::newRow("ex32 square: 110.2") << "ex32" << 3 << "110.2";
        // 110.25 is right for the square of KM but not here, where 110.69 is due. A pupil who
        // assumes that the triangle is right-angled would type it.
        QTest::newRow("ex32 sum: the square of KM") << "ex32" << 7 << "110.25";
        QTest::newRow("ex32 third side: KL") << "ex32" << 4 << "KL";
    }
    void eachWrongBlankIsResetAlone()
    {
        QFETCH(QString, form);
        QFETCH(int, position);
        QFETCH(QString, wrong);
        RightAngleExercise *w = openExercise(form);
        // Starts from a full set of right answers and spoils a single one, so any other blank that
        // changes is an error of the check.
        QStringList answers = form == "ex31" ? kEx31Right : kEx32Right;
        answers[position] = wrong;
        answer(w, answers);
        QStringList whileOpen;
        // Replaces the hook set by freshRun() and empties the list. The callback runs inside the
        // click below, while the locals it refers to are still alive, and records the blanks at
        // the moment the message is shown.
        catchMessages([&] { whileOpen = blanksOf(w); });
        click(w->Command4);
        QCOMPARE(seenMessages().size(), 1);
        QCOMPARE(seenMessages()[0].text, QString("Compléter ou corriger"));
        QStringList expected = answers;
        expected[position] = "?";
        // Compared before the final state, because a reset made only after the message would give
        // the same blanks at the end and go unnoticed.
        QCOMPARE(whileOpen, expected);
        QCOMPARE(blanksOf(w), expected);
        QVERIFY(nothingUncovered(w));
    }

    void swappedLengthsAreBothWrong()
    {
        RightAngleExercise *w = openExercise("ex31");
        // The sum is 79.21 in either order, so it stays. The two lengths are wrong because each
        // belongs to a given side: box 21 names AB, which is 8, and the third side is BC, which is
        // 3.9.
        answer(w, {"CA", "CA", "8.9", "79.21", "BC", "3.9", "8", "79.21"});
        click(w->Command4);
        QCOMPARE(seenMessages().last().text, QString("Compléter ou corriger"));
        QCOMPARE(blanksOf(w), (QStringList{"CA", "CA", "8.9", "79.21", "BC", "?", "?", "79.21"}));
        QVERIFY(nothingUncovered(w));
        // Corrected, the same window concludes.
        typeInto(w->Text1.at(17), "8");
        // Only the two reset blanks are typed again; the six others still hold their right answers
        // from the first try.
        typeInto(w->Text1.at(24), "3.9");
        click(w->Command4);
        QCOMPARE(seenMessages().last().text, QString("Très bien"));
        QVERIFY(finished(w));
    }

    void everyBlankStillAQuestionMark()
    {
        RightAngleExercise *w = openExercise("ex32");
        // Nothing has been typed: the check must accept untouched blanks without failing and give
        // one message for all eight, not one for each.
        click(w->Command4);
        QCOMPARE(seenMessages().size(), 1);
        QCOMPARE(seenMessages()[0].text, QString("Compléter ou corriger"));
        QCOMPARE(blanksOf(w), QStringList(8, "?"));
        QVERIFY(nothingUncovered(w));
    }

    // Once shown, the conclusion stays even if the pupil spoils an answer afterwards.
    void conclusionStaysShown()
    {
        RightAngleExercise *w = openExercise("ex31");
        answer(w, kEx31Right);
        click(w->Command4);
        // 80 replaces the right sum 79.21. The next check resets this blank to "?" but must not
        // hide the conclusion that the first check uncovered.
        typeInto(w->Text1.at(30), "80");
        click(w->Command4);
        QCOMPARE(seenMessages().last().text, QString("Compléter ou corriger"));
        QCOMPARE(w->Text1.at(30)->text(), QString("?"));
        QVERIFY(finished(w));
    }

    void blanksTakeAtMostTheirLength_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The keys are sent one by one, so the extra ones at the end are dropped: of "79.210" the
        // first five characters stay.
        QTest::newRow("ex31 square: 79.210") << "ex31" << 5 << "79.210" << "79.21";
        QTest::newRow("ex31 sum: 79.210") << "ex31" << 30 << "79.210" << "79.21";
        QTest::newRow("ex31 length: 8.90") << "ex31" << 16 << "8.90" << "8.9";
        QTest::newRow("ex31 side: CAB") << "ex31" << 3 << "CAB" << "CA";
        QTest::newRow("ex31 label: ABC") << "ex31" << 21 << "ABC" << "AB";
        // The limits depend on the exercise: the square takes six characters here, for 110.25, but
        // five in ex31, for 79.21. Likewise the longest length takes four for 10.5 and three for
        // 8.9.
        QTest::newRow("ex32 square: 110.250") << "ex32" << 5 << "110.250" << "110.25";
        QTest::newRow("ex32 length: 10.50") << "ex32" << 16 << "10.50" << "10.5";
        QTest::newRow("ex32 labelled: 8.50") << "ex32" << 17 << "8.50" << "8.5";
    }
    void blanksTakeAtMostTheirLength()
    {
        QFETCH(QString, form);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        RightAngleExercise *w = openExercise(form);
        typeInto(w->Text1.at(box), typed);
        QCOMPARE(w->Text1.at(box)->text(), kept);
    }

    void fixedTextsCannotBeTyped()
    {
        RightAngleExercise *w = openExercise("ex31");
        TextBox *equals = w->Text1.at(15);
        QTest::mouseClick(equals->viewport(), Qt::LeftButton);
        // The keys are sent straight to the box, whether or not the click gave it the focus, so an
        // unchanged text shows that the box itself refuses typing.
        QTest::keyClicks(equals, "x");
        QCOMPARE(equals->text(), QString(" ="));
        // Tab goes from blank to blank, past the fixed texts.
        w->Text1.at(13)->setFocus();
        // Boxes 13 and 16 are neighbours in reading order, so a fixed text that took the focus
        // between them, such as box 15, would make this fail.
        QTest::keyClick(w->Text1.at(13), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Text1.at(16));
    }

    // The triangle keeps its three lengths whatever the pupil drags, and the check does not look at it.
    void draggingTheTriangleChangesNothing()
    {
        RightAngleExercise *w = openExercise("ex31");
        auto *figure = qobject_cast<GP0Ctl *>(w->GP0Ctl1);
        QVERIFY(figure);
        // Returns a copy of the point, so a0 below keeps the starting place while the figure
        // moves. The name must exist in the figure and stand for a point: std::get throws for any
        // other kind of object.
        const auto pointAt = [&](const char *name) {
            const auto &o = figure->figure().objects()[figure->figure().find(name)];
            return std::get<pytha::figure::Point>(o.value);
        };
        const auto dist = [](pytha::figure::Point p, pytha::figure::Point q) { return std::hypot(p.x - q.x, p.y - q.y); };
        const pytha::figure::Point a0 = pointAt("A");
        // The view turns the figure's coordinates into pixels, so the press lands on A whatever
        // the scale of the figure.
        const QPoint from = figure->view().toPixel(a0).toPoint();
        const QPoint to = from + QPoint(-40, 30);
        QTest::mousePress(figure, Qt::LeftButton, {}, from);
        // Moves in five equal steps, as a real drag would: (-8, 6) from the start first, then on
        // to (-40, 30) at i = 5, which is where the button is released.
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(figure, from + (to - from) * i / 5);
        QTest::mouseRelease(figure, Qt::LeftButton, {}, to);
        // Checked first because the lengths would also be right if the drag had not moved
        // anything. The distance is in units of the figure, not in pixels.
        QVERIFY(dist(pointAt("A"), a0) > 0.5);
        QCOMPARE(figure->MovedObjectName(), QString("A"));
        // The three lengths are those of the statement. The small tolerance only allows for
        // floating-point rounding in the moved points.
        QVERIFY(std::abs(dist(pointAt("A"), pointAt("B")) - 8) < 1e-9);
        QVERIFY(std::abs(dist(pointAt("B"), pointAt("C")) - 3.9) < 1e-9);
        QVERIFY(std::abs(dist(pointAt("C"), pointAt("A")) - 8.9) < 1e-9);
        // The right answers are typed after the drag, with A away from its first place, so the
        // check cannot depend on where the points are.
        answer(w, kEx31Right);
        click(w->Command4);
        QCOMPARE(seenMessages().last().text, QString("Très bien"));
    }

    void calculatorOpensBesideTheExercise()
    {
        RightAngleExercise *w = openExercise("ex32");
        click(w->Command5);
        QVERIFY(minical::openCalculator());
        QVERIFY(minical::openCalculator()->isVisible());
        QVERIFY(w->isVisible());
        // Closed and destroyed here so that the calculator does not stay open into the next test.
        minical::openCalculator()->close();
        settle();
    }

    void refaireGivesAFreshWindow()
    {
        RightAngleExercise *w = openExercise("ex31");
        answer(w, kEx31Right);
        click(w->Command4);
        click(w->Command2);
        // The old window is destroyed here, so w must not be used any more; the new one is looked
        // up by the name of the form.
        settle();
        auto *again = qobject_cast<RightAngleExercise *>(openedForm("ex31"));
        QVERIFY(again);
        QCOMPARE(blanksOf(again), QStringList(8, "?"));
        QVERIFY(nothingUncovered(again));
        QVERIFY(openedForm(kTableOfContents));
        // The message of the last check belongs to the form, not to its window.
        QCOMPARE(again->values<others::RightAngleValues>().testMessage, QString("Très bien"));
    }

    // The four items of "Autres exercices" are enabled and open their exercise in place of the
    // table of contents.
    void menuOpensTheOtherExercises_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        // The second column is the object name by which the action is found, not the caption seen
        // in the menu. The last column is the title expected on the window that opens.
        QTest::newRow("Exercice 1") << "exercice31" << "ex31" << "Exercice 3-1";
        QTest::newRow("Exercice 2") << "exercice32" << "ex32" << "Exercice 3-2";
        QTest::newRow("Exercice3 ") << "exercice33" << "ex33" << "Exercice 3-3";
        QTest::newRow("Exercice 4") << "exercice34" << "ex34" << "ex3-4";
    }
    void menuOpensTheOtherExercises()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        showTableOfContents();
        CourseForm *toc = openedForm(kTableOfContents);
        QVERIFY(toc);
        auto *action = toc->findChild<QAction *>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        // The table of contents is really gone only once the deferred deletions have run, so the
        // checks on the open forms come after this.
        settle();
        QVERIFY(!openedForm(kTableOfContents));
        CourseForm *opened = openedForm(form);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        // Closing the window directly, without any button of the exercise, must bring the table of
        // contents back too.
        opened->close();
        settle();
        QVERIFY(openedForm(kTableOfContents));
    }

    void suiteLeadsToTheTableOfContents()
    {
        RightAngleExercise *w = openExercise("ex32");
        // Command1 is hidden until the answers are right, and click() fails on a hidden button, so
        // the exercise has to be solved first.
        answer(w, kEx32Right);
        click(w->Command4);
        click(w->Command1);
        settle();
        QVERIFY(!openedForm("ex32"));
        QVERIFY(openedForm(kTableOfContents));
    }
};

QTEST_MAIN(RightAngleExerciseTest)
#include "right_angle_exercise_test.moc"
