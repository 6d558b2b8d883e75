// SPDX-License-Identifier: GPL-3.0-or-later
// The converse exercises ex21, ex22 and ex23 played as a pupil plays them: the triangle built
// from its three lengths with the plane component's own tools, the reasoning typed into its
// blanks, the buttons pressed; the messages seen through the component's seam.
#include "calculator/minical.h"
#include "converse_exercise.h"
#include "exercise_test_support.h"
#include "pupil_exercises.h"

#include <QtTest>

using exercises::ConverseExercise;

namespace {

// The reasoning's blanks, shared with the walk through the course.
const QList<int> kBlanks = pupil::converseBlanks();

// Looks a child widget up by its object name. A name that does not exist counts as not shown, so a
// negated call also passes when the widget is missing altogether.
bool shown(ExerciseForm *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisible();
}

// Lists the indices of the visible Text1 boxes in ascending order, so it can be compared directly
// with the constants below. An index for which text1() gives null is passed over.
QList<int> visibleText1(ExerciseForm *form)
{
    QList<int> out;
    // The scan goes past 30, the highest index expected, so that an unexpected box up to 40 would
    // show up in the comparison.
    for (int i = 0; i <= 40; ++i)
        if (form->text1(i) && form->text1(i)->isVisible())
            out << i;
    return out;
}

// The boxes on view once the construction is accepted, in the ascending order visibleText1()
// gives.
const QList<int> kReasoning{0, 1, 2, 3, 5, 6, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 30};
// The same boxes plus 4, 7 and 8, the three lines of the conclusion, which appear only when the
// reasoning is right.
const QList<int> kWithConclusion{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 30};

// A component whose tests fail on purpose for the lines the test names.
class FailingPlane : public GP0Ctl {
public:
    FailingPlane(const QByteArray &text, QStringList failing) : GP0Ctl(text), failing_(std::move(failing)) {}
    int RunTest(const QString &line) override
    {
        // The whole line has to match: failing "Teste existence d'un objet A de genre point"
        // leaves the plain existence test of A to the real component.
        for (const QString &f : failing_)
            if (line == f)
                throw std::runtime_error("the component failed");
        return GP0Ctl::RunTest(line);
    }

private:
    QStringList failing_;
};

} // namespace

// Qt Test runs each slot once per row of its _data twin, with init() before and cleanup() after
// every row. The tests share only the message record, and each opens its own exercise window.
class ConverseExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadShowsStatementAndRefaire_data();
    void loadShowsStatementAndRefaire();
    void pupilPlaysToTheEnd_data();
    void pupilPlaysToTheEnd();
    void constructionMessages_data();
    void constructionMessages();
    void spoiltTriangleKeepsTheReasoning();
    void reasoningCheck_data();
    void reasoningCheck();
    void refaireGivesAFreshWindow();
    void failingTestNeverPasses_data();
    void failingTestNeverPasses();

private:
    ExerciseForm *reachReasoning(const QString &name);
    // Filled while a test presses buttons. Tests that compare the whole list of texts rely on
    // init() having emptied it.
    Messages messages;
};

void ConverseExerciseTest::init()
{
    freshRun();
    messages.clear();
    messages.install();
}

void ConverseExerciseTest::cleanup()
{
    endRun();
}

// Opens the exercise, builds its right triangle and has it accepted, giving the window with its
// blanks on view. It returns null when the window does not open or the construction is refused, so
// callers verify the result first. One "Très bien" is already recorded by then, which is why
// callers look at the last message and not at the whole list.
ExerciseForm *ConverseExerciseTest::reachReasoning(const QString &name)
{
    ExerciseForm *form = openExercise(name);
    if (!form)
        return nullptr;
    build(form, triangleOf(name));
    press(form, "Command3");
    return messages.last() == "Très bien" ? form : nullptr;
}

void ConverseExerciseTest::loadShowsStatementAndRefaire_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("statement");
    QTest::newRow("ex21") << "ex21" << "Exercice 2-1"
                          << "Construire un triangle ABC tel que BC = 8.5, BA = 3.6 et AC = 7.7. Démontrer que ce "
                             "triangle est rectangle.";
    QTest::newRow("ex22") << "ex22" << "Exercice 2-2"
                          << "Construire un triangle RDS tel que DS = 7.3, DR = 4.8 et RS = 5.5. Démontrer que ce "
                             "triangle est rectangle.";
    QTest::newRow("ex23") << "ex23" << "Exercice 2-3"
                          << "Construire un triangle GUS tel que US = 9.7, UG = 6.5 et GS = 7.2. Démontrer que ce "
                             "triangle est rectangle.";
}

void ConverseExerciseTest::loadShowsStatementAndRefaire()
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
    QVERIFY(text3->textFits());
    QStringList visible;
    // Direct children only: widgets inside the plane component or the other controls would
    // otherwise join the list.
    for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            visible << child->objectName();
    // Sorting makes the comparison independent of the order in which the children were created.
    visible.sort();
    QCOMPARE(visible, (QStringList{"Command2", "Command3", "GP0Ctl1", "Text3"}));
    // the indices the form does not have
    for (int i : {9, 10, 12, 22, 25, 26, 27, 28, 29})
        QVERIFY(!w->text1(i));
    // the pupil's tools: no straight line at all
    const QStringList paths = menuPaths(*plane(w));
    QVERIFY(paths.contains("2-2-4-1") && paths.contains("2-1-5-1") && paths.contains("2-1-1-1"));
    // The prefix rules out every entry below 2-2-1, whatever its own number.
    for (const QString &p : paths)
        QVERIFY2(!p.startsWith("2-2-1"), qPrintable(p));
}

// The three strings are the texts of boxes 4, 7 and 8 in that order. The comparison is exact, so
// the trailing spaces and the line ends count.
void ConverseExerciseTest::pupilPlaysToTheEnd_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("conclusion");
    QTest::newRow("ex21") << "ex21"
                          << QStringList{"Donc BC² = BA² + AC² et, d'après la\r\n",
                                         "réciproque du théorème de Pythagore,\r\n",
                                         "le triangle ABC est rectangle en A. \r\n"};
    QTest::newRow("ex22") << "ex22"
                          << QStringList{"Donc DS² = DR² + RS² et, d'après la\r\n",
                                         "réciproque du théorème de Pythagore,\r\n",
                                         "le triangle RDS est rectangle en R. \r\n"};
    QTest::newRow("ex23") << "ex23"
                          << QStringList{"Donc US² = UG² + GS² et, d'après la\r\n",
                                         "réciproque du théorème de Pythagore,\r\n",
                                         "le triangle GUS est rectangle en G. \r\n"};
}

void ConverseExerciseTest::pupilPlaysToTheEnd()
{
    QFETCH(QString, form);
    QFETCH(QStringList, conclusion);
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    build(w, triangleOf(form));
    press(w, "Command3");
    // The full list is compared, so a second message raised by the same click would fail here.
    QCOMPARE(messages.texts, QStringList{"Très bien"});
    QCOMPARE(visibleText1(w), kReasoning);
    // Each of the six blanks starts as a question mark, the same mark a wrong answer is turned
    // back into.
    QCOMPARE(texts(w, kBlanks), QStringList(6, "?"));
    QVERIFY(shown(w, "Command4") && shown(w, "Command5") && shown(w, "Command2") && !shown(w, "Command1"));
    // the construction button stays usable: the same triangle is right again
    QVERIFY(w->findChild<QPushButton *>("Command3")->isEnabled());
    press(w, "Command3");
    QCOMPARE(messages.texts, (QStringList{"Très bien", "Très bien"}));
    QCOMPARE(visibleText1(w), kReasoning);

    press(w, "Command5");
    QVERIFY(minical::openCalculator() && minical::openCalculator()->isVisible());

    fill(w, kBlanks, rightAnswers(form));
    press(w, "Command4");
    QCOMPARE(messages.last(), QString("Très bien"));
    // Right answers stay as typed; the check rewrites only the wrong ones.
    QCOMPARE(texts(w, kBlanks), rightAnswers(form));
    QCOMPARE(visibleText1(w), kWithConclusion);
    QCOMPARE(texts(w, {4, 7, 8}), conclusion);
    QVERIFY(shown(w, "Command1") && shown(w, "Command2"));
    // The expected list repeats one value as many times as there are messages, so every message of
    // the run must have this button, position and, below, title.
    QCOMPARE(messages.specs, QStringList(messages.texts.size(), "OK,en haut,à droite"));
    QCOMPARE(messages.titles, QStringList(messages.texts.size(), "TEST"));
    // Hidden boxes are let through; each visible one must show its text uncut.
    for (TextBox *t : w->findChildren<TextBox *>())
        QVERIFY2(!t->isVisible() || t->textFits(), qPrintable(t->objectName() + ": " + t->text()));

    press(w, "Command1"); // "SUITE"
    // Gives the event loop a turn, so that the closing of the window is finished before the
    // registry is asked.
    QTest::qWait(1);
    QVERIFY(!openedForm(form));
    QVERIFY(openedForm(kTableOfContents));
    QVERIFY(minical::openCalculator()); // the calculator outlives the exercise
}

// The construction column holds "nothing", a "C circle" case, or three lengths: longest side,
// first point to third, second point to third. Among missing or wrong objects the later check
// gives the message, as with C a circle and A missing. Among lengths the earlier one does: for
// ex21 BC comes before AB, and AB before AC.
void ConverseExerciseTest::constructionMessages_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<QString>("message");
    QTest::newRow("ex21 nothing: the last point") << "ex21" << "nothing" << "Il faut construire un point A";
    QTest::newRow("ex22 nothing: the last point") << "ex22" << "nothing" << "Il faut construire un point R";
    QTest::newRow("ex23 nothing: the last point") << "ex23" << "nothing" << "Il faut construire un point G";
    QTest::newRow("ex21 C is a circle") << "ex21" << "C circle" << "C doit être un point";
    QTest::newRow("ex21 C a circle, A missing: the later check") << "ex21" << "C circle, no A"
                                                                 << "Il faut construire un point A";
    QTest::newRow("ex21 AB wrong") << "ex21" << "8.5 3.5 7.7" << "AB n'est pas égale à 3.6";
    // Both 8 for BC and 3 for AB are wrong, and the longest side is the one reported.
    QTest::newRow("ex21 AB and BC wrong") << "ex21" << "8 3 7.7" << "BC n'est pas égale à 8.5";
    QTest::newRow("ex21 AC and AB wrong") << "ex21" << "8.5 3.5 7" << "AB n'est pas égale à 3.6";
    QTest::newRow("ex21 AC wrong") << "ex21" << "8.5 3.6 7" << "AC n'est pas égale à 7.7";
    QTest::newRow("ex22 RS wrong") << "ex22" << "7.3 4.8 5" << "RS n'est pas égale à 5.5";
    QTest::newRow("ex22 DS wrong") << "ex22" << "7 4.8 5.5" << "DS n'est pas égale à 7.3";
    QTest::newRow("ex23 GU wrong") << "ex23" << "9.7 6 7.2" << "GU n'est pas égale à 6.5";
    QTest::newRow("ex23 all wrong") << "ex23" << "9 6 7" << "US n'est pas égale à 9.7";
}

void ConverseExerciseTest::constructionMessages()
{
    QFETCH(QString, form);
    QFETCH(QString, construction);
    QFETCH(QString, message);
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    GP0Ctl *f = plane(w);
    // Both circle cases enter here; only the exact "C circle" also gets a point A, so that the
    // kind of C is the single thing wrong.
    if (construction.startsWith("C circle")) {
        freePoint(f, "B");
        circle(f, "B", "3.6");
        if (construction == "C circle")
            pointOnCircle(f, "c1", "A");
        circle(f, "B", "2", "C"); // the pupil calls a circle C
    } else if (construction != "nothing") {
        // Needs exactly three lengths parted by single spaces. For ex21, "8.5 3.5 7" gives BC =
        // 8.5, BA = 3.5 and AC = 7.
        const QStringList radii = construction.split(' ');
        // The names of the points come from the exercise; only the lengths are replaced.
        Triangle t = triangleOf(form);
        t.longest = radii[0];
        t.firstToThird = radii[1];
        t.secondToThird = radii[2];
        build(w, t);
    }
    press(w, "Command3");
    QCOMPARE(messages.texts, QStringList{message});
    // No box of the reasoning may appear before a construction has been accepted.
    QCOMPARE(visibleText1(w), QList<int>());
    QVERIFY(!shown(w, "Command4") && !shown(w, "Command5"));
}

// Once the reasoning is on view, a later refusal of the construction gives its message but hides
// nothing.
void ConverseExerciseTest::spoiltTriangleKeepsTheReasoning()
{
    ExerciseForm *w = reachReasoning("ex21");
    QVERIFY(w);
    undo(plane(w)); // A goes
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Il faut construire un point A"));
    QCOMPARE(visibleText1(w), kReasoning);
    QVERIFY(shown(w, "Command4") && shown(w, "Command5"));
    // built again: right again
    circle(plane(w), "C", "7.7");
    // The circle names must be those the figure holds at this point, so they depend on the steps
    // made by build(), the undo and the circle just drawn.
    meeting(plane(w), "c2", "c4", "A");
    press(w, "Command3");
    QCOMPARE(messages.last(), QString("Très bien"));
}

// In each row the last column is what the blanks hold after the check: right answers unchanged,
// wrong ones turned into a question mark.
void ConverseExerciseTest::reasoningCheck_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed"); // Text1(3), (16), (5), (17), (24), (30)
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    const QString ok = "Très bien", wrong = "Compléter ou corriger";
    auto row = [](const char *name, const QString &form, const QStringList &typed, const QString &message,
                  const QStringList &after) { QTest::newRow(name) << form << typed << message << after; };
    // The figures agree because 8.5² = 72.25 and 3.6² + 7.7² = 12.96 + 59.29 = 72.25.
    row("ex21 right", "ex21", {"BC", "8.5", "72.25", "3.6", "7.7", "72.25"}, ok,
        {"BC", "8.5", "72.25", "3.6", "7.7", "72.25"});
    // A segment may be named from either end, but the next rows show that it needs both letters,
    // in capitals.
    row("ex21 CB", "ex21", {"CB", "8.5", "72.25", "3.6", "7.7", "72.25"}, ok,
        {"CB", "8.5", "72.25", "3.6", "7.7", "72.25"});
    row("ex21 lower case", "ex21", {"bc", "8.5", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"?", "8.5", "72.25", "3.6", "7.7", "72.25"});
    row("ex21 one letter", "ex21", {"B", "8.5", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"?", "8.5", "72.25", "3.6", "7.7", "72.25"});
    row("ex21 all ?", "ex21", {"?", "?", "?", "?", "?", "?"}, wrong, {"?", "?", "?", "?", "?", "?"});
    // The decimal comma is read as the point ("8,5" used to read 8).
    row("ex21 8,5 is 8.5", "ex21", {"BC", "8,5", "72,25", "3,6", "7,7", "72,25"}, ok,
        {"BC", "8,5", "72,25", "3,6", "7,7", "72,25"});
    row("ex21 8,4 is wrong", "ex21", {"BC", "8,4", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"BC", "?", "72.25", "3.6", "7.7", "72.25"});
    // The space is dropped and not read as a decimal mark, so the value is 85 and is refused.
    row("ex21 8 5 reads 85", "ex21", {"BC", "8 5", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"BC", "?", "72.25", "3.6", "7.7", "72.25"});
    // Each of the two shorter sides has its own blank, so swapping them clears both while their
    // sum stays right.
    row("ex21 other sides swapped", "ex21", {"BC", "8.5", "72.25", "7.7", "3.6", "72.25"}, wrong,
        {"BC", "8.5", "72.25", "?", "?", "72.25"});
    // Squares must be exact: 72.2 is not accepted for 72.25.
    row("ex21 square 72.2", "ex21", {"BC", "8.5", "72.2", "3.6", "7.7", "72.25"}, wrong,
        {"BC", "8.5", "?", "3.6", "7.7", "72.25"});
    row("ex21 sum 72", "ex21", {"BC", "8.5", "72.25", "3.6", "7.7", "72"}, wrong,
        {"BC", "8.5", "72.25", "3.6", "7.7", "?"});
    // An emptied blank counts as wrong and gets its question mark back.
    row("ex21 emptied", "ex21", {"BC", "", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"BC", "?", "72.25", "3.6", "7.7", "72.25"});
    // A square written where its length is asked for adds its hint under the message (the
    // three-character blank keeps "53." of 53.29).
    row("ex22 the square for the longest side", "ex22", {"SD", "53.", "53.29", "4.8", "5.5", "53.29"},
        wrong + "\nIl reste à prendre la racine carrée.", {"SD", "?", "53.29", "4.8", "5.5", "53.29"});
    // 4.8² = 23.04, of which the blank keeps "23."; that is enough to bring the hint.
    row("ex22 the square for DR", "ex22", {"SD", "7.3", "53.29", "23.", "5.5", "53.29"},
        wrong + "\nIl reste à prendre la racine carrée.", {"SD", "7.3", "53.29", "?", "5.5", "53.29"});
    row("ex22 right", "ex22", {"SD", "7.3", "53.29", "4.8", "5.5", "53.29"}, ok,
        {"SD", "7.3", "53.29", "4.8", "5.5", "53.29"});
    // Every answer belongs to the other triangle, so all six are cleared, and the message carries
    // no hint.
    row("ex22 ex21's answers", "ex22", {"BC", "8.5", "72.25", "3.6", "7.7", "72.25"}, wrong,
        {"?", "?", "?", "?", "?", "?"});
    row("ex23 right", "ex23", {"SU", "9.7", "94.09", "6.5", "7.2", "94.09"}, ok,
        {"SU", "9.7", "94.09", "6.5", "7.2", "94.09"});
    // 6.5² + 7.2² = 42.25 + 51.84 = 94.09, and the rounded 94.1 is refused.
    row("ex23 sum 94.1", "ex23", {"US", "9.7", "94.09", "6.5", "7.2", "94.1"}, wrong,
        {"US", "9.7", "94.09", "6.5", "7.2", "?"});
}

void ConverseExerciseTest::reasoningCheck()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    ExerciseForm *w = reachReasoning(form);
    QVERIFY(w);
    fill(w, kBlanks, typed);
    QStringList seenWithTheMessage;
    // Set only now, because reachReasoning() depends on the recorder that was in place before. It
    // still records the text, and also reads the blanks at the moment the message is raised.
    FigureControl::setMessageHook([&](FigureControl *, const QString &, const QString &, const QString &text) {
        messages.texts << text;
        seenWithTheMessage = texts(w, kBlanks);
    });
    press(w, "Command4");
    QCOMPARE(messages.last(), message);
    QCOMPARE(texts(w, kBlanks), after);
    // The wrong blanks must already be question marks while the pupil reads the message, not only
    // after it is dismissed.
    QCOMPARE(seenWithTheMessage, after);
    // A message with the square root hint differs from "Très bien" too, so those rows also expect
    // no conclusion.
    const bool right = message == "Très bien";
    QCOMPARE(shown(w, "Command1"), right);
    QCOMPARE(box(w, 4)->isVisible(), right);
    QCOMPARE(box(w, 8)->isVisible(), right);
}

void ConverseExerciseTest::refaireGivesAFreshWindow()
{
    ExerciseForm *w = reachReasoning("ex22");
    QVERIFY(w);
    // Something is typed first, so that the question mark found later shows the window is new.
    fill(box(w, 3), "DS");
    // The guarded pointer turns null when the window is destroyed, which proves the old one is
    // gone and not just hidden.
    QPointer<ExerciseForm> old = w;
    press(w, "Command2"); // "REFAIRE", there from the start
    QTest::qWait(1);
    QVERIFY(old.isNull());
    auto *fresh = dynamic_cast<ExerciseForm *>(openedForm("ex22"));
    QVERIFY(fresh);
    QVERIFY(openedForm(kTableOfContents));
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    QCOMPARE(visibleText1(fresh), QList<int>());
    QCOMPARE(boxText(fresh, 3), QString("?"));
    // Neither a point nor a measured length of the old figure is carried over.
    QVERIFY(!hasObject(fresh, "D") && !hasObject(fresh, "ca0"));
    // the form's message outlives its window
    QCOMPARE(formValues<ConverseExercise::Values>("ex22").testMessage, QString("Très bien"));
    // The stored "Très bien" must not let an empty figure pass: the answer is the one an untouched
    // ex22 gives.
    press(fresh, "Command3");
    QCOMPARE(messages.last(), QString("Il faut construire un point R"));
}

// The strings must equal, to the letter, the lines the exercise sends to RunTest(); otherwise
// nothing fails and the triangle is accepted.
void ConverseExerciseTest::failingTestNeverPasses_data()
{
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("message");
    QTest::newRow("existence") << QStringList{"Teste existence d'un objet B"} << "Il faut construire un point B";
    QTest::newRow("kind") << QStringList{"Teste existence d'un objet A de genre point"} << "A doit être un point";
    QTest::newRow("equality") << QStringList{"Teste égalité de ca0 et 7.7"} << "AC n'est pas égale à 7.7";
    // With both lengths failing, BA is reported, the same order as for lengths that are really
    // wrong.
    QTest::newRow("two equalities") << QStringList{"Teste égalité de ba et 3.6", "Teste égalité de ca0 et 7.7"}
                                    << "AB n'est pas égale à 3.6";
}

// A right triangle, but one test of the component fails: the click is a failure with that test's
// message, after an earlier "Très bien" too.
void ConverseExerciseTest::failingTestNeverPasses()
{
    QFETCH(QStringList, failing);
    QFETCH(QString, message);
    formValues<ConverseExercise::Values>("ex21").testMessage = "Très bien"; // left by an earlier window
    // Has to come before the exercise is opened, since the form's plane is made then. The list is
    // captured by value, so the maker keeps its own copy.
    setFigureMaker(FigureKind::Plane,
        [failing](const QByteArray &text, QWidget *) { return new FailingPlane(text, failing); });
    ExerciseForm *w = openExercise("ex21");
    build(w, triangleOf("ex21"));
    // Qt Test fails the row if no warning containing "failed" arrives, so the component's failure
    // must be logged as well as refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed"));
    press(w, "Command3");
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(visibleText1(w), QList<int>());
    QVERIFY(!shown(w, "Command4"));
}

QTEST_MAIN(ConverseExerciseTest)
#include "converse_exercise_test.moc"
