// SPDX-License-Identifier: GPL-3.0-or-later
// ex33 as a pupil works it: the window at load, the three view buttons with the lines they send
// to the space component and the vertices they hide and show (also after "REFAIRE"), the letters
// check with "²" typed as a character, the numbers check, the calculator and the ways out.
#include "ex33.h"
#include "figure_factory.h"
#include "others_test_support.h"

#include "calculator/minical.h"
#include "frame_layout.h"
#include "ge0ctl.h"
#include "screen_reader.h"
#include <QAccessible>
#include "twips.h"

#include <cmath>

using others::ex33;

namespace {
// The real space component, noting every line the form sends it.
class NotingGE0Ctl : public GE0Ctl {
public:
    using GE0Ctl::GE0Ctl;
    // The line is noted before the component runs it, so the list keeps the order of sending and
    // holds a line even when the component cannot carry it out.
    void ExecuteCommand(const QString &line) override
    {
        sent() << line;
        GE0Ctl::ExecuteCommand(line);
    }
    // One list serves all instances, so the lines of a window closed and opened again run on in
    // the same list. A test that wants the lines of one step must clear it first.
    static QStringList &sent()
    {
        static QStringList lines;
        return lines;
    }
};

// The %1 is the key number: 1 turns the figure to ACG, 2 to ABC and 0 brings back the initial
// view, so the third button goes with key 0, not 3.
const QString kKey = QStringLiteral("Exécuter 1 fois la ou les commandes associées à la touche %1");
// The "noir" line is what brings a vertex back after "non dessiné": once it is sent, the point
// counts as drawn again.
const QString kShowB = QStringLiteral("Objet dessinable B,particularités:noir");
const QString kShowG = QStringLiteral("Objet dessinable G,particularités:noir");
const QString kHideB = QStringLiteral("Objet dessinable B,particularités:non dessiné");
const QString kHideG = QStringLiteral("Objet dessinable G,particularités:non dessiné");

// Indices into Text3 of the seven blanks of the letters check, in the order the test rows list
// them, which is not numeric: the fourth entry is Text3(10). Fields 8 and 9 belong to the numbers
// check.
const int kLetterFields[] = {0, 1, 3, 10, 4, 5, 7};
// Parallel to kLetterFields: entry i is the answer for field kLetterFields[i], so "B" at position
// 3 goes into Text3(10). Changing the order of one list means changing the other and the rows of
// lettersCheck_data().
const QStringList kLettersRight = {"C", "AG²", "AC²", "B", "AC²", "AB²", "BC²"};

ex33 *openEx33() { return openAndActivate<ex33>("ex33"); }

// Gives null when the form's figure is not a space component. The helpers below use the result
// without a check, so the load test verifies it before it calls them.
GE0Ctl *spaceOf(ex33 *form) { return dynamic_cast<GE0Ctl *>(form->GE0Ctl1); }

// Reads the appearance kept by the figure, not the pixels on the screen. The named point must
// exist in the figure, as the result of the lookup is dereferenced at once.
bool drawn(ex33 *form, const char *point) { return spaceOf(form)->figure().object(point)->appearance.drawn; }

// Whether the plane `plane` of the figure faces the pupil.
bool facing(ex33 *form, const char *plane)
{
    const GE0Ctl *space = spaceOf(form);
    const pytha::space::Vec3 normal = space->figure().planeNormal(space->figure().find(plane));
    // The cross product of two parallel vectors is zero, so a norm near zero means the viewer
    // looks along the plane's normal. The direction of the normal does not matter: a plane seen
    // from behind passes as well.
    return pytha::space::norm(pytha::space::cross(pytha::space::viewerDirection(space->view()), normal)) < 1e-9;
}

bool initialView(ex33 *form)
{
    // The initial view is -20 degrees vertical, 20 horizontal and 0 frontal. The vertical angle is
    // tested with + 20 because it is negative, and the margin of 1e-6 absorbs the rounding of the
    // conversion to degrees.
    const pytha::space::ViewAngles v = spaceOf(form)->view();
    return std::abs(pytha::space::degrees(v.vertical) + 20) < 1e-6 &&
           std::abs(pytha::space::degrees(v.horizontal) - 20) < 1e-6 && std::abs(pytha::space::degrees(v.frontal)) < 1e-6;
}

void typeLetters(ex33 *form, const QStringList &letters)
{
    // The bound 7 is the length of kLetterFields, so `letters` must hold at least seven entries,
    // an empty string standing for a blank the pupil empties.
    for (int i = 0; i < 7; ++i)
        typeInto(form->Text3.at(kLetterFields[i]), letters.at(i));
}

QStringList letterFields(ex33 *form)
{
    // Read in the order typeLetters() writes, so the result can be compared directly with a typed
    // list.
    QStringList out;
    for (int i : kLetterFields)
        out << form->Text3.at(i)->text();
    return out;
}

// What appears once the seven letters are right: the boxes of the square and the length, their
// labels and the buttons around them. The tests check it as a block, either wholly shown or wholly
// hidden.
QList<QWidget *> numberStep(ex33 *form)
{
    return {form->Text3.at(8), form->Text3.at(9), form->Text2.at(4), form->Text2.at(5),
            form->Command8,    form->Text1.at(7), form->Command7};
}

bool allVisible(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets)
        if (!w->isVisible())
            return false;
    return true;
}

// Not the negation of allVisible(): a step shown in part fails both, so a single widget left
// behind or forgotten is noticed.
bool noneVisible(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets)
        if (w->isVisible())
            return false;
    return true;
}
}

// Qt runs init() and cleanup() around each test and each of its data rows, so a row starts from a
// fresh run and does not depend on the rows before it.
class Ex33Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The cast needs the application made by QTEST_MAIN to be a QApplication, since its result
        // is dereferenced unchecked.
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        GE0Ctl::setStepPause(0);
        // Registered once, before any window opens. init() does not repeat it, so freshRun() has
        // to leave the maker for the Space kind in place; otherwise nothing would be noted in
        // sent().
        setFigureMaker(FigureKind::Space, [](const QString &text, QWidget *parent) { return new NotingGE0Ctl(text, parent); });
    }
    void init()
    {
        freshRun();
        // Cleared after freshRun(), so that neither the previous test's lines nor any noted while
        // the run is reset count in the coming comparison.
        NotingGE0Ctl::sent().clear();
    }
    // Also reached when a failed check leaves a test early, so a hook does not stay installed for
    // the next row.
    void cleanup() { FigureControl::setMessageHook(nullptr); }

    void loadShowsTheLetterStepOnly()
    {
        ex33 *w = openEx33();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Exercice 3-3"));
        QVERIFY(spaceOf(w));
        QVERIFY(spaceOf(w)->diagnostics().empty());
        QCOMPARE(w->Text1.at(0)->text(),
                 QString("Pavé droit de dimensions AB = 3, BC = 2 et CG = 2.          \r\nCalculer la diagonale AG.\r\n"));
        QCOMPARE(w->Text1.at(0)->textColour(), QColor(0, 0, 255));
        QCOMPARE(w->Text1.at(4)->text(), QString("Donc, d'après le théorême de Pythagore \r\n   \r\n"));
        QVERIFY(noneVisible(numberStep(w) + QList<QWidget *>{w->Command4, w->Command5}));
        QVERIFY(allVisible({w->Command1, w->Command2, w->Command3, w->Command6, w->Text1.at(0), w->Text1.at(1),
                            w->Text1.at(6), w->Text2.at(2), w->Text3.at(7)}));
        QCOMPARE(letterFields(w), QStringList(7, "?"));
        // Text3(2) and Text3(6) are both outside kLetterFields, yet they differ: the first is
        // fixed and the second is not.
        QVERIFY(!w->Text3.at(6)->isFixed());
        QVERIFY(w->Text3.at(2)->isFixed());
        QVERIFY(drawn(w, "B") && drawn(w, "G") && initialView(w));
        // Loading sends no line through ExecuteCommand(), which is why the view tests can expect
        // the list to begin with the first button's own lines.
        QVERIFY(NotingGE0Ctl::sent().isEmpty());
        const TwipsSize screen = screenTwips();
        // The expected place is worked out from the actual screen size and resolution, so the
        // check does not depend on the machine it runs on.
        QCOMPARE(w->GE0Ctl1->geometry(), twipsToPixels(figureLoadLayout(screen, 0.5f, 0), screenDpi()));
        QCOMPARE(w->Command7->geometry(), twipsToPixels(TwipsRect{120, 6000, 3972, 372}, screenDpi()));
    }

    // `typed` and `after` follow the order of kLetterFields. `after` is what the check leaves: a
    // right answer stays as typed and a wrong one becomes "?", each field being judged by itself.
    void lettersCheck_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("after");
        // The two ends of a segment may come in either order, and the check leaves the pupil's own
        // writing: "GA²" is not turned into "AG²".
        const QStringList reverse = {"C", "GA²", "CA²", "B", "CA²", "BA²", "CB²"};
        QTest::newRow("first orders") << kLettersRight << true << kLettersRight;
        QTest::newRow("reverse orders") << reverse << true << reverse;
        QTest::newRow("right angle left as ?")
            << QStringList{"?", "AG²", "AC²", "B", "AC²", "AB²", "BC²"} << false
            << QStringList{"?", "AG²", "AC²", "B", "AC²", "AB²", "BC²"};
        QTest::newRow("digit 2 for ²") << QStringList{"C", "AG2", "AC²", "B", "AC²", "AB²", "BC²"} << false
                                       << QStringList{"C", "?", "AC²", "B", "AC²", "AB²", "BC²"};
        // Case counts, so "c" and "ag²" are refused while the capitals beside them stay.
        QTest::newRow("lower case") << QStringList{"c", "ag²", "AC²", "b", "ac²", "AB²", "bc²"} << false
                                    << QStringList{"?", "?", "AC²", "?", "?", "AB²", "?"};
        QTest::newRow("without ²") << QStringList{"C", "AG", "AC", "B", "AC", "AB", "BC"} << false
                                   << QStringList{"C", "?", "?", "B", "?", "?", "?"};
        // AG², AC² and BC² are right in their own fields and survive although the other four are
        // wrong: "G", "AB²", "C" and "CG²" become "?".
        QTest::newRow("sides of the wrong triangle")
            << QStringList{"G", "AG²", "AB²", "C", "AC²", "CG²", "BC²"} << false
            << QStringList{"?", "AG²", "?", "?", "AC²", "?", "BC²"};
        // An emptied field gets its "?" back, so after the check no blank is left without a mark.
        QTest::newRow("emptied") << QStringList{"", "AG²", "AC²", "B", "AC²", "AB²", ""} << false
                                 << QStringList{"?", "AG²", "AC²", "B", "AC²", "AB²", "?"};
    }
    void lettersCheck()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        QFETCH(QStringList, after);
        ex33 *w = openEx33();
        typeLetters(w, typed);
        QStringList whileOpen;
        // Reads the fields at the moment the message is shown. The comparison with `after` then
        // proves that the wrong answers are already replaced while the pupil reads the message,
        // not just after it. It has to be set up before the click.
        catchMessages([&] { whileOpen = letterFields(w); });
        click(w->Command6);
        QCOMPARE(seenMessages().size(), 1);
        QCOMPARE(seenMessages()[0].spec, QString("OK,en haut,à droite"));
        QCOMPARE(seenMessages()[0].title, QString("TEST"));
        QCOMPARE(seenMessages()[0].text, right ? QString("Très bien") : QString("Compléter ou corriger"));
        QCOMPARE(whileOpen, after);
        QCOMPARE(letterFields(w), after);
        QVERIFY(right ? allVisible(numberStep(w)) : noneVisible(numberStep(w)));
        QVERIFY(!w->Command4->isVisible() && !w->Command5->isVisible());
    }

    // "²" is one character of the field's length: "AG²" fills a field of three.
    void squareSignCountsAsOneCharacter()
    {
        ex33 *w = openEx33();
        // The "B" is the fourth character and is dropped. Counted in UTF-8 bytes, "AG²" would
        // already take four and would not fit a field of three.
        typeInto(w->Text3.at(1), "AG²B");
        QCOMPARE(w->Text3.at(1)->text(), QString("AG²"));
        typeInto(w->Text3.at(0), "CB");
        QCOMPARE(w->Text3.at(0)->text(), QString("C"));
        typeInto(w->Text3.at(7), "BC²²");
        QCOMPARE(w->Text3.at(7)->text(), QString("BC²"));
    }

    // By the statement, AG² = 3² + 2² + 2² = 17, and the square root of 17 is 4.123..., hence
    // 4.12. The last two columns give the fields after the check, where a wrong number becomes "?"
    // and a right one stays.
    void numbersCheck_data()
    {
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("squareAfter");
        QTest::addColumn<QString>("lengthAfter");
        QTest::newRow("17 and 4.12") << "17" << "4.12" << "Très bien " << "17" << "4.12";
        // 4.1 is refused: the length is wanted to two decimals, and a right square does not make
        // up for it.
        QTest::newRow("17 and 4.1") << "17" << "4.1" << "Compléter ou corriger" << "17" << "?";
        // The decimal comma is read as the point ("4,12" used to read 4).
        QTest::newRow("decimal comma") << "17" << "4,12" << "Très bien " << "17" << "4,12";
        QTest::newRow("decimal comma, not rounded") << "17" << "4,1" << "Compléter ou corriger" << "17" << "?";
        QTest::newRow("square wrong") << "16" << "4.12" << "Compléter ou corriger" << "?" << "4.12";
        QTest::newRow("both wrong") << "?" << "" << "Compléter ou corriger" << "?" << "?";
    }
    void numbersCheck()
    {
        QFETCH(QString, square);
        QFETCH(QString, length);
        QFETCH(QString, message);
        QFETCH(QString, squareAfter);
        QFETCH(QString, lengthAfter);
        ex33 *w = openEx33();
        // The number boxes stay hidden until the letters are right, so the letters step comes
        // first. It gives a message of its own, which is why the numbers message is the second, at
        // index 1.
        typeLetters(w, kLettersRight);
        click(w->Command6);
        typeInto(w->Text3.at(8), square);
        typeInto(w->Text3.at(9), length);
        click(w->Command7);
        QCOMPARE(seenMessages().size(), 2);
        QCOMPARE(seenMessages()[1].text, message);
        QCOMPARE(w->Text3.at(8)->text(), squareAfter);
        QCOMPARE(w->Text3.at(9)->text(), lengthAfter);
        // The trailing space belongs to the text: the numbers check says "Très bien " where the
        // letters check says "Très bien". Without the space this would be false for the right rows
        // too.
        const bool right = message == "Très bien ";
        QCOMPARE(w->Command4->isVisible(), right);
        QCOMPARE(w->Command5->isVisible(), right);
        QVERIFY(allVisible(numberStep(w)));
    }

    void numberFieldsTakeTwoAndFourCharacters()
    {
        ex33 *w = openEx33();
        typeLetters(w, kLettersRight);
        click(w->Command6);
        // The character past the limit is dropped as it is typed, so "170" ends as 17 and "4.120"
        // as 4.12, both right answers.
        typeInto(w->Text3.at(8), "170");
        typeInto(w->Text3.at(9), "4.120");
        QCOMPARE(w->Text3.at(8)->text(), QString("17"));
        QCOMPARE(w->Text3.at(9)->text(), QString("4.12"));
    }

    // The view buttons: the lines each sends, in order, and what the pupil then sees.
    void viewButtons_data()
    {
        QTest::addColumn<QString>("buttons"); // 1: ACG face on, 2: ABC face on, 3: initial view
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("facing");  // "p1", "p2" or "initial"
        QTest::addColumn<bool>("bDrawn");
        QTest::addColumn<bool>("gDrawn");
        QTest::newRow("ACG") << "1" << QStringList{kKey.arg(1), kHideB} << "p1" << false << true;
        // B is already the hidden vertex and is to be hidden again, so the second press sends no
        // "noir" line first.
        QTest::newRow("ACG twice") << "11" << QStringList{kKey.arg(1), kHideB, kKey.arg(1), kHideB} << "p1" << false
                                   << true;
        QTest::newRow("ABC") << "2" << QStringList{kKey.arg(2), kHideG} << "p2" << true << false;
        // Going from one face to the other, the old vertex is shown before the turn and the new
        // one hidden after it, so the order of the three lines matters.
        QTest::newRow("ACG then ABC") << "12" << QStringList{kKey.arg(1), kHideB, kShowB, kKey.arg(2), kHideG} << "p2"
                                      << true << false;
        // The initial view works the other way round: key 0 first, then the "noir" line. Only G
        // needs it here, as the second press has already shown B.
        QTest::newRow("ACG, ABC, initial")
            << "123" << QStringList{kKey.arg(1), kHideB, kShowB, kKey.arg(2), kHideG, kKey.arg(0), kShowG} << "initial"
            << true << true;
        QTest::newRow("ABC, ACG") << "21" << QStringList{kKey.arg(2), kHideG, kShowG, kKey.arg(1), kHideB} << "p1"
                                  << false << true;
        QTest::newRow("ACG, initial") << "13" << QStringList{kKey.arg(1), kHideB, kKey.arg(0), kShowB} << "initial"
                                      << true << true;
        // With no vertex hidden yet there is nothing to show, and the key line goes alone.
        QTest::newRow("initial first") << "3" << QStringList{kKey.arg(0)} << "initial" << true << true;
        // "Figure initiale" keeps the hidden vertex in mind: the next face view shows it again.
        QTest::newRow("ABC, initial, ACG")
            << "231" << QStringList{kKey.arg(2), kHideG, kKey.arg(0), kShowG, kShowG, kKey.arg(1), kHideB} << "p1"
            << false << true;
    }
    void viewButtons()
    {
        QFETCH(QString, buttons);
        QFETCH(QStringList, lines);
        QFETCH(QString, facing);
        QFETCH(bool, bDrawn);
        QFETCH(bool, gDrawn);
        ex33 *w = openEx33();
        for (QChar b : buttons)
            click(b == '1' ? w->Command1 : b == '2' ? w->Command2 : w->Command3);
        // The whole list is compared, so a missing, extra or misplaced line fails, even where the
        // final view would look the same.
        QCOMPARE(NotingGE0Ctl::sent(), lines);
        QVERIFY(spaceOf(w)->lastLineError().isEmpty());
        // Here `facing` is the fetched column, which hides the helper of the same name; the helper
        // is therefore called as ::facing.
        if (facing == "initial")
            QVERIFY(initialView(w));
        else
            QVERIFY(::facing(w, qPrintable(facing)));
        QCOMPARE(drawn(w, "B"), bDrawn);
        QCOMPARE(drawn(w, "G"), gDrawn);
        QVERIFY(seenMessages().isEmpty());
    }

    void viewButtonTellsTheView_data()
    {
        QTest::addColumn<QString>("buttons"); // pressed from the keyboard: 1 ACG, 2 ABC, 3 initial view
        QTest::addColumn<QString>("told");    // what the last one tells once its turn is over
        const QString acg = QStringLiteral("Le plan du triangle ACG est vu de face ; le point B est caché.");
        QTest::newRow("ACG") << "1" << acg;
        QTest::newRow("ABC after ACG") << "12"
                                       << "Le plan du triangle ABC est vu de face ; le point G est caché.";
        QTest::newRow("ACG twice") << "11" << acg;
        QTest::newRow("initial after ABC") << "23"
                                           << "La figure est vue comme au départ ; tous ses points sont dessinés.";
    }
    // Space on a view button: once the turn is over, the button tells what is seen now (once per
    // press, the focus staying on it); when the focus leaves, it says again what it is for.
    void viewButtonTellsTheView()
    {
        QFETCH(QString, buttons);
        QFETCH(QString, told);
        ex33 *w = openEx33();
        QStringList heard;
        // The lambda holds `heard` by reference, so the seam must be taken away before the test
        // returns. No QVERIFY or QCOMPARE stands in between, since a failing one would return
        // early and leave it installed.
        screen_reader::setEventSeam([&](QAccessibleEvent *e) {
            if (e->type() == QAccessible::DescriptionChanged && e->accessibleInterface())
                heard << e->accessibleInterface()->text(QAccessible::Description);
        });
        QPushButton *last = nullptr;
        for (QChar b : buttons) {
            last = b == '1' ? w->Command1 : b == '2' ? w->Command2 : w->Command3;
            last->setFocus(Qt::TabFocusReason);
            QTest::keyClick(last, Qt::Key_Space);
        }
        screen_reader::setEventSeam(nullptr);
        // One event for each press, even when the same button tells the same text twice. In "12"
        // the focus leaves the first button on the way, and the count of two shows that the return
        // to its usual description is not announced.
        QCOMPARE(heard.size(), buttons.size());
        QCOMPARE(heard.last(), told);
        QCOMPARE(QApplication::focusWidget(), last);
        w->Text3.at(0)->setFocus(Qt::TabFocusReason);
        QCOMPARE(last->accessibleDescription(), QStringLiteral("Tourne la figure dans l'espace"));
    }

    // The hidden vertex belongs to the form, not to its window: after "REFAIRE" the fresh figure
    // shows B and G, and the first view button sends the "noir" line of the point hidden last.
    void hiddenPointOutlivesTheWindow()
    {
        ex33 *w = openEx33();
        click(w->Command2); // G hidden
        // "REFAIRE" appears only after both checks succeed, so the exercise has to be solved
        // before the window can be restarted.
        typeLetters(w, kLettersRight);
        click(w->Command6);
        typeInto(w->Text3.at(8), "17");
        typeInto(w->Text3.at(9), "4.12");
        click(w->Command7);
        click(w->Command4); // "REFAIRE"
        settle();
        // The window is looked up again by name, and `w` is not used from here on.
        ex33 *again = qobject_cast<ex33 *>(openedForm("ex33"));
        QVERIFY(again);
        QVERIFY(openedForm(kTableOfContents));
        QVERIFY(drawn(again, "B") && drawn(again, "G") && initialView(again));
        QCOMPARE(letterFields(again), QStringList(7, "?"));
        QVERIFY(noneVisible(numberStep(again)));
        NotingGE0Ctl::sent().clear();
        click(again->Command1);
        // G is already drawn in the fresh figure, yet its "noir" line is sent: the form goes by
        // the vertex it remembers, not by what the figure shows.
        QCOMPARE(NotingGE0Ctl::sent(), (QStringList{kShowG, kKey.arg(1), kHideB}));
        QVERIFY(!drawn(again, "B") && drawn(again, "G"));
        // Closed by its close box and opened from the table of contents: B is still the one.
        again->close();
        settle();
        ex33 *third = openEx33();
        NotingGE0Ctl::sent().clear();
        click(third->Command3);
        // The last press in the previous window hid B, so the initial view sends the "noir" line
        // for B after its key, though this figure has not hidden it.
        QCOMPARE(NotingGE0Ctl::sent(), (QStringList{kKey.arg(0), kShowB}));
        QVERIFY(drawn(third, "B"));
    }

    // The whole exercise, the views and the calculator on the way, to "SUITE".
    void pupilWorksItToTheEnd()
    {
        // The letters are typed between turns of the figure and in mixed orders such as "GA²" and
        // "CB²", so the right result also shows that the view buttons leave the fields alone.
        ex33 *w = openEx33();
        click(w->Command1);
        typeInto(w->Text3.at(0), "C");
        typeInto(w->Text3.at(1), "GA²");
        typeInto(w->Text3.at(3), "AC²");
        click(w->Command2);
        typeInto(w->Text3.at(10), "B");
        typeInto(w->Text3.at(4), "CA²");
        typeInto(w->Text3.at(5), "AB²");
        typeInto(w->Text3.at(7), "CB²");
        click(w->Command3);
        click(w->Command6);
        QCOMPARE(seenMessages().last().text, QString("Très bien"));
        click(w->Command8);
        minical *calculator = minical::openCalculator();
        QVERIFY(calculator && calculator->isVisible());
        typeInto(w->Text3.at(8), "17");
        typeInto(w->Text3.at(9), "4.12");
        click(w->Command7);
        QCOMPARE(seenMessages().last().text, QString("Très bien "));
        // The message is also kept in the form's values, with the same trailing space.
        QCOMPARE(w->values<others::Ex33Values>().testMessage, QString("Très bien "));
        click(w->Command5); // "SUITE"
        settle();
        QVERIFY(!openedForm("ex33"));
        QVERIFY(openedForm(kTableOfContents));
        QVERIFY(minical::openCalculator()); // the calculator outlives the exercise
        minical::openCalculator()->close();
        settle();
    }
};

// The class carrying Q_OBJECT is defined in this source file, so the moc output is included after
// it.
QTEST_MAIN(Ex33Test)
#include "ex33_test.moc"
