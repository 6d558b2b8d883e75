// SPDX-License-Identifier: GPL-3.0-or-later
// The theorem exercises ex11, ex12 and ex13 played as a pupil plays them: the vertex built with
// the plane component's own tools, the blanks filled through their text boxes, the buttons
// pressed; the messages seen through the component's seam. Also what a failing operation of the
// component does to the construction test.
#include "calculator/minical.h"
#include "exercise_test_support.h"
#include "theorem_exercise.h"
#include "pupil_exercises.h"

#include <QtTest>

using exercises::TheoremExercise;

namespace {

// The blanks of each stage, shared with the walk through the course.
const QList<int> kLetterBlanks = pupil::theoremLetterBlanks();
// Every list of numeric answers below follows the order of this list, Text1(16), (17), (24), (25),
// (30), (33). Changing the shared list shifts the meaning of each row in numbersCheck_data.
const QList<int> kNumberBlanks = pupil::theoremNumberBlanks();

// The loops over the computation rows stop here. ex13 has one box more than the others, Text1(34),
// which carries its note "(arrondi au centième)".
int lastIndex(const QString &form) { return form == "ex13" ? 34 : 33; }

// A name that matches no widget gives false, the same answer as a hidden widget. A "!shown" check
// therefore says nothing about whether the widget exists, so a renamed button has to be renamed
// here too.
bool shown(ExerciseForm *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisible();
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data, with init() and cleanup() around each run. The two reach helpers are plain private
// methods so that they are not taken for tests.
class TheoremExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableOfContentsOpensEachExercise_data();
    void tableOfContentsOpensEachExercise();
    void loadShowsOnlyTheStatement_data();
    void loadShowsOnlyTheStatement();
    void pupilPlaysToTheEnd_data();
    void pupilPlaysToTheEnd();
    void constructionMessages_data();
    void constructionMessages();
    void vertexThatCannotBeComputedIsNotARightAngle();
    void tryAgainAfterAWrongLength();
    void undoAfterTheTestTakesOnlyThePupilsSegment();
    void lettersCheck_data();
    void lettersCheck();
    void numbersCheck_data();
    void numbersCheck();
    void blankLimits_data();
    void blankLimits();
    void typingReplacesTheQuestionMark();
    void nothingHiddenOnceShown();
    void refaire_data();
    void refaire();
    void undoAfterThePassedTest_data();
    void undoAfterThePassedTest();
    void messageKeptFromAnEarlierWindow();
    void failingOperationNeverPasses_data();
    void failingOperationNeverPasses();
    void failingSegmentCommandIsSkipped();

private:
    ExerciseForm *reachLetters(const QString &name);
    ExerciseForm *reachNumbers(const QString &name);
    // The recorder shared by the tests and the reach helpers. The helpers leave their own "Très
    // bien" entries in it, so a test that starts from them compares last() and not the whole list.
    Messages messages;
};

// The rows named "first click of the run" count on no values stored by an earlier row. The
// recorder is installed again each time because lettersCheck and numbersCheck replace the message
// hook with a lambda that refers to their own locals.
void TheoremExerciseTest::init()
{
    freshRun();
    messages.clear();
    messages.install();
}

void TheoremExerciseTest::cleanup()
{
    endRun();
}

// Opens the exercise, builds the right vertex and presses the construction button, and gives null
// when the form does not open or the construction is refused. QVERIFY returns without a value and
// cannot be used in a function that returns a pointer, so the callers must check the result
// themselves.
ExerciseForm *TheoremExerciseTest::reachLetters(const QString &name)
{
    ExerciseForm *form = openExercise(name);
    if (!form)
        return nullptr;
    buildRightVertex(form);
    press(form, "Command3");
    if (messages.last() != "Très bien")
        return nullptr;
    return form;
}

// Goes one stage further than reachLetters, by filling in the right letters and pressing their
// button. Null from the first stage is passed on, so one QVERIFY in the caller covers both stages.
ExerciseForm *TheoremExerciseTest::reachNumbers(const QString &name)
{
    ExerciseForm *form = reachLetters(name);
    if (!form)
        return nullptr;
    fill(form, kLetterBlanks, rightLetters(name));
    press(form, "Command4");
    return messages.last() == "Très bien" ? form : nullptr;
}

// The item column is the object name of the menu action. It cannot be derived from the form's
// name: "exercice1" opens ex11, whereas "exercice21" opens ex21.
void TheoremExerciseTest::tableOfContentsOpensEachExercise_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ex11") << "exercice1" << "ex11" << "Exercice 1-1";
    QTest::newRow("ex12") << "exercice2" << "ex12" << "Exercice 1-2";
    QTest::newRow("ex13") << "exercice3" << "ex13" << "Exercice 1-3";
    QTest::newRow("ex21") << "exercice21" << "ex21" << "Exercice 2-1";
    QTest::newRow("ex22") << "exercice22" << "ex22" << "Exercice 2-2";
    QTest::newRow("ex23") << "exercice23" << "ex23" << "Exercice 2-3";
}

void TheoremExerciseTest::tableOfContentsOpensEachExercise()
{
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    // The order counts as well as the names, and the whole list is compared in each row. An
    // exercise added to the program has to be added here too.
    QCOMPARE(exercises::exerciseFormNames(), (QStringList{"ex11", "ex12", "ex13", "ex21", "ex22", "ex23"}));
    showTableOfContents();
    QWidget *contents = openedForm(kTableOfContents);
    QVERIFY(contents);
    auto *action = contents->findChild<QAction *>(item);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    // Gives the event loop a turn, so that queued work such as a deferred close is done before the
    // windows are looked up.
    QTest::qWait(1);
    // Opened from the table of contents, the exercise takes its place. After REFAIRE, by contrast,
    // the table of contents is found open behind the new window, as refaire checks.
    QVERIFY(!openedForm(kTableOfContents));
    QWidget *w = openedForm(form);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    // Being visible is enough, so a platform that does not maximise the window still passes.
    QVERIFY(w->isMaximized() || w->isVisible());
    // closing it by its close box brings the table of contents back
    w->close();
    QTest::qWait(1);
    QVERIFY(!openedForm(form));
    QVERIFY(openedForm(kTableOfContents));
}

void TheoremExerciseTest::loadShowsOnlyTheStatement_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("statement");
    QTest::newRow("ex11") << "ex11" << "Exercice 1-1"
                          << "AB = 4. Construire un point C tel que le triangle ABC soit rectangle en A et AC = 3.";
    QTest::newRow("ex12") << "ex12" << "Exercice 1-2"
                          << "AB = 4.5. Construire un point C tel que le triangle ABC soit rectangle en A et BC = 5.3.";
    // The statements are compared character for character, and this one ends without the full stop
    // that closes the other two.
    QTest::newRow("ex13") << "ex13" << "Exercice 1-3"
                          << "DR = 6.5. Construire un point S tel que le triangle DRS soit rectangle en S et DS = 4";
}

void TheoremExerciseTest::loadShowsOnlyTheStatement()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, statement);
    QVERIFY(isFormRegistered(form));
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    auto *text3 = w->findChild<TextBox *>("Text3");
    QCOMPARE(text3->text(), statement);
    QCOMPARE(text3->textColour(), QColor(0, 0, 255));
    // A fixed box takes no typing, so the pupil cannot alter the statement. blankLimits shows the
    // same rule for the fixed texts among the rows.
    QVERIFY(text3->isFixed());
    QVERIFY(text3->textFits());
    // the figure takes the right half of the screen
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Both halves are integer divisions. On a screen 1367 pixels wide the figure starts at 683 and
    // is 683 wide, which leaves the last column of pixels uncovered.
    QCOMPARE(w->figure()->x(), screen.width() / 2);
    QCOMPARE(w->figure()->width(), screen.width() / 2);
    // only the statement, the construction button and the figure are visible
    QStringList visible;
    // The search stays with the form's direct children. Going deeper would also list inner
    // widgets, such as the viewport a text box scrolls in, and the list of three names would no
    // longer match.
    for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            visible << child->objectName();
    // The children come in their own order, not by name, so the list is sorted before it is
    // compared with one written in alphabetical order.
    visible.sort();
    QCOMPARE(visible, (QStringList{"Command3", "GP0Ctl1", "Text3"}));
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    // The task line already holds its text at this stage although it is hidden. Passing the
    // construction test makes it visible.
    QCOMPARE(w->findChild<TextBox *>("Text2")->text(), w->formName() == "ex11" ? "Calculer BC"
                                                       : w->formName() == "ex12" ? "Calculer AC"
                                                                                 : "Calculer RS");
    // Text1(34) must exist in ex13 and must not exist in the other two. The condition picks which
    // of the two comparisons applies, so both a missing box and a surplus one fail.
    QVERIFY(w->text1(34) ? form == "ex13" : form != "ex13");
}

// The final space in "Très bien " and "Résultat exact " is part of the text. It tells ex11's
// success in the last stage from the plain "Très bien" of the first two stages, so trimming these
// strings would break the comparison.
void TheoremExerciseTest::pupilPlaysToTheEnd_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("segments"); // drawn on success
    QTest::addColumn<QString>("allRight");
    QTest::newRow("ex11") << "ex11" << QStringList{"[BC]"} << "Très bien ";
    QTest::newRow("ex12") << "ex12" << QStringList{"[BC]"} << "Résultat exact ";
    QTest::newRow("ex13") << "ex13" << QStringList{"[SR]", "[SD]"} << "Résultat exact ";
}

// Follows one window through its three stages, checking after each button what has appeared and
// what is still hidden. The steps depend on one another, since the boxes of a stage are not
// visible before the previous stage has passed.
void TheoremExerciseTest::pupilPlaysToTheEnd()
{
    QFETCH(QString, form);
    QFETCH(QStringList, segments);
    QFETCH(QString, allRight);
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    QVERIFY(shown(w, "Command3"));
    buildRightVertex(w);
    // The sides must be absent before the test is pressed. Otherwise finding them afterwards would
    // not show that the passed test drew them.
    for (const QString &s : segments)
        QVERIFY(!hasObject(w, qPrintable(s)));

    // construction: "Très bien", the side(s) drawn, the greyed button, the task line, rows 1 to 3
    press(w, "Command3");
    // Comparing the whole list, and not the last entry, also proves that the click showed a single
    // message.
    QCOMPARE(messages.texts, QStringList{"Très bien"});
    for (const QString &s : segments)
        QVERIFY2(hasObject(w, qPrintable(s)), qPrintable(s));
    auto *command3 = w->findChild<QPushButton *>("Command3");
    // The button is greyed and not hidden. undoAfterThePassedTest relies on the same button coming
    // back to life when the vertex is taken away.
    QVERIFY(command3->isVisible() && !command3->isEnabled());
    QVERIFY(shown(w, "Text2"));
    // Boxes 0 to 12 make up the rows with the letters. The loop below checks that the computation,
    // from box 13 on, is still hidden.
    for (int i = 0; i <= 12; ++i)
        QVERIFY2(box(w, i)->isVisible(), qPrintable(QString::number(i)));
    for (int i = 13; i <= lastIndex(form); ++i)
        QVERIFY2(!box(w, i)->isVisible(), qPrintable(QString::number(i)));
    QCOMPARE(texts(w, kLetterBlanks), QStringList(4, "?"));
    QVERIFY(shown(w, "Command4"));
    QVERIFY(!shown(w, "Command5") && !shown(w, "Command6") && !shown(w, "Command1") && !shown(w, "Command2"));
    // the greyed button takes no click
    press(w, "Command3");
    QCOMPARE(messages.texts.size(), 1);

    // letters
    fill(w, kLetterBlanks, rightLetters(form));
    press(w, "Command4");
    QCOMPARE(messages.last(), QString("Très bien"));
    for (int i = 13; i <= lastIndex(form); ++i)
        QVERIFY2(box(w, i)->isVisible(), qPrintable(QString::number(i)));
    // The six number blanks start with a question mark, like the four letter blanks before them,
    // so passing the letters must not fill in any part of the computation.
    QCOMPARE(texts(w, kNumberBlanks), QStringList(6, "?"));
    QVERIFY(shown(w, "Command5") && shown(w, "Command6"));
    if (form == "ex13")
        QCOMPARE(boxText(w, 34), QString("(arrondi au centième)"));

    // the mini calculator, beside the exercise
    press(w, "Command6");
    QVERIFY(minical::openCalculator());
    QVERIFY(minical::openCalculator()->isVisible());
    QVERIFY(w->isVisible());

    // numbers
    fill(w, kNumberBlanks, rightNumbers(form));
    press(w, "Command5");
    QCOMPARE(messages.last(), allRight);
    // A right answer stays exactly as the pupil typed it. The check clears or replaces text in
    // wrong answers, as the rows of numbersCheck_data show.
    QCOMPARE(texts(w, kNumberBlanks), rightNumbers(form));
    QVERIFY(shown(w, "Command1") && shown(w, "Command2"));
    // every text of the last stage fits its box, the answers too, in the lessons' font
    for (TextBox *t : w->findChildren<TextBox *>())
        QVERIFY2(!t->isVisible() || t->textFits(), qPrintable(t->objectName() + ": " + t->text()));
    // QFontInfo tells which font the system really uses, while the QFont would merely repeat the
    // family asked for. A machine with none of the listed substitutes installed fails here.
    QVERIFY(QStringList(std::begin(kSansSerifSubstitutes), std::end(kSansSerifSubstitutes))
                .contains(QFontInfo(box(w, 0)->font()).family()));
    // Three messages have been shown by now, one for each stage. Sizing the expected list by the
    // number of texts also checks that button spec, title and text were recorded together for each
    // message.
    QCOMPARE(messages.specs, QStringList(messages.texts.size(), "OK,en haut,à droite"));
    QCOMPARE(messages.titles, QStringList(messages.texts.size(), "TEST"));

    // "SUITE": back to the table of contents; the calculator stays open
    press(w, "Command1");
    QTest::qWait(1);
    QVERIFY(!openedForm(form));
    QVERIFY(openedForm(kTableOfContents));
    QVERIFY(minical::openCalculator());
}

// The construction column is a key read by constructionMessages: "nothing" leaves the figure as it
// opened, "angle" spoils the right angle, and "length" keeps the right angle but gives the side a
// wrong length.
void TheoremExerciseTest::constructionMessages_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<QString>("message");
    QTest::newRow("ex11 nothing built") << "ex11" << "nothing" << "Il faut construire un point C";
    QTest::newRow("ex12 nothing built") << "ex12" << "nothing" << "Il faut construire un point C";
    QTest::newRow("ex13 nothing built") << "ex13" << "nothing" << "Il faut construire un point S";
    QTest::newRow("ex11 wrong angle") << "ex11" << "angle" << "Le triangle ABC n'est pas rectangle en A";
    QTest::newRow("ex12 wrong angle") << "ex12" << "angle" << "Le triangle ABC n'est pas rectangle en A";
    QTest::newRow("ex13 wrong angle") << "ex13" << "angle" << "Le triangle RSD n'est pas rectangle en S";
    // The leading space belongs to the message and is compared with it. The same holds for the two
    // length messages that follow.
    QTest::newRow("ex11 AC = 3.5") << "ex11" << "length" << " AC n'est pas égal à 3";
    QTest::newRow("ex12 BC = 5") << "ex12" << "length" << " BC n'est pas égal à 5.3";
    QTest::newRow("ex13 SD = 3") << "ex13" << "length" << " SD n'est pas égal à 4";
}

// Each row presses the construction button once on a wrong figure. The value "nothing" matches
// neither branch below, so in that case the button is pressed on the figure as it was opened.
void TheoremExerciseTest::constructionMessages()
{
    QFETCH(QString, form);
    QFETCH(QString, construction);
    QFETCH(QString, message);
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    GP0Ctl *f = plane(w);
    const bool ex13 = form == "ex13";
    if (construction == "angle") { // the vertex where two circles of the same radius meet
        // Equal radii put the vertex on the perpendicular bisector of the side, so the angle is
        // not right. In ex11, AB = 4 and CA = CB = 3, which gives 9 + 16 = 25 against 9. AC has
        // the asked length there, so the refusal can come from the angle alone.
        circle(f, ex13 ? "D" : "A", ex13 ? "4" : "3");
        circle(f, ex13 ? "R" : "B", ex13 ? "4" : "3");
        meeting(f, "c1", "c2", ex13 ? "S" : "C");
    } else if (construction == "length") {
        if (ex13) {
            // A point on the circle of diameter [DR] sees that segment under a right angle, so the
            // angle test holds. The second circle then puts S at 3 from D instead of 4, which
            // leaves the length as the one fault.
            circleOfDiameter(f, "D", "R");
            circle(f, "D", "3");
            meeting(f, "c1", "c2", "S");
        } else {
            perpendicular(f, "(AB)", "A");
            // ex11 sets AC by a circle around A, and ex12 sets the hypotenuse BC by a circle
            // around B. Radius 5 is more than AB = 4.5, so that circle does cross the
            // perpendicular and C can be built.
            circle(f, form == "ex11" ? "A" : "B", form == "ex11" ? "3.5" : "5");
            meeting(f, "d1", "c1", "C");
        }
    }
    press(w, "Command3");
    QCOMPARE(messages.texts, QStringList{message});
    // the stage does not change
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    QVERIFY(!shown(w, "Command4") && !shown(w, "Text2") && !box(w, 0)->isVisible());
    QVERIFY(!hasObject(w, "[BC]") && !hasObject(w, "[SR]"));
}

// C is built on a circle whose centre the pupil then drags so far that the circles no longer
// meet: C exists but has no place. The component answers the right-angle test with a code.
void TheoremExerciseTest::vertexThatCannotBeComputedIsNotARightAngle()
{
    ExerciseForm *w = openExercise("ex11");
    GP0Ctl *f = plane(w);
    perpendicular(f, "(AB)", "A");
    // P on the perpendicular, where the pupil clicks: 3 units above A
    const pytha::figure::Point above{1, 3};
    // The answer to the dialog has to be prepared before the tool runs, because it is the click of
    // the tool that opens the dialog asking for the point's name.
    whenDialogOpens([](QDialog *d) {
        type(d, "name", "P");
        pressOk(d);
    });
    f->runTool(ToolId::PointOnLine, f->view().toPixel(above));
    QVERIFY(hasObject(w, "P"));
    // The circles, of radii 1 and 3, meet as long as their centres are between 2 and 4 apart. P
    // stands 3 above A at this point, so C can be built.
    circle(f, "P", "1");
    circle(f, "A", "3");
    meeting(f, "c1", "c2", "C");
    QVERIFY(hasObject(w, "C"));
    // the pupil drags P up, 4.8 units above A: the circles are 4.8 apart, radii 1 and 3
    const QPointF from = f->view().toPixel(above);
    const QPointF to = f->view().toPixel({1, 4.8});
    QTest::mousePress(f, Qt::LeftButton, {}, from.toPoint());
    // The mouse moves in four equal steps, as in a real drag. The centres are about 3.45, 3.9,
    // 4.35 and 4.8 apart in turn, so the circles part during the third step, while C is already
    // attached to them.
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(f, (from + (to - from) * k / 4).toPoint());
    QTest::mouseRelease(f, Qt::LeftButton, {}, to.toPoint());
    // The answer 0 means that the statement holds. C therefore still exists for the component, and
    // the message below cannot be the one about a missing point.
    QCOMPARE(f->RunTest("Teste existence d'un objet C de genre point"), 0);
    press(w, "Command3");
    QCOMPARE(messages.texts, QStringList{"Le triangle ABC n'est pas rectangle en A"});
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    QVERIFY(!hasObject(w, "[BC]"));
}

// A refused construction must leave the pupil free to undo, build again and press the button again
// in the same window. All three clicks go to one window, so a message stored by an earlier click
// must not decide a later one.
void TheoremExerciseTest::tryAgainAfterAWrongLength()
{
    ExerciseForm *w = openExercise("ex11");
    GP0Ctl *f = plane(w);
    perpendicular(f, "(AB)", "A");
    circle(f, "A", "3.5");
    meeting(f, "d1", "c1", "C");
    press(w, "Command3");
    QCOMPARE(messages.last(), QString(" AC n'est pas égal à 3"));
    // The undo takes the pupil's last operation first, which here is C. The refused test must
    // therefore leave nothing of its own to undo, or this step would take that away in place of
    // the point.
    undo(f); // C
    undo(f); // the circle of radius 3.5
    QVERIFY(!hasObject(w, "C"));
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Il faut construire un point C"));
    circle(f, "A", "3");
    // The perpendicular d1 was not undone and is used again. The new circle is called c1 once
    // more, the name having been freed when the circle of radius 3.5 was undone.
    meeting(f, "d1", "c1", "C");
    press(w, "Command3");
    QCOMPARE(messages.texts, (QStringList{" AC n'est pas égal à 3", "Il faut construire un point C", "Très bien"}));
    QVERIFY(hasObject(w, "[BC]"));
}

// The pupil drew [CB] before testing; the test then sends "Segment [BC]", the same segment. It
// stays the pupil's: one "Annuler" takes the segment alone, the next one C.
void TheoremExerciseTest::undoAfterTheTestTakesOnlyThePupilsSegment()
{
    ExerciseForm *w = openExercise("ex11");
    GP0Ctl *f = plane(w);
    buildRightVertex(w);
    // Drawn as [CB] on purpose. The figure answers to "[BC]" for it below, so the order of the two
    // ends does not make another segment.
    segment(f, "C", "B");
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Très bien"));
    QVERIFY(hasObject(w, "[BC]"));
    undo(f);
    QVERIFY(!hasObject(w, "[BC]"));
    QVERIFY(hasObject(w, "C"));
    // Asked again after the undo, the right-angle test still answers 0. C has not only kept its
    // name but also its place on the perpendicular.
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 0);
    undo(f);
    QVERIFY(!hasObject(w, "C"));
    QVERIFY(hasObject(w, "c1"));
}

// The message tells whether the answer was accepted, and the after column what the four blanks
// hold once the check has corrected them. The rows cover the vertex, the hypotenuse and then the
// two sides, whose blanks are judged together.
void TheoremExerciseTest::lettersCheck_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed");   // Text1(3), (5), (7), (9)
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const QString ok = "Très bien", wrong = "Compléter ou corriger";
    QTest::newRow("right") << "ex11" << QStringList{"A", "BC", "AB", "AC"} << ok << QStringList{"A", "BC", "AB", "AC"};
    // The two sides may come in either order, and a segment may be named from either end. The
    // blanks keep the pupil's spelling and are not rewritten as AB and AC.
    QTest::newRow("sides swapped, written backwards")
        << "ex11" << QStringList{"A", "CB", "CA", "BA"} << ok << QStringList{"A", "CB", "CA", "BA"};
    QTest::newRow("wrong vertex") << "ex11" << QStringList{"B", "BC", "AC", "AB"} << wrong
                                  << QStringList{"?", "BC", "AC", "AB"};
    QTest::newRow("hypotenuse left at ?") << "ex11" << QStringList{"A", "?", "AC", "AB"} << wrong
                                          << QStringList{"A", "?", "AC", "AB"};
    // Upper and lower case count as different, so "a" and "bc" are cleared although the letters
    // are the right ones.
    QTest::newRow("lower case") << "ex11" << QStringList{"a", "bc", "AB", "AC"} << wrong
                                << QStringList{"?", "?", "AB", "AC"};
    QTest::newRow("emptied vertex") << "ex11" << QStringList{"", "BC", "AB", "AC"} << wrong
                                    << QStringList{"?", "BC", "AB", "AC"};
    QTest::newRow("emptied side") << "ex11" << QStringList{"A", "BC", "", "AC"} << wrong
                                  << QStringList{"A", "BC", "?", "AC"};
    // With no side given, the check writes BA into Text1(7) as a first side and leaves the other
    // one to find. The hint never fills the vertex or the hypotenuse.
    QTest::newRow("all ?: the hint") << "ex11" << QStringList{"?", "?", "?", "?"} << wrong
                                     << QStringList{"?", "?", "BA", "?"};
    // The same letters twice bring the hint into the first blank and clear the second. AC followed
    // by CA, two rows further on, keeps the first instead and clears the second alone.
    QTest::newRow("same side twice") << "ex11" << QStringList{"A", "BC", "AC", "AC"} << wrong
                                     << QStringList{"A", "BC", "BA", "?"};
    QTest::newRow("AB then BA") << "ex11" << QStringList{"A", "BC", "AB", "BA"} << wrong
                                << QStringList{"A", "BC", "AB", "?"};
    QTest::newRow("BA then AB stay") << "ex11" << QStringList{"A", "BC", "BA", "AB"} << wrong
                                     << QStringList{"A", "BC", "BA", "AB"};
    QTest::newRow("AC then CA") << "ex11" << QStringList{"A", "BC", "AC", "CA"} << wrong
                                << QStringList{"A", "BC", "AC", "?"};
    QTest::newRow("hypotenuse among the sides") << "ex11" << QStringList{"A", "AB", "BC", "AC"} << wrong
                                                << QStringList{"A", "?", "?", "AC"};
    QTest::newRow("ex12 right") << "ex12" << QStringList{"A", "CB", "AB", "CA"} << ok
                                << QStringList{"A", "CB", "AB", "CA"};
    QTest::newRow("ex12 all ?") << "ex12" << QStringList{"?", "?", "?", "?"} << wrong
                                << QStringList{"?", "?", "BA", "?"};
    QTest::newRow("ex13 right") << "ex13" << QStringList{"S", "DR", "SD", "SR"} << ok
                                << QStringList{"S", "DR", "SD", "SR"};
    QTest::newRow("ex13 backwards") << "ex13" << QStringList{"S", "RD", "RS", "DS"} << ok
                                    << QStringList{"S", "RD", "RS", "DS"};
    QTest::newRow("ex13 all ?: the hint") << "ex13" << QStringList{"?", "?", "?", "?"} << wrong
                                          << QStringList{"?", "?", "DS", "?"};
    QTest::newRow("ex13 SD then DS") << "ex13" << QStringList{"S", "DR", "SD", "DS"} << wrong
                                     << QStringList{"S", "DR", "SD", "?"};
    // These letters would be right in ex11. None of them fits the triangle DRS, so the result is
    // the same as for four question marks, with this form's own hint DS.
    QTest::newRow("ex13 letters of ex11") << "ex13" << QStringList{"A", "BC", "AB", "AC"} << wrong
                                          << QStringList{"?", "?", "DS", "?"};
}

// Runs the check on one set of letters and looks at the message, the blanks and the next stage.
// The blanks are read twice, once while the message is being shown and once after the click.
void TheoremExerciseTest::lettersCheck()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    ExerciseForm *w = reachLetters(form);
    QVERIFY(w);
    fill(w, kLetterBlanks, typed);
    QStringList seenWithTheMessage;
    // This hook replaces the recorder's own, so it must add the text to the recorder itself or
    // last() would still give the message of the construction. Titles and button specs are not
    // recorded here.
    FigureControl::setMessageHook([&](FigureControl *, const QString &, const QString &, const QString &text) {
        messages.texts << text;
        seenWithTheMessage = texts(w, kLetterBlanks);
    });
    press(w, "Command4");
    QCOMPARE(messages.last(), message);
    QCOMPARE(texts(w, kLetterBlanks), after);
    QCOMPARE(seenWithTheMessage, after); // corrected before the box opens
    const bool right = message == "Très bien";
    QCOMPARE(shown(w, "Command5"), right);
    QCOMPARE(shown(w, "Command6"), right);
    // Text1(33), the last number blank, stands for the whole computation. It must appear after
    // right letters and stay hidden after wrong ones.
    QCOMPARE(box(w, 33)->isVisible(), right);
}

// In ex11 the hypotenuse is sought, 9 + 16 = 25 and its root 5. In ex12 a side is, 28.09 - 20.25 =
// 7.84 and its root 2.8. In ex13 also, 42.25 - 16 = 26.25, whose root 5.1234... is rounded to
// 5.12.
void TheoremExerciseTest::numbersCheck_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed"); // Text1(16), (17), (24), (25), (30), (33)
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const QString wrong = "Compléter ou corriger";
    const QString rounding = "Ecrire la racine carrée arrondie au centième";
    // The values must be streamed in the order in which the columns were added. Going through one
    // lambda keeps that order in one place and lets the rows write their lists in plain braces.
    auto row = [](const char *name, const QString &form, const QStringList &typed, const QString &message,
                  const QStringList &after) { QTest::newRow(name) << form << typed << message << after; };
    row("ex11 right", "ex11", {"3", "4", "9", "16", "25", "5"}, "Très bien ", {"3", "4", "9", "16", "25", "5"});
    // A sum may be written in either order, so 4 and 3 with 16 and 9 are as right as 3 and 4 with
    // 9 and 16.
    row("ex11 both pairs swapped", "ex11", {"4", "3", "16", "9", "25", "5"}, "Très bien ",
        {"4", "3", "16", "9", "25", "5"});
    // The 5 is cleared and the right 4 beside it stays. In the next row neither 5 nor 6 belongs to
    // the pair, and the answer is refused with both left as typed.
    row("ex11 5 and 4", "ex11", {"5", "4", "9", "16", "25", "5"}, wrong, {"?", "4", "9", "16", "25", "5"});
    row("ex11 5 and 6 both stay", "ex11", {"5", "6", "9", "16", "25", "5"}, wrong, {"5", "6", "9", "16", "25", "5"});
    // When the same right value is typed twice, it stays in its usual place and the other blank is
    // cleared. The 4 stays second here, the 3 stays first in the next row, and the squares 9 and
    // 16 follow the same rule.
    row("ex11 4 and 4", "ex11", {"4", "4", "9", "16", "25", "5"}, wrong, {"?", "4", "9", "16", "25", "5"});
    row("ex11 3 and 3", "ex11", {"3", "3", "9", "16", "25", "5"}, wrong, {"3", "?", "9", "16", "25", "5"});
    row("ex11 9 and 9", "ex11", {"3", "4", "9", "9", "25", "5"}, wrong, {"3", "4", "9", "?", "25", "5"});
    row("ex11 16 and 16", "ex11", {"3", "4", "16", "16", "25", "5"}, wrong, {"3", "4", "?", "16", "25", "5"});
    row("ex11 wrong square and side", "ex11", {"3", "4", "9", "16", "24", "6"}, wrong,
        {"3", "4", "9", "16", "?", "?"});
    row("ex11 all ?", "ex11", {"?", "?", "?", "?", "?", "?"}, wrong, {"?", "?", "?", "?", "?", "?"});
    // An emptied blank gets its question mark back here. In the next row the empty blank belongs
    // to a pair without any right value, and such a pair is left as it is.
    row("ex11 emptied side", "ex11", {"3", "4", "9", "16", "25", ""}, wrong, {"3", "4", "9", "16", "25", "?"});
    row("ex11 emptied in a pair of strangers", "ex11", {"5", "", "9", "16", "25", "5"}, wrong,
        {"5", "", "9", "16", "25", "5"});
    // Answers are compared as numbers, so "5." counts as 5 and stays as typed. The blank holds two
    // characters in ex11, which leaves no room for "5.0".
    row("ex11 5.0 is 5", "ex11", {"3", "4", "9", "16", "25", "5."}, "Très bien ", {"3", "4", "9", "16", "25", "5."});
    row("ex12 right", "ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "2.8"}, "Résultat exact ",
        {"5.3", "4.5", "28.09", "20.25", "7.84", "2.8"});
    // Unlike the sum of ex11, a difference has a fixed order. The hypotenuse 5.3 must come first,
    // and swapping the two clears both.
    row("ex12 order swapped", "ex12", {"4.5", "5.3", "28.09", "20.25", "7.84", "2.8"}, wrong,
        {"?", "?", "28.09", "20.25", "7.84", "2.8"});
    // The decimal comma is read as the point ("2,8" used to read 2).
    row("ex12 2,8 is 2.8", "ex12", {"5,3", "4,5", "28,09", "20,25", "7,84", "2,8"}, "Résultat exact ",
        {"5,3", "4,5", "28,09", "20,25", "7,84", "2,8"});
    row("ex12 2,9 is wrong", "ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "2,9"}, wrong,
        {"5.3", "4.5", "28.09", "20.25", "7.84", "?"});
    // When all the rest is right, a root that is not 5.12 brings the request to round to the
    // hundredth in place of the general message. The comma changes nothing here: "5,1" is refused
    // just as "5.1" is below.
    row("ex13 5,1 not rounded", "ex13", {"6,5", "4", "42,25", "16", "26,25", "5,1"}, rounding,
        {"6,5", "4", "42,25", "16", "26,25", "?"});
    row("ex12 only the side wrong", "ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "2.9"}, wrong,
        {"5.3", "4.5", "28.09", "20.25", "7.84", "?"});
    row("ex13 right", "ex13", {"6.5", "4", "42.25", "16", "26.25", "5.12"}, "Résultat exact ",
        {"6.5", "4", "42.25", "16", "26.25", "5.12"});
    row("ex13 4.0 is 4", "ex13", {"6.5", "4.0", "42.25", "16", "26.25", "5.12"}, "Résultat exact ",
        {"6.5", "4.0", "42.25", "16", "26.25", "5.12"});
    row("ex13 5.1", "ex13", {"6.5", "4", "42.25", "16", "26.25", "5.1"}, rounding,
        {"6.5", "4", "42.25", "16", "26.25", "?"});
    // Two decimals are not enough by themselves. The root is 5.123..., so 5.13 is rounded the
    // wrong way and gets the same message as 5.1.
    row("ex13 5.13", "ex13", {"6.5", "4", "42.25", "16", "26.25", "5.13"}, rounding,
        {"6.5", "4", "42.25", "16", "26.25", "?"});
    // a root not rounded as asked now adds its hint under the message
    row("ex13 5.1 and another wrong", "ex13", {"6.5", "4", "42.25", "16", "26", "5.1"},
        wrong + "\nArrondis au centième : deux chiffres après la virgule.",
        {"6.5", "4", "42.25", "16", "?", "?"});
    row("ex13 all ?", "ex13", {"?", "?", "?", "?", "?", "?"}, wrong, {"?", "?", "?", "?", "?", "?"});
    // The commonest mistakes add their hint under the message.
    const QString subtract = "\nPour un côté de l'angle droit, on soustrait les carrés.";
    const QString root = "\nIl reste à prendre la racine carrée.";
    // Typing 25 for the side repeats the square, so the hint says that the root is still to be
    // taken. The square itself is right and stays.
    row("ex11 the square for the side", "ex11", {"3", "4", "9", "16", "25", "25"}, wrong + root,
        {"3", "4", "9", "16", "25", "?"});
    // 48.34 is 28.09 + 20.25, the sum where the difference 7.84 is asked. The hint therefore
    // recalls the subtraction, and the side 2.8 stays although the square before it is wrong.
    row("ex12 the sum for the difference", "ex12", {"5.3", "4.5", "28.09", "20.25", "48.34", "2.8"}, wrong + subtract,
        {"5.3", "4.5", "28.09", "20.25", "?", "2.8"});
    // The root of 48.34 is about 6.95, of which the three-character blank holds "6,9". Both
    // answers come from the same mistake, and the hint is given once.
    row("ex12 the sum with a comma", "ex12", {"5,3", "4,5", "28,09", "20,25", "48,34", "6,9"}, wrong + subtract,
        {"5,3", "4,5", "28,09", "20,25", "?", "?"});
    // the three-character blank keeps "7.8" of the square 7.84
    row("ex12 the square for the side", "ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "7.8"}, wrong + root,
        {"5.3", "4.5", "28.09", "20.25", "7.84", "?"});
    // 3 is neither the square nor the root of the sum, so the general message comes alone.
    row("ex12 no pattern, no hint", "ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "3"}, wrong,
        {"5.3", "4.5", "28.09", "20.25", "7.84", "?"});
    // 7.63 is the root of 42.25 + 16 = 58.25. The other five answers are right, so the rounding
    // message comes first and the hint about subtracting follows it.
    row("ex13 the root of the sum", "ex13", {"6.5", "4", "42.25", "16", "26.25", "7.63"}, rounding + subtract,
        {"6.5", "4", "42.25", "16", "26.25", "?"});
    // the four-character blank keeps "26.2" of the square 26.25
    row("ex13 the square for the side", "ex13", {"6.5", "4", "42.25", "16", "26.25", "26.2"}, rounding + root,
        {"6.5", "4", "42.25", "16", "26.25", "?"});
    // The wrong 15 brings the general message back, and the request to round becomes a hint under
    // it. Compare the row "ex13 5.13", where the root is the one wrong answer.
    row("ex13 rounded the wrong way, another wrong", "ex13", {"6.5", "4", "42.25", "15", "26.25", "5.13"},
        wrong + "\nArrondis au centième : deux chiffres après la virgule.", {"6.5", "4", "42.25", "?", "26.25", "?"});
}

// Does for the numbers what lettersCheck does for the letters. The snapshot taken inside the hook
// proves that the blanks are corrected before the pupil reads the message.
void TheoremExerciseTest::numbersCheck()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    ExerciseForm *w = reachNumbers(form);
    QVERIFY(w);
    fill(w, kNumberBlanks, typed);
    QStringList seenWithTheMessage;
    FigureControl::setMessageHook([&](FigureControl *, const QString &, const QString &, const QString &text) {
        messages.texts << text;
        seenWithTheMessage = texts(w, kNumberBlanks);
    });
    press(w, "Command5");
    QCOMPARE(messages.last(), message);
    QCOMPARE(texts(w, kNumberBlanks), after);
    QCOMPARE(seenWithTheMessage, after);
    // The two texts that count as success both end in a space, and this test relies on it. The
    // refusals, hints included, match neither.
    const bool right = message.startsWith("Très bien ") || message == "Résultat exact ";
    QCOMPARE(shown(w, "Command1"), right);
    QCOMPARE(shown(w, "Command2"), right);
}

// The limits match the longest right answers: five characters for "28.09", three for "5.3" and
// four for the "5.12" of ex13. Text1(13) can be typed in for ex11 but is fixed in the other two
// forms.
void TheoremExerciseTest::blankLimits_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("limit"); // 0: fixed, the pupil cannot type
    const QList<std::pair<int, int>> ex11{{3, 1}, {5, 2}, {7, 2}, {9, 2}, {13, 2}, {16, 1}, {17, 2}, {24, 2},
                                          {25, 2}, {30, 2}, {31, 2}, {33, 2}, {4, 0}, {10, 0}, {32, 0}};
    const QList<std::pair<int, int>> ex12{{3, 1}, {13, 0}, {16, 3}, {17, 3}, {24, 5}, {25, 5}, {30, 5}, {33, 3}};
    const QList<std::pair<int, int>> ex13{{13, 0}, {21, 0}, {16, 3}, {17, 3}, {24, 5}, {30, 5}, {33, 4}, {34, 0}};
    // The pairs hold the form's name as a plain C string, which the "%s" of addRow needs. A
    // QString could not be passed there.
    for (const auto &[form, list] : {std::pair{"ex11", ex11}, std::pair{"ex12", ex12}, std::pair{"ex13", ex13}})
        for (const auto &[index, limit] : list)
            QTest::addRow("%s Text1(%d)", form, index) << QString(form) << index << limit;
}

void TheoremExerciseTest::blankLimits()
{
    QFETCH(QString, form);
    QFETCH(int, index);
    QFETCH(int, limit);
    // The last stage is reached first because a hidden box cannot be clicked, and all the rows are
    // visible by then.
    ExerciseForm *w = reachNumbers(form);
    QVERIFY(w);
    TextBox *b = box(w, index);
    QVERIFY(b->isVisible());
    const QString before = b->text();
    // Mouse events for a scrolling text box go to its viewport, so the click is sent there, while
    // the keys go to the box itself.
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    // Selecting everything first makes the typed digits replace the text already there. Without it
    // the question mark would take up one of the allowed characters.
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(b, "1234567");
    if (limit == 0) {
        QCOMPARE(b->text(), before);
        QVERIFY(!b->hasFocus());
    } else {
        // Seven digits are more than the largest limit, 5, so each blank has to refuse some. With
        // a limit of 3 the box ends up with "123".
        QCOMPARE(b->text(), QString("1234567").left(limit));
    }
}

// A blank shows "?" and holds one character in ex11's vertex box: a click, or Tab, and the typed
// letter replaces the "?" instead of being refused by a full box.
void TheoremExerciseTest::typingReplacesTheQuestionMark()
{
    ExerciseForm *w = reachLetters("ex11");
    QVERIFY(w);
    // Keyboard focus belongs to the active window. Until this one is active, focusWidget() below
    // would not report its boxes, hence the wait that follows.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(box(w, 3)->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    QTest::qWait(1);
    QTest::keyClicks(box(w, 3), "A");
    QCOMPARE(boxText(w, 3), QString("A"));
    // Tab passes the fixed texts by and lands in the hypotenuse's blank
    QTest::keyClick(box(w, 3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(w, 5));
    // The third letter is refused because the blank holds two, and the first two stay. The
    // question mark was replaced although the box was reached by Tab and not by a click.
    QTest::keyClicks(box(w, 5), "BCA");
    QCOMPARE(boxText(w, 5), QString("BC"));
    QTest::keyClick(box(w, 5), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(w, 7));
    QTest::keyClick(box(w, 7), Qt::Key_Return); // one line: no line break
    QCOMPARE(boxText(w, 7), QString("?"));
}

// Goes back to earlier stages with wrong answers after later ones have been opened. A refusal
// reports the mistake but closes nothing; what does close the stages is undoing the vertex, as
// undoAfterThePassedTest shows.
void TheoremExerciseTest::nothingHiddenOnceShown()
{
    ExerciseForm *w = reachNumbers("ex11");
    QVERIFY(w);
    // wrong letters afterwards: the computation stays
    fill(box(w, 3), "B");
    press(w, "Command4");
    QCOMPARE(messages.last(), QString("Compléter ou corriger"));
    QVERIFY(shown(w, "Command5") && box(w, 33)->isVisible());
    fill(w, kNumberBlanks, rightNumbers("ex11"));
    press(w, "Command5");
    QCOMPARE(messages.last(), QString("Très bien "));
    // wrong numbers afterwards: SUITE and REFAIRE stay
    fill(box(w, 33), "6");
    press(w, "Command5");
    QCOMPARE(messages.last(), QString("Compléter ou corriger"));
    QVERIFY(shown(w, "Command1") && shown(w, "Command2") && shown(w, "Command5") && box(w, 0)->isVisible());
    // The construction button stays greyed throughout, since the vertex is still in place.
    QVERIFY(!w->findChild<QPushButton *>("Command3")->isEnabled());
}

void TheoremExerciseTest::refaire_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("described"); // what a screen reader says of REFAIRE
    const QString again = "Recommence avec la figure de départ";
    QTest::newRow("ex11 again") << "ex11" << "ex11" << again;
    QTest::newRow("ex12 again") << "ex12" << "ex12" << again;
    QTest::newRow("ex13 opens ex11") << "ex13" << "ex11" << "Ouvre l'Exercice 1-1 avec sa figure de départ";
}

// Finishes the exercise, presses REFAIRE and compares the window that comes up with a freshly
// opened one.
void TheoremExerciseTest::refaire()
{
    QFETCH(QString, form);
    QFETCH(QString, opens);
    QFETCH(QString, described);
    ExerciseForm *w = reachNumbers(form);
    QVERIFY(w);
    fill(w, kNumberBlanks, rightNumbers(form));
    press(w, "Command5");
    QVERIFY(shown(w, "Command2"));
    QCOMPARE(w->findChild<QPushButton *>("Command2")->accessibleDescription(), described);
    // A QPointer becomes null when its object is destroyed, so the check below proves that the old
    // window is deleted and not merely hidden. After the click w must not be used any more.
    QPointer<ExerciseForm> old = w;
    press(w, "Command2");
    QTest::qWait(1);
    QVERIFY(old.isNull());
    // ex11 and ex12 open again under their own name, so their absence cannot be checked. It can
    // for ex13, which gives way to ex11.
    if (form != opens)
        QVERIFY(!openedForm(form));
    auto *fresh = dynamic_cast<ExerciseForm *>(openedForm(opens));
    QVERIFY(fresh);
    QVERIFY(openedForm(kTableOfContents)); // behind the new window
    // The checks that follow ask what is visible, which means something once the new window is
    // really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    // a fresh window in the construction stage
    QVERIFY(fresh->findChild<QPushButton *>("Command3")->isEnabled());
    QVERIFY(!shown(fresh, "Command4") && !box(fresh, 0)->isVisible());
    QVERIFY(!hasObject(fresh, "C") && !hasObject(fresh, "S") && !hasObject(fresh, "[BC]"));
    QCOMPARE(boxText(fresh, 3), QString("?"));
}

// "Annuler" after the passed construction test takes the vertex away (with the segment the window
// drew on it): the window goes back to its construction step, the pupil's other objects kept; a
// vertex rebuilt wrongly is tested and refused, a right one passes again.
void TheoremExerciseTest::undoAfterThePassedTest_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("finished"); // the numbers answered too, before "Annuler"
    QTest::addColumn<QString>("wrongCarrier"); // a circle the wrong vertex is put on
    QTest::newRow("ex11 after the construction") << "ex11" << false << "c1";
    QTest::newRow("ex12 after the numbers") << "ex12" << true << "c1";
    // ex13 needs a circle other than the one of diameter [DR]. A vertex put anywhere on that one
    // would still make a right angle, while the refusal expected below is the one about the angle.
    QTest::newRow("ex13 after the construction") << "ex13" << false << "c2";
}

void TheoremExerciseTest::undoAfterThePassedTest()
{
    QFETCH(QString, form);
    QFETCH(bool, finished);
    QFETCH(QString, wrongCarrier);
    ExerciseForm *w = finished ? reachNumbers(form) : reachLetters(form);
    QVERIFY(w);
    if (finished) {
        fill(w, kNumberBlanks, rightNumbers(form));
        press(w, "Command5");
        QVERIFY(shown(w, "Command1"));
    }
    const QString vertex = form == "ex13" ? "S" : "C";
    GP0Ctl *f = plane(w);
    // One undo must take both the vertex and the segment that the passed test drew on it. If that
    // segment counted as a step of its own, the vertex would still be there on the next line.
    undo(f);
    QVERIFY(!hasObject(w, qPrintable(vertex)));
    QVERIFY(hasObject(w, qPrintable(wrongCarrier)));
    // the construction step again, as at the opening
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    for (const char *later : {"Command1", "Command2", "Command4", "Command5"})
        QVERIFY2(!shown(w, later), later);
    QVERIFY(!w->findChild<QWidget *>("Text2")->isVisible());
    QVERIFY(!box(w, 0)->isVisible());
    // Going back also empties the answers. In the ex12 row both blanks held right answers before
    // the undo.
    QCOMPARE(boxText(w, 3), QString("?"));
    QCOMPARE(boxText(w, 33), QString("?"));
    // a wrong vertex is tested
    pointOnCircle(f, wrongCarrier, vertex);
    press(w, "Command3");
    QCOMPARE(messages.last(), theoremData(form).notRightMessage);
    QVERIFY(!shown(w, "Command4"));
    // the right one passes again
    undo(f);
    buildRightVertex(w);
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Très bien"));
    QVERIFY(shown(w, "Command4"));
}

// The message is the form's for the whole run: a new window of ex11 still holds the last one,
// and a click that assigns nothing would show it; here the first click of the new window
// assigns its own.
void TheoremExerciseTest::messageKeptFromAnEarlierWindow()
{
    ExerciseForm *w = openExercise("ex11");
    press(w, "Command3");
    w->close();
    QTest::qWait(1);
    QCOMPARE(dynamic_cast<LessonForm *>(openExercise("ex11"))->values<TheoremExercise::Values>().testMessage,
             QString("Il faut construire un point C"));
    // The stored values are read by form name, without going through a window. ex12 has not been
    // opened in this run, so its message is still empty.
    QCOMPARE(formValues<TheoremExercise::Values>("ex11").rightAngleCode, 51);
    QCOMPARE(formValues<TheoremExercise::Values>("ex12").testMessage, QString()); // each form its own
}

// A component whose operations fail on purpose, for the lines the test names.
class FailingPlane : public GP0Ctl {
public:
    FailingPlane(const QByteArray &text, QStringList failing) : GP0Ctl(text), failing_(std::move(failing)) {}
    // The check comes before the base call, so a line that fails has no effect on the figure at
    // all. The two overrides below work in the same way.
    int RunTest(const QString &line) override
    {
        failIf(line);
        return GP0Ctl::RunTest(line);
    }
    void DefineObject(const QString &line) override
    {
        failIf(line);
        GP0Ctl::DefineObject(line);
    }
    void ExecuteCommand(const QString &line) override
    {
        failIf(line);
        GP0Ctl::ExecuteCommand(line);
    }

private:
    // Lines are matched by their beginning, so "Teste égalité" makes all the equality tests fail
    // whatever they compare. Lines that match nothing go through to the real component.
    void failIf(const QString &line)
    {
        for (const QString &f : failing_)
            if (line.startsWith(f))
                throw std::runtime_error("the component failed");
    }
    QStringList failing_;
};

// The failing column holds the beginnings of the lines that FailingPlane refuses. They cover the
// right-angle test, the definition of the length and the comparison of the length, alone or
// together.
void TheoremExerciseTest::failingOperationNeverPasses_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("construction"); // "right", "long" (AC = 3.5) or "none"
    QTest::addColumn<QString>("message");
    const QString notRight = "Le triangle ABC n'est pas rectangle en A";
    const QString wrongLength = " AC n'est pas égal à 3";
    // Nothing is built in this row, yet the message is the one about the angle and not "Il faut
    // construire un point C". A test that failed gives no information about a missing vertex.
    QTest::newRow("right-angle test, first click of the run")
        << "ex11" << QStringList{"Teste orthogonalité"} << "none" << notRight;
    QTest::newRow("right-angle test on a right construction")
        << "ex11" << QStringList{"Teste orthogonalité"} << "right" << notRight;
    QTest::newRow("length test, first click of the run")
        << "ex11" << QStringList{"Teste égalité"} << "long" << wrongLength;
    QTest::newRow("length definition on a right construction")
        << "ex11" << QStringList{"b10 longueur"} << "right" << wrongLength;
    QTest::newRow("definition and test") << "ex11" << QStringList{"b10 longueur", "Teste égalité"} << "right"
                                         << wrongLength;
    QTest::newRow("ex12 length test") << "ex12" << QStringList{"Teste égalité"} << "long"
                                      << " BC n'est pas égal à 5.3";
    QTest::newRow("ex13 right-angle test") << "ex13" << QStringList{"Teste orthogonalité"} << "right"
                                           << "Le triangle RSD n'est pas rectangle en S";
}

// A failing operation counts as a test that does not hold: never "Très bien", never the greyed
// button or the drawn side, whatever an earlier click stored.
void TheoremExerciseTest::failingOperationNeverPasses()
{
    QFETCH(QString, form);
    QFETCH(QStringList, failing);
    QFETCH(QString, construction);
    QFETCH(QString, message);
    // The maker must be in place before the exercise opens, as the form gets its figure while
    // opening. The lambda keeps its own copy of the list, so it does not depend on this function's
    // locals.
    setFigureMaker(FigureKind::Plane, [failing](const QByteArray &text, QWidget *) { return new FailingPlane(text, failing); });
    ExerciseForm *w = openExercise(form);
    QVERIFY(w && plane(w));
    GP0Ctl *f = plane(w);
    if (construction == "right") {
        buildRightVertex(w);
    } else if (construction == "long") {
        perpendicular(f, "(AB)", "A");
        circle(f, form == "ex11" ? "A" : "B", form == "ex11" ? "3.5" : "5");
        meeting(f, "d1", "c1", "C");
    }
    // The second click meets the values stored by the first one. A failed operation must not let
    // such a leftover pass for its own result.
    for (int click = 0; click < 2; ++click) {
        // One call covers one warning, so it is repeated for each click. Qt Test also fails the
        // run if the announced warning does not come, which proves that the failure was reported
        // and not swallowed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed"));
        press(w, "Command3");
        QCOMPARE(messages.last(), message);
    }
    QVERIFY(!messages.texts.contains("Très bien"));
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    QVERIFY(!hasObject(w, "[BC]") && !hasObject(w, "[SR]"));
    QVERIFY(!shown(w, "Command4") && !box(w, 0)->isVisible());
}

// A figure command that fails after a right construction is skipped: the construction stays right.
void TheoremExerciseTest::failingSegmentCommandIsSkipped()
{
    // Only the drawing command fails here, while the right-angle and length tests go through to
    // the real component. That separates a failure in judging the construction from a failure in
    // completing the figure.
    setFigureMaker(FigureKind::Plane,
        [](const QByteArray &text, QWidget *) { return new FailingPlane(text, {"Segment [BC]"}); });
    ExerciseForm *w = openExercise("ex11");
    buildRightVertex(w);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed"));
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Très bien"));
    // The next stage opens although the side could not be drawn, so the pupil is not held up by
    // it.
    QVERIFY(shown(w, "Command4") && shown(w, "Text2"));
    QVERIFY(!hasObject(w, "[BC]"));
}

// Supplies main() with the application object the windows need. The .moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TheoremExerciseTest)
#include "theorem_exercise_test.moc"
