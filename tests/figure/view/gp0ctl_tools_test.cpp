// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's construction tools of the plane component, driven through the component's own menu
// and dialogs as a pupil would: the entries each figure's restrictions leave, the exercises'
// constructions with their tests, refused radii and names, "Annuler", forbidden objects.
#include "construction_tools.h"
#include "gp0ctl.h"
#include "tool_dialogs.h"
#include "view_test_support.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "figure/constructions.h"
#include "figure_painter.h"
#include "help_text.h"

#include <cmath>
#include <variant>

using namespace pytha::figure;

namespace {
// Keeps a picture of a dialog as the pupil sees it, beside the figure renderings.
void keepPicture(QDialog *d, const QString &name)
{
    // PYTHA_BUILD_DIR is joined to the literal at compile time, so the build has to define it as a
    // quoted string. The result of save() is not looked at, so a picture that cannot be written
    // does not fail a test.
    const QString dir = QStringLiteral(PYTHA_BUILD_DIR "/figures/dialogs");
    QDir().mkpath(dir);
    d->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// QtTest runs the private slots in the order they are declared. Each test makes its own figure
// with makeFigure, so none depends on what an earlier one built, and a test can be run alone by
// its name.
class Gp0ctlToolsTest : public QObject {
    Q_OBJECT
private slots:
    // A slot whose name ends in _data fills the table for the slot of the same name; QtTest then
    // runs that test once per row, and QFETCH reads the row by column name. Column names and types
    // must agree in both functions.
    void visibleEntries_data();
    void visibleEntries();
    void withholdingRule_data();
    void withholdingRule();
    void pupilNumbers_data();
    void pupilNumbers();
    void ex11RightAngleAtA();
    void ex21TriangleFromThreeLengths();
    void radiusRefused_data();
    void radiusRefused();
    void nameRefused_data();
    void nameRefused();
    void undoRemovesLastConstructionOnly();
    void forbiddenObjectsNeverOffered();
    void circleNamedCIsNotAPoint();
    void newPointOnCircleStartsWhereClicked();
    void newPointOnCircleAvoidsDefiningPoints();
    void figureNumbersAreReadable();
    void contextMenuBuildsWhereClicked();
    void helpIsFrench();
    void recentreBringsEverythingInView();
    void f10OpensTheMenu();
    void newPointOnLineStartsInView();
    void renameOwnPoint();
    void renamePointBuiltOn();
    void renameRefused_data();
    void renameRefused();
    void lineByTwoPoints_data();
    void lineByTwoPoints();
    void lineByTwoEqualPointsRefused();
    void refusalHasOnlyOk();
    void newPointsStandClear_data();
    void newPointsStandClear();
    void crowdedFigureTakesTheEmptiestPlace();
    void renameOwnCircle();
    void sameObjectsRefused_data();
    void sameObjectsRefused();
    void renameOwnLineKeepsWhatIsBuiltOnIt();
};

void Gp0ctlToolsTest::visibleEntries_data()
{
    // The expected lists are ordered, since QStringList equality compares position by position:
    // moving an entry in the menu fails the row even when the same tools are offered.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("pyth1") << "pyth1-1"
                           << QStringList{"1-1", "1-2", "2-1-1-6", "2-1-1-7", "2-2-1-3", "2-2-4-6", "2-2-7-1", "5-1", "7-1"};
    QTest::newRow("pyth1 GP0Ctl4") << "pyth1-4"
                                   << QStringList{"1-1", "1-2", "2-1-1-6", "2-1-1-7", "2-2-1-3", "2-2-4-6", "2-2-7-1", "5-1", "7-1"};
    QTest::newRow("ex11") << "ex11"
                          << QStringList{"1-1", "1-2", "2-1-1-6", "2-1-1-7", "2-1-4-1", "2-1-5-1", "2-2-1-3",
                                         "2-2-4-1", "2-2-4-6", "2-2-7-1", "5-1", "7-1"};
    QTest::newRow("ex21") << "ex21"
                          << QStringList{"1-1", "1-2", "2-1-1-1", "2-1-1-7", "2-1-5-1", "2-2-4-1", "2-2-7-1", "5-1", "7-1"};
    // A figure with no path starting with "2-" has no creation tool left. These two rows are the
    // ones that reach the check on the number of top-level menus in visibleEntries.
    QTest::newRow("2,3,4,5,6 (pyth2)") << "pyth2" << QStringList{"1-1", "1-2", "7-1"};
    QTest::newRow("2,3,4,5,6 (ex31)") << "ex31" << QStringList{"1-1", "1-2", "7-1"};
    // With no restriction the expected list is asked of visibleToolPaths with an empty list of
    // withheld options, so this row follows the tool table when a tool is added, while the other
    // rows have to be edited by hand.
    QTest::newRow("no restriction (rpyt1)") << "rpyt1" << visibleToolPaths({});
}

void Gp0ctlToolsTest::visibleEntries()
{
    QFETCH(QString, figure);
    QFETCH(QStringList, paths);
    auto f = makeFigure(figure);
    // First the menu that was really built is walked, then the same list is worked out from the
    // figure's withheld options alone. Both must give the row's paths, so the menu cannot drift
    // from the rule.
    QCOMPARE(menuPaths(*f), paths);
    // the context menu offers the same creation tools (and Annuler)
    QStringList creation;
    // The gathered paths serve just to tell whether any creation tool is left; their content is
    // compared through `paths`.
    for (const QString &p : paths)
        if (p.startsWith(QLatin1String("2-")))
            creation << p;
    QCOMPARE(visibleToolPaths(f->figure().withheldOptions()), paths);
    // only dragging left: the menu bar holds "Affichage" and "Aide" only
    if (creation.isEmpty())
        QCOMPARE(f->toolMenuBar()->actions().size(), 2);
}

void Gp0ctlToolsTest::withholdingRule_data()
{
    // An option withholds a path when it is the path itself or its leading part cut at a hyphen.
    // The last three rows are the cases a looser rule would get wrong.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("withheld");
    QTest::newRow("itself") << "2-2-4-1" << "2-2-4-1" << true;
    QTest::newRow("a number withholds its sub-menu") << "2-1-4-1" << "2-1" << true;
    QTest::newRow("top-level menu") << "2-2-7-1" << "2" << true;
    // "2-10" begins with the characters "2-1", but the next one is "0" and not "-", so it is
    // another entry and stays. A plain startsWith would take it away.
    QTest::newRow("not a prefix of a longer number") << "2-10" << "2-1" << false;
    QTest::newRow("sibling") << "2-1-1-7" << "2-1-1-6" << false;
    // The rule works downwards: withholding 2-1-1 leaves its parent 2-1 in place, since other
    // entries can still hang under it.
    QTest::newRow("deeper option leaves the parent") << "2-1" << "2-1-1" << false;
}

void Gp0ctlToolsTest::withholdingRule()
{
    QFETCH(QString, path);
    QFETCH(QString, option);
    QFETCH(bool, withheld);
    QCOMPARE(isWithheld(path, {option.toStdString()}), withheld);
}

void Gp0ctlToolsTest::pupilNumbers_data()
{
    // Both the point and the comma are accepted as decimal separator, with blanks around the
    // number. For refused texts the value column is a filler that the test does not read.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "8.5" << true << 8.5;
    QTest::newRow("comma") << "8,5" << true << 8.5;
    QTest::newRow("blanks") << "  3 " << true << 3.0;
    QTest::newRow("negative") << "-2" << true << -2.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number then letters") << "3cm" << false << 0.0;
    QTest::newRow("two separators") << "8,5.2" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
}

void Gp0ctlToolsTest::pupilNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The reader returns an optional, so "not a number" is distinct from 0. QCOMPARE leaves the
    // function when it fails, so the dereference below is reached with a value present whenever ok
    // is true.
    const auto read = readPupilNumber(text);
    QCOMPARE(read.has_value(), ok);
    if (ok)
        QCOMPARE(*read, value);
}

void Gp0ctlToolsTest::ex11RightAngleAtA()
{
    auto f = makeFigure("ex11");
    f->show();
    // Before the pupil has built C the orthogonality test answers 51. The same command answers 0
    // at the end, so the change comes from the construction and not from the figure text.
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 51);

    // the perpendicular to (AB) at A
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    // the circle of centre A and radius 3
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "A");
        type(d, "radius", "3");
        keepPicture(d, "circle");
        pressOk(d);
    }));
    // Neither dialog was given a name, so the proposed ones were taken: d1 for the line and c1 for
    // the circle. The next step chooses its two objects by these names and would find nothing if
    // the proposals changed.
    QVERIFY(f->figure().find("d1") >= 0);
    QVERIFY(f->figure().find("c1") >= 0);
    // their intersection, named C by the pupil
    QVERIFY(useTool(*f, "2-1-5-1", [](QDialog *d) {
        // d1 passes through A, the centre of c1, so it cuts the circle in two points. Either one
        // will do here: both lie on the perpendicular and both are at distance 3 from A.
        choose(d, "choice1", "d1");
        choose(d, "choice2", "c1");
        type(d, "name", "C");
        keepPicture(d, "intersection");
        pressOk(d);
    }));
    QVERIFY(f->figure().find("C") >= 0);

    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 0);
    // The length is defined after C exists, because it is measured on [CA]. DefineObject may use
    // the name b10, which the naming dialog refuses to the pupil in nameRefused.
    f->DefineObject("b10 longueur du segment [CA] (unité de longueur Uoxy)");
    QCOMPARE(f->RunTest("Teste égalité de b10 et 3"), 0);
    // RunTest has its own idea of equality, so the value itself is also checked, to 1e-12. A C
    // placed by eye near the circle would not pass.
    QVERIFY(std::fabs(f->ObjectValue("b10") - 3) < 1e-12);
    f->ExecuteCommand("Segment [BC]");
    // The segment was created as [BC] and is looked up as [CB]: find takes the two ends in either
    // order.
    QVERIFY(f->figure().find("[CB]") >= 0);
}

void Gp0ctlToolsTest::ex21TriangleFromThreeLengths()
{
    // The triangle has BC = 8.5, BA = 3.6 and CA = 7.7. The last two circles do meet, since 3.6 +
    // 7.7 = 11.3 is more than 8.5 and 7.7 - 3.6 = 4.1 is less. As 12.96 + 59.29 = 72.25 = 8.5
    // squared, it has a right angle at A.
    auto f = makeFigure("ex21");
    f->show();
    QVERIFY(useTool(*f, "2-1-1-1", [](QDialog *d) {
        type(d, "name", "B");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        type(d, "radius", "8.5");
        pressOk(d);
    }));
    // C may land anywhere on c1, since each of its points is 8.5 from B. The later steps use just
    // that distance, so the test does not depend on where the tool puts the point.
    QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) {
        choose(d, "choice1", "c1");
        type(d, "name", "C");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        // Typed with a comma on purpose: the length test further down compares with 3.6, so the
        // dialog must have read "3,6" as the same number.
        type(d, "radius", "3,6");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "C");
        type(d, "radius", "7.7");
        pressOk(d);
    }));
    // c2 is the circle round B and c3 the one round C. These are the proposed names, numbered in
    // the order the circles were built, so swapping two steps above would change which circles are
    // chosen here.
    QVERIFY(useTool(*f, "2-1-5-1", [](QDialog *d) {
        choose(d, "choice1", "c2");
        choose(d, "choice2", "c3");
        type(d, "name", "A");
        pressOk(d);
    }));
    const int a = f->figure().find("A");
    QVERIFY(a >= 0);
    // Finding the name proves that an object was added; its value is checked apart, because an
    // intersection can exist in the figure without having a position.
    QVERIFY(isDefined(f->figure().objects()[static_cast<std::size_t>(a)].value));
    QCOMPARE(f->RunTest("Teste existence d'un objet A de genre point"), 0);
    f->DefineObject("ca0 longueur du segment [CA] (unité de longueur Uoxy)");
    f->DefineObject("ba longueur du segment [BA] (unité de longueur Uoxy)");
    f->DefineObject("bc longueur du segment [BC] (unité de longueur Uoxy)");
    QCOMPARE(f->RunTest("Teste égalité de ca0 et 7.7"), 0);
    QCOMPARE(f->RunTest("Teste égalité de ba et 3.6"), 0);
    QCOMPARE(f->RunTest("Teste égalité de bc et 8.5"), 0);
    // The same length against a wrong number answers 52. Without this line, a test command that
    // answered 0 to everything would pass the three checks above.
    QCOMPARE(f->RunTest("Teste égalité de bc et 8"), 52);
}

void Gp0ctlToolsTest::radiusRefused_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("message");
    // The shared ending of the messages. They come in three kinds: an empty or blank field gets
    // the bare request, a text that is no number is quoted back, and a number that is zero or less
    // is told to be greater than 0.
    const QString positive = "un nombre positif, comme 3 ou 8,5.";
    QTest::newRow("negative") << "-2" << "Le rayon du cercle doit être plus grand que 0 : écris " + positive;
    QTest::newRow("zero") << "0" << "Le rayon du cercle doit être plus grand que 0 : écris " + positive;
    // "0,0" has to be read as the number 0 before it is judged, so it gets the message about size
    // and not the one about texts that are no number.
    QTest::newRow("zero with a comma") << "0,0" << "Le rayon du cercle doit être plus grand que 0 : écris " + positive;
    QTest::newRow("letters") << "abc" << "« abc » n'est pas un nombre. Écris le rayon du cercle : " + positive;
    // The whole text is quoted back, unit included, so the pupil sees what was wrong with the
    // entry and not just the part that could not be read.
    QTest::newRow("number and unit") << "3 cm" << "« 3 cm » n'est pas un nombre. Écris le rayon du cercle : " + positive;
    QTest::newRow("empty") << "" << "Écris le rayon du cercle : " + positive;
    QTest::newRow("blanks only") << "   " << "Écris le rayon du cercle : " + positive;
}

void Gp0ctlToolsTest::radiusRefused()
{
    QFETCH(QString, radius);
    QFETCH(QString, message);
    auto f = makeFigure("ex11");
    const std::size_t before = f->figure().objects().size();
    QString error;
    // The starting values are those of a failure: if the callback were not run, stillOpen would
    // remain false and the test would stop there.
    bool stillOpen = false;
    QVERIFY(useTool(*f, "2-2-4-1", [&](QDialog *d) {
        choose(d, "choice1", "A");
        type(d, "radius", radius);
        pressOk(d);
        // Read inside the callback, right after OK, while the dialog is at hand. A refusal must
        // leave it open so the pupil can correct the entry, with the error text shown in it.
        stillOpen = d->isVisible();
        error = dialogError(d);
        keepPicture(d, "refused-" + radius);
    }));
    QVERIFY(stillOpen);
    QCOMPARE(error, message);
    QCOMPARE(f->figure().objects().size(), before); // nothing built, nothing cut
}

void Gp0ctlToolsTest::nameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken by the figure") << "A" << "déjà pris";
    // On creation b10 is refused with "déjà pris" although the pupil sees no such object. The
    // rename dialog words the same refusal with "réservé"; see renameRefused_data.
    QTest::newRow("defined by the forms at run time") << "b10" << "déjà pris";
    QTest::newRow("t1 of the recognition exercise") << "t1" << "déjà pris";
    // u is kept out of the lists, as forbiddenObjectsNeverOffered checks, but its name still
    // counts as taken.
    QTest::newRow("forbidden object") << "u" << "déjà pris";
    QTest::newRow("starts with a digit") << "1A" << "commence par une lettre";
    QTest::newRow("blank inside") << "C D" << "commence par une lettre";
    QTest::newRow("empty") << "" << "Donne un nom";
}

void Gp0ctlToolsTest::nameRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    auto f = makeFigure("ex11");
    const std::size_t before = f->figure().objects().size();
    QString error;
    QVERIFY(useTool(*f, "2-2-4-1", [&](QDialog *d) {
        choose(d, "choice1", "A");
        // Centre and radius are both good, so the name is the one thing left that can stop the
        // construction.
        type(d, "radius", "2");
        type(d, "name", name);
        pressOk(d);
        error = dialogError(d);
    }));
    // The rows hold a telling part of the message, not its full text, so the test looks for that
    // part and prints the complete message when it is missing.
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(f->figure().objects().size(), before);
}

void Gp0ctlToolsTest::undoRemovesLastConstructionOnly()
{
    auto f = makeFigure("ex11");
    // The number of objects that come from the figure text. Annuler must come back to this count
    // and never go below it, however often it is used.
    const std::size_t textObjects = f->figure().objects().size();
    // nothing of the pupil's yet: Annuler leaves the figure text alone
    toolAction(*f, "1-1")->trigger();
    QCOMPARE(f->figure().objects().size(), textObjects);

    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        choose(d, "choice1", "d1");
        type(d, "name", "C");
        pressOk(d);
    }));
    // The segment is added by command and not by a pupil's tool. It is no step of its own for
    // Annuler, but it depends on C and has to go with it.
    f->ExecuteCommand("Segment [BC]"); // what a form adds on the pupil's point
    QVERIFY(f->figure().find("[BC]") >= 0);

    toolAction(*f, "1-1")->trigger(); // removes C and the segment built on it, not d1
    QVERIFY(f->figure().find("C") < 0);
    QVERIFY(f->figure().find("[BC]") < 0);
    QVERIFY(f->figure().find("d1") >= 0);
    // The second Annuler reaches the older construction, the perpendicular, and the count is back
    // at the starting one. The third finds nothing left of the pupil's and must leave the figure
    // text whole.
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("d1") < 0);
    QCOMPARE(f->figure().objects().size(), textObjects);
    toolAction(*f, "1-1")->trigger();
    QCOMPARE(f->figure().objects().size(), textObjects);
    QVERIFY(f->figure().find("A") >= 0 && f->figure().find("[AB]") >= 0);
}

void Gp0ctlToolsTest::forbiddenObjectsNeverOffered()
{
    auto f = makeFigure("ex11");
    const QStringList forbidden{"u1", "u2", "u", "[u1u2]", "(u1u2)", "o", "ox", "oy", "Roxy"};
    QStringList offered;
    // Between them these tools ask for lines, for centres and for pairs of points, so the names
    // are gathered from several kinds of list before any is looked for.
    for (const char *path : {"2-2-1-3", "2-2-4-1", "2-2-4-6", "2-2-7-1", "2-1-1-6"}) {
        QVERIFY(useTool(*f, path, [&](QDialog *d) {
            // Every combo box of the dialog is read, not just the named choices, so a forbidden
            // name cannot hide in a secondary list. Cancel then leaves the figure as it was for
            // the next tool.
            for (QComboBox *box : d->findChildren<QComboBox *>())
                for (int i = 0; i < box->count(); ++i)
                    offered << box->itemText(i);
            pressCancel(d);
        }));
    }
    // line lists write the segment [AB]'s line "(AB)"
    QVERIFY(offered.contains("A") && offered.contains("(AB)"));
    for (const QString &name : forbidden)
        QVERIFY2(!offered.contains(name), qPrintable(name));
    // a click on the unit marker does not choose it either
    const Point u1 = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("u1"))].value);
    QString preselected;
    // The handler is set before runTool, because the dialog opens during that call and the handler
    // has to be waiting for it.
    whenDialogOpens([&](QDialog *d) {
        preselected = d->findChild<QComboBox *>("choice1")->currentText();
        pressCancel(d);
    });
    f->runTool(ToolId::CircleCentreRadius, f->view().toPixel(u1));
    QVERIFY(preselected != "u1");
}

void Gp0ctlToolsTest::circleNamedCIsNotAPoint()
{
    auto f = makeFigure("ex21");
    QVERIFY(useTool(*f, "2-1-1-1", [](QDialog *d) {
        type(d, "name", "B");
        pressOk(d);
    }));
    // Three answers of the same test are told apart here: 51 while nothing is called C, 0 once
    // something is, and 56 when an object C exists but is a circle where a point is asked for.
    QCOMPARE(f->RunTest("Teste existence d'un objet C"), 51);
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        type(d, "radius", "2");
        type(d, "name", "C");
        pressOk(d);
    }));
    QCOMPARE(f->RunTest("Teste existence d'un objet C"), 0);
    QCOMPARE(f->RunTest("Teste existence d'un objet C de genre point"), 56);
}

void Gp0ctlToolsTest::newPointOnCircleStartsWhereClicked()
{
    auto f = makeFigure("ex21");
    f->show();
    QVERIFY(useTool(*f, "2-1-1-1", [](QDialog *d) {
        type(d, "name", "B");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        type(d, "radius", "4");
        pressOk(d);
    }));
    // Copied out of the figure, because the next tool adds an object and a reference into the list
    // could then be stale.
    const Circle c = std::get<Circle>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("c1"))].value);
    // The click is put at 4.3 from the centre for a circle of radius 4, so slightly outside the
    // line. It must still pick the circle, and the new point must come back onto it in the same
    // direction, at 2 radians.
    const double angle = 2.0; // radians: up and to the left of the centre
    const Point near{c.centre.x + 4.3 * std::cos(angle), c.centre.y + 4.3 * std::sin(angle)};
    whenDialogOpens([](QDialog *d) {
        QCOMPARE(d->findChild<QComboBox *>("choice1")->currentText(), QString("c1")); // the clicked circle
        type(d, "name", "C");
        pressOk(d);
    });
    // toPixel gives fractional pixels and they are passed on unrounded, which is why the angle can
    // be checked to 1e-9. The angle 2.0 lies between -pi and pi, so atan2 returns it without a
    // turn added.
    f->runTool(ToolId::PointOnCircle, f->view().toPixel(near));
    const Point p = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("C"))].value);
    QVERIFY(std::fabs(std::atan2(p.y - c.centre.y, p.x - c.centre.x) - angle) < 1e-9);
}

void Gp0ctlToolsTest::newPointOnCircleAvoidsDefiningPoints()
{
    // A circle through a point: the new point must not start on that point, wherever the menu is used.
    auto f = makeFigure("pyth1-1");
    f->show();
    QVERIFY(useTool(*f, "2-2-4-6", [](QDialog *d) {
        choose(d, "choice1", "A");
        choose(d, "choice2", "B");
        pressOk(d);
    }));
    // No circle is chosen, so the dialog's own default has to be the circle just built. There is
    // no click position either: the tool must find the place by itself.
    QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) {
        type(d, "name", "C");
        pressOk(d);
    }));
    const auto &objects = f->figure().objects();
    // Distances are taken in pixels and not in figure units, because what matters is whether the
    // pupil can tell the points apart and grab them. Ten pixels is the least distance accepted
    // here.
    const QPointF c = f->view().toPixel(std::get<Point>(objects[static_cast<std::size_t>(f->figure().find("C"))].value));
    for (const char *name : {"A", "B"}) {
        const QPointF p = f->view().toPixel(std::get<Point>(objects[static_cast<std::size_t>(f->figure().find(name))].value));
        QVERIFY2(QLineF(c, p).length() > 10, name);
    }
    QVERIFY(f->visibleArea().contains(c.toPoint()));
}

void Gp0ctlToolsTest::figureNumbersAreReadable()
{
    // Numbers are written without an exponent and without trailing zeros. QString::number with its
    // default format would turn 0.00001 into "1e-05" and 1e20 into "1e+20".
    QCOMPARE(figureNumber(8.5), QString("8.5"));
    QCOMPARE(figureNumber(-2), QString("-2"));
    QCOMPARE(figureNumber(0.00001), QString("0.00001"));
    QCOMPARE(figureNumber(1e20), QString("100000000000000000000"));
}

void Gp0ctlToolsTest::contextMenuBuildsWhereClicked()
{
    auto f = makeFigure("ex21");
    f->show();
    QVERIFY(useTool(*f, "2-1-1-1", [](QDialog *d) {
        type(d, "name", "B");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        type(d, "radius", "5");
        pressOk(d);
    }));
    const Circle c = std::get<Circle>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("c1"))].value);
    const double angle = -0.7;
    // Here the click is on the circle itself, 5 from the centre, but it is rounded to whole pixels
    // as a real mouse event is. Hence the looser tolerance of 1e-3 on the angle at the end.
    const QPoint click = f->view().toPixel({c.centre.x + 5 * std::cos(angle), c.centre.y + 5 * std::sin(angle)}).toPoint();
    QStringList offered;
    bool chosen = false;
    // The timer is armed before the event is sent, because the menu runs its own event loop:
    // sendEvent comes back after the menu has closed. The check of `chosen` right after that call
    // relies on this order.
    QTimer::singleShot(20, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QList<QAction *> actions;
        // The actions of the sub-menus are flattened into one list, in menu order, with each
        // action's path in its data.
        collectActions(menu->actions(), actions);
        for (QAction *a : actions)
            offered << a->data().toString();
        // A second loop, so that the list of offered paths is complete before a tool is started.
        for (QAction *a : actions)
            if (a->data().toString() == "2-1-1-7") {
                // Set before the trigger, since the dialog opens while trigger() is running. The
                // circle under the click must already be chosen in it.
                whenDialogOpens([](QDialog *d) {
                    QCOMPARE(d->findChild<QComboBox *>("choice1")->currentText(), QString("c1"));
                    type(d, "name", "C");
                    pressOk(d);
                });
                chosen = true;
                a->trigger();
            }
        // Closes the popup after the tool has run; a menu left open would keep sendEvent from
        // returning.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, click, f->mapToGlobal(click));
    QApplication::sendEvent(f.get(), &event);
    QVERIFY(chosen);
    // Compared with the menu bar's list for ex21, the recentring and help entries are left out and
    // Annuler comes last, after the tools.
    QCOMPARE(offered, (QStringList{"2-1-1-1", "2-1-1-7", "2-1-5-1", "2-2-4-1", "2-2-7-1", "5-1", "1-1"}));
    const Point p = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("C"))].value);
    QVERIFY(std::fabs(std::atan2(p.y - c.centre.y, p.x - c.centre.x) - angle) < 1e-3);
}

void Gp0ctlToolsTest::helpIsFrench()
{
    auto f = makeFigure("pyth2");
    QString text;
    whenDialogOpens([&](QDialog *d) {
        // the help is a dialog that grows with its font and scrolls, its text in one label
        if (auto *label = d->findChild<QLabel *>(QStringLiteral("helpText")))
            text = label->text();
        // Closes the help so that trigger() can return. If the label were not found, the text
        // would stay empty and the checks below would fail.
        d->accept();
    });
    toolAction(*f, "7-1")->trigger();
    QVERIFY(text.contains("Déplacer un point"));
    QVERIFY(text.contains("Annuler la dernière construction"));
    // a length is made exact by a construction: dragging never passes the test
    QVERIFY(text.contains(helpExactLengthSentence()));
}

void Gp0ctlToolsTest::recentreBringsEverythingInView()
{
    auto f = makeFigure("rpyt1"); // no restriction: every tool is there
    f->show();
    QVERIFY(useTool(*f, "2-1-2", [](QDialog *d) {
        // Forty units to the right and 35.5 down puts Z well outside the starting view. The comma
        // in the second number shows that coordinate fields read numbers as the radius field does.
        type(d, "x", "40");
        type(d, "y", "-35,5");
        type(d, "name", "Z");
        pressOk(d);
    }));
    const Point z = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("Z"))].value);
    QCOMPARE(z.x, 40.0);
    QCOMPARE(z.y, -35.5);
    QVERIFY(!f->visibleArea().contains(f->view().toPixel(z).toPoint())); // the view does not jump by itself
    toolAction(*f, "1-2")->trigger();
    QVERIFY(f->visibleArea().contains(f->view().toPixel(z).toPoint()));
    // A is checked as well as Z: moving the view onto the far point alone would pass the line
    // above and lose the rest of the figure.
    QVERIFY(f->visibleArea().contains(f->view().toPixel(std::get<Point>(f->figure().objects()[static_cast<std::size_t>(f->figure().find("A"))].value)).toPoint()));
}

void Gp0ctlToolsTest::f10OpensTheMenu()
{
    auto f = makeFigure("ex11");
    f->show();
    QString opened;
    // Armed before the key is sent, in case the opened menu holds the event loop until it is
    // closed. The callback notes which menu is open and closes it, so that no popup is left over
    // for the next test.
    QTimer::singleShot(20, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = menu->menuAction()->data().toString();
            menu->close();
        }
    });
    QTest::keyClick(f.get(), Qt::Key_F10);
    // Keeps the events running until the value arrives or a time limit passes, so the test works
    // whether the key press returns at once or after the menu has closed.
    QTRY_COMPARE(opened, QString("1")); // "Affichage", the first menu
}

void Gp0ctlToolsTest::newPointOnLineStartsInView()
{
    // Chosen from the menu (no click): in the middle of the visible part of the line, clear of the
    // points on it. The component is laid out but not shown yet.
    auto f = makeFigure("ex11");
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        // No name is typed, so the point takes the proposed one, C, and is looked up by it below.
        choose(d, "choice1", "(AB)");
        pressOk(d);
    }));
    const auto &objects = f->figure().objects();
    const QPointF c = f->view().toPixel(std::get<Point>(objects[static_cast<std::size_t>(f->figure().find("C"))].value));
    QVERIFY2(f->visibleArea().contains(c.toPoint()), qPrintable(QString("%1 %2").arg(c.x()).arg(c.y())));
    for (const char *name : {"A", "B"})
        QVERIFY(QLineF(c, f->view().toPixel(std::get<Point>(objects[static_cast<std::size_t>(f->figure().find(name))].value))).length() > 10);
}

void Gp0ctlToolsTest::renameOwnPoint()
{
    auto f = makeFigure("ex11");
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        choose(d, "choice1", "d1");
        pressOk(d); // the proposed name, C
    }));
    const int c = f->figure().find("C");
    QVERIFY(c >= 0);
    // The position is copied before the renaming, to show afterwards that the name changed and the
    // point did not move.
    const Point before = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(c)].value);
    QStringList offered;
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        auto *box = d->findChild<QComboBox *>("choice1");
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        choose(d, "choice1", "C");
        type(d, "name", "S");
        pressOk(d);
    }));
    // The offered list follows the order of construction. A, B and the segment of the figure text
    // are missing from it, as they are not the pupil's to rename.
    QCOMPARE(offered, (QStringList{"d1", "C"})); // the pupil's own objects, never those of the figure text
    QVERIFY(f->figure().find("C") < 0);
    const int s = f->figure().find("S");
    QVERIFY(s >= 0);
    const Point after = std::get<Point>(f->figure().objects()[static_cast<std::size_t>(s)].value);
    QCOMPARE(after.x, before.x);
    QCOMPARE(after.y, before.y);
    QCOMPARE(f->RunTest("Teste existence d'un objet S de genre point"), 0);
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AS)"), 0);
    // still a construction of the pupil's: Annuler removes it
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("S") < 0);
    QVERIFY(f->figure().find("d1") >= 0);
}

void Gp0ctlToolsTest::renamePointBuiltOn()
{
    auto f = makeFigure("ex11");
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        choose(d, "choice1", "d1");
        pressOk(d); // C
    }));
    QVERIFY(useTool(*f, "2-2-7-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        choose(d, "choice2", "C");
        pressOk(d);
    }));
    const int c = f->figure().find("C");
    const int segment = f->figure().find("[BC]");
    // An object stands in the list after those it is built on, so the segment's index is greater
    // than that of its end C. The renaming below must keep both places.
    QVERIFY(c >= 0 && segment > c);
    const std::size_t count = f->figure().objects().size();
    // A marker that can't be mistaken for success: the error must be emptied by an accepted
    // dialog, and a callback that did not run leaves "not run" behind.
    QString error = "not run";
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        choose(d, "choice1", "C");
        type(d, "name", "S");
        pressOk(d);
        error = dialogError(d);
    }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The object is renamed in place. Same count and same indices mean that nothing was removed
    // and built again, which would have changed the order that Annuler follows.
    QCOMPARE(f->figure().objects().size(), count);
    QCOMPARE(f->figure().find("S"), c);
    // The segment's name is made from its ends, so it follows the point: [BC] becomes [BS], found
    // as [SB] too, and the old name no longer answers.
    QCOMPARE(f->figure().find("[BS]"), segment);
    QCOMPARE(f->figure().find("[SB]"), segment);
    QCOMPARE(f->RunTest("Teste existence d'un objet [BS]"), 0);
    QCOMPARE(f->RunTest("Teste existence d'un objet [BC]"), 51);
    QCOMPARE(f->RunTest("Teste existence d'un objet C de genre point"), 51);
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AS)"), 0);
    // The renamed point is still the pupil's own, offered again under its new name.
    QStringList offered;
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        auto *box = d->findChild<QComboBox *>("choice1");
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        choose(d, "choice1", "S");
        type(d, "name", "T");
        pressOk(d);
        error = dialogError(d);
    }));
    QCOMPARE(offered, (QStringList{"d1", "S"}));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A second renaming starts from the new name, and the segment follows again, from [BS] to
    // [BT], still at the same index.
    QCOMPARE(f->figure().find("[TB]"), segment);
    // Annuler takes the newest construction first: the segment, then the point.
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("[BT]") < 0);
    QCOMPARE(f->figure().find("T"), c);
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("T") < 0);
    QVERIFY(f->figure().find("d1") >= 0);
}

void Gp0ctlToolsTest::renameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << "B" << "déjà pris";
    // d1 is the line that C lies on. Its name is in use in the figure, so C cannot take it.
    QTest::newRow("taken by what is built on it") << "d1" << "déjà pris";
    // No object b10 stands in this figure yet; the name is kept for the lesson, and the message
    // says so instead of calling it taken.
    QTest::newRow("a lesson's name") << "b10" << "réservé";
    QTest::newRow("not a name") << "2S" << "commence par une lettre";
}

void Gp0ctlToolsTest::renameRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    auto f = makeFigure("ex11");
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", "(AB)");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) {
        choose(d, "choice1", "d1");
        pressOk(d);
    }));
    // Something is built on C before the attempt, so the test can also see that a refused renaming
    // leaves the dependent segment with its old name.
    f->ExecuteCommand("Segment [BC]");
    QString error;
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        choose(d, "choice1", "C");
        type(d, "name", name);
        pressOk(d);
        error = dialogError(d);
    }));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(f->figure().find("C") >= 0);
    QVERIFY(f->figure().find("[BC]") >= 0);
}

namespace {
// Gives NaN coordinates when the name is missing or belongs to another kind of object. A
// comparison with NaN is false, so a check such as "distance below 1e-9" fails instead of passing
// by accident.
Point pointNamed(const GP0Ctl &f, const char *name)
{
    const int i = f.figure().find(name);
    if (i < 0)
        return {NAN, NAN};
    const Point *p = std::get_if<Point>(&f.figure().objects()[static_cast<std::size_t>(i)].value);
    return p ? *p : Point{NAN, NAN};
}

// Returns null when the name is missing or the value is not a T, so it tests existence and kind at
// once. The pointer leads into the figure's own list: use it before the next construction or
// Annuler.
template <typename T> const T *valueNamed(const GP0Ctl &f, const char *name)
{
    const int i = f.figure().find(name);
    return i < 0 ? nullptr : std::get_if<T>(&f.figure().objects()[static_cast<std::size_t>(i)].value);
}

// Gives a line by two points in the dialog's line list `box`.
void byTwoPoints(QDialog *d, const char *box, const QString &first, const QString &second)
{
    // The special entry is chosen first, then the two points in the lists named after the main
    // one: for "choice1" they are "choice1Point1" and "choice1Point2". The joined name is a
    // temporary that lives until choose returns.
    choose(d, box, ConstructionDialog::twoPointsEntry());
    choose(d, (QByteArray(box) + "Point1").constData(), first);
    choose(d, (QByteArray(box) + "Point2").constData(), second);
}

// Whether two drawn points' marks and names leave each other alone.
bool apart(const GP0Ctl &f, const char *a, const char *b)
{
    // Both names must belong to points already in the figure, since the indices are used without a
    // check.
    const auto &objects = f.figure().objects();
    const Object &oa = objects[static_cast<std::size_t>(f.figure().find(a))];
    const Object &ob = objects[static_cast<std::size_t>(f.figure().find(b))];
    const QRectF area(f.visibleArea());
    const PointFootprint pa = pointFootprint(oa, f.view().toPixel(std::get<Point>(oa.value)), area);
    const PointFootprint pb = pointFootprint(ob, f.view().toPixel(std::get<Point>(ob.value)), area);
    // Four pairs are compared: mark with mark, mark with name, name with mark and name with name.
    // An empty rectangle stands for something not drawn and cannot be in the way.
    for (const QRectF &x : {pa.mark, pa.name})
        for (const QRectF &y : {pb.mark, pb.name})
            if (!x.isEmpty() && !y.isEmpty() && x.intersects(y))
                return false;
    return true;
}
} // namespace

// A tool that needs a line takes it by two points as well, in a figure with no line through them.
void Gp0ctlToolsTest::lineByTwoPoints_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("perpendicular") << "2-2-1-3";
    QTest::newRow("parallel") << "2-2-1-2";
    QTest::newRow("projection") << "2-1-7";
    QTest::newRow("point on a line") << "2-1-1-6";
    QTest::newRow("intersection of two lines") << "2-1-4-1";
}

void Gp0ctlToolsTest::lineByTwoPoints()
{
    QFETCH(QString, path);
    auto f = makeFigure("rpyt1"); // every tool; A and E are not joined by any line
    f->show();
    const Point a = pointNamed(*f, "A"), e = pointNamed(*f, "E"), c = pointNamed(*f, "C");
    // The unit vector from A to E. With length 1, a dot product with it is a length along (AE) and
    // a cross product is a distance from (AE), which is what the tolerances below are set for.
    const Point ae{(e.x - a.x) / distance(a, e), (e.y - a.y) / distance(a, e)};
    QString error = "not run";
    QVERIFY(useTool(*f, path, [&](QDialog *d) {
        // The place of the line differs by tool: the projection asks for its point first and the
        // line second, the intersection takes two lines, and the others take the line first,
        // followed by point C unless the tool puts a point on the line.
        if (path == "2-1-7") {
            choose(d, "choice1", "C");
            byTwoPoints(d, "choice2", "A", "E");
        } else if (path == "2-1-4-1") {
            byTwoPoints(d, "choice1", "A", "E");
            byTwoPoints(d, "choice2", "C", "G");
        } else {
            byTwoPoints(d, "choice1", "A", "E");
            if (path != "2-1-1-6")
                choose(d, "choice2", "C");
        }
        type(d, "name", "X");
        keepPicture(d, "two-points-" + path);
        pressOk(d);
        error = dialogError(d);
    }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (path == "2-2-1-3" || path == "2-2-1-2") {
        const Line *x = valueNamed<Line>(*f, "X");
        QVERIFY(x);
        // For unit directions the product is 0 when the lines are perpendicular and 1 or -1 when
        // they are parallel. The sign is dropped in the parallel case, because a line may run
        // either way.
        const double along = dot(x->direction, ae);
        QVERIFY(std::fabs(path == "2-2-1-3" ? along : std::fabs(along) - 1) < 1e-12);
        QVERIFY(std::fabs(cross(x->direction, c - x->origin)) < 1e-9); // through C
    } else {
        const Point x = pointNamed(*f, "X");
        QVERIFY(std::isfinite(x.x));
        QVERIFY(std::fabs(cross(ae, x - a)) < 1e-9); // on (AE)
        // For the projection, being on (AE) is not enough: the step from X to C must also be at a
        // right angle to it.
        if (path == "2-1-7")
            QVERIFY(std::fabs(dot(c - x, ae)) < 1e-9);
        if (path == "2-1-4-1") {
            const Point g = pointNamed(*f, "G");
            // Neither vector has length 1 here, so rounding grows with the product of their
            // lengths. The tolerance is scaled by that product, and never goes below 1e-9.
            QVERIFY(std::fabs(cross(g - c, x - c)) < 1e-9 * std::max(1.0, distance(c, g) * distance(c, x)));
        }
    }
    // One Annuler takes away exactly one object, so the line given by two points does not ask the
    // pupil for a further step.
    const std::size_t count = f->figure().objects().size();
    toolAction(*f, "1-1")->trigger();
    QCOMPARE(f->figure().objects().size(), count - 1);
}

void Gp0ctlToolsTest::lineByTwoEqualPointsRefused()
{
    auto f = makeFigure("pyth1-1");
    QString error;
    QVERIFY(useTool(*f, "2-2-1-3", [&](QDialog *d) {
        // The same point twice gives no direction. The refusal must come from the dialog, with the
        // figure left without d1.
        byTwoPoints(d, "choice1", "A", "A");
        pressOk(d);
        error = dialogError(d);
    }));
    QCOMPARE(error, QString("Une droite passe par deux points différents : choisis deux points différents."));
    QVERIFY(f->figure().find("d1") < 0);
}

// A tool that cannot be used yet says why, with one button.
void Gp0ctlToolsTest::refusalHasOnlyOk()
{
    // ex21 starts without a circle, so the tool for a point on a circle has nothing to offer and
    // its dialog shows a reason instead of lists.
    auto f = makeFigure("ex21");
    QString text;
    bool cancelShown = true;
    QVERIFY(useTool(*f, "2-1-1-7", [&](QDialog *d) {
        // isVisibleTo tells what is hidden inside the dialog whatever the state of the dialog
        // itself. Labels that are hidden or empty are passed over, so the text kept is the message
        // the pupil reads.
        for (QLabel *label : d->findChildren<QLabel *>())
            if (label->isVisibleTo(d) && !label->text().isEmpty())
                text = label->text();
        auto *buttons = d->findChild<QDialogButtonBox *>();
        cancelShown = buttons->button(QDialogButtonBox::Cancel)->isVisibleTo(d);
        keepPicture(d, "refusal");
        pressOk(d);
    }));
    QCOMPARE(text, QString("Il faut d'abord construire un cercle dans la figure."));
    QVERIFY(!cancelShown);
}

// New points from the menu bar: their marks and names cover no other point's mark or name.
void Gp0ctlToolsTest::newPointsStandClear_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("C on the perpendicular at A (pyth1)") << "pyth1";
    QTest::newRow("three free points (ex21)") << "ex21";
    QTest::newRow("a point on a circle through A and B (pyth1)") << "circle";
    QTest::newRow("three whole-coordinate points (rpyt1)") << "whole";
}

void Gp0ctlToolsTest::newPointsStandClear()
{
    QFETCH(QString, situation);
    // The pairs of points that must not cover one another. Each situation fills it after its
    // constructions, because the shared loop at the end looks the points up by name.
    std::vector<std::pair<const char *, const char *>> pairs;
    std::unique_ptr<GP0Ctl> f;
    if (situation == "pyth1") {
        f = makeFigure("pyth1-1");
        f->show();
        // The segment [AB] is built first, because the next tool chooses its line "(AB)", which
        // the lists offer for a drawn segment.
        QVERIFY(useTool(*f, "2-2-7-1", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "B"); pressOk(d); }));
        QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AB)"); choose(d, "choice2", "A"); pressOk(d); }));
        QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "C"); pressOk(d); }));
        pairs = {{"C", "A"}, {"C", "B"}};
        // a triangle the pupil can see, not a sliver under A's name
        QVERIFY(QLineF(f->view().toPixel(pointNamed(*f, "A")), f->view().toPixel(pointNamed(*f, "C"))).length() > 40);
    } else if (situation == "ex21") {
        f = makeFigure("ex21");
        f->show();
        for (const char *name : {"B", "C", "D"})
            QVERIFY(useTool(*f, "2-1-1-1", [name](QDialog *d) { type(d, "name", name); pressOk(d); }));
        pairs = {{"B", "C"}, {"B", "D"}, {"C", "D"}};
    } else if (situation == "whole") {
        f = makeFigure("rpyt1");
        f->show();
        for (const char *name : {"X", "Y", "Z"})
            QVERIFY(useTool(*f, "2-1-1-2", [name](QDialog *d) { type(d, "name", name); pressOk(d); }));
        for (const char *name : {"X", "Y", "Z"}) {
            const Point p = pointNamed(*f, name);
            // The tool is for whole coordinates, so the point may not be nudged to a fractional
            // place to keep clear of the others.
            QCOMPARE(p.x, std::round(p.x));
            QCOMPARE(p.y, std::round(p.y));
            // Names that this figure does not have are skipped, since apart needs both points to
            // exist.
            for (const char *other : {"A", "C", "G", "K", "O", "Q"}) // the figure's own whole-coordinate points
                if (f->figure().find(other) >= 0)
                    pairs.emplace_back(name, other);
        }
        pairs.insert(pairs.end(), {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}});
    } else {
        f = makeFigure("pyth1-1");
        f->show();
        QVERIFY(useTool(*f, "2-2-4-6", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "B"); pressOk(d); }));
        QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) { type(d, "name", "C"); pressOk(d); }));
        pairs = {{"C", "A"}, {"C", "B"}};
    }
    for (const auto &[a, b] : pairs) {
        QVERIFY2(apart(*f, a, b), qPrintable(QString("%1 %2").arg(a, b)));
        QVERIFY(f->visibleArea().contains(f->view().toPixel(pointNamed(*f, a)).toPoint()));
    }
}

// No clear place left: the new point goes where the visible part is farthest from the others.
void Gp0ctlToolsTest::crowdedFigureTakesTheEmptiestPlace()
{
    auto f = makeFigure("ex21");
    // The size is set before any point is placed, because the free room is judged on the visible
    // area.
    f->resize(180, 160); // a tiny figure, quickly full
    f->show();
    const char *names[] = {"B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (const char *name : names)
        QVERIFY(useTool(*f, "2-1-1-1", [name](QDialog *d) { type(d, "name", name); pressOk(d); }));
    const QRect visible = f->visibleArea();
    double nearest = 1e9;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const QPointF p = f->view().toPixel(pointNamed(*f, names[i]));
        QVERIFY2(visible.contains(p.toPoint()), names[i]);
        // Each new point is measured against the earlier ones, so every pair is counted once: 36
        // distances for nine points. The smallest one is judged after the loop.
        for (std::size_t j = 0; j < i; ++j)
            nearest = std::min(nearest, QLineF(p, f->view().toPixel(pointNamed(*f, names[j]))).length());
    }
    QVERIFY2(nearest > 8, qPrintable(QString::number(nearest))); // never one upon another
}

// The pupil chose one object twice: the dialog stays open and says what to change.
void Gp0ctlToolsTest::sameObjectsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("segment [AA]") << "2-2-7-1" << "Tu as choisi deux fois le même point : choisis deux points différents.";
    QTest::newRow("circle of diameter [AA]") << "2-2-4-6" << "Tu as choisi deux fois le même point : choisis deux points différents.";
    // The same line twice now has one short message, whatever the way the line is given.
    QTest::newRow("intersection of (AB) with itself") << "2-1-4-1" << "Tu as choisi deux fois la même droite.";
    // The figure already holds this segment as [AB]. The pupil asks for B then A, and the message
    // names it in the order chosen.
    QTest::newRow("segment [AB] again") << "2-2-7-1" << "Le segment [BA] est déjà tracé.";
}

void Gp0ctlToolsTest::sameObjectsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    auto f = makeFigure("ex11");
    const std::size_t before = f->figure().objects().size();
    QString error;
    QVERIFY(useTool(*f, path, [&](QDialog *d) {
        if (path == "2-1-4-1") {
            choose(d, "choice1", "(AB)");
            choose(d, "choice2", "(AB)");
        } else {
            // The expected message tells the rows apart: the one about a segment already drawn
            // needs B and A, and the others need A twice.
            choose(d, "choice1", message.contains("tracé") ? "B" : "A");
            choose(d, "choice2", "A");
        }
        pressOk(d);
        error = dialogError(d);
    }));
    QCOMPARE(error, message);
    QCOMPARE(f->figure().objects().size(), before);
}

// A circle named C by mistake is renamed; then C can be the point.
void Gp0ctlToolsTest::renameOwnCircle()
{
    auto f = makeFigure("ex21");
    QVERIFY(useTool(*f, "2-1-1-1", [](QDialog *d) { type(d, "name", "B"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-2-4-1", [](QDialog *d) {
        choose(d, "choice1", "B");
        type(d, "radius", "8.5");
        type(d, "name", "C");
        pressOk(d);
    }));
    // The exercise asks for a point C and finds a circle of that name, so it answers 56 until the
    // circle is renamed.
    QCOMPARE(f->RunTest("Teste existence d'un objet C de genre point"), 56);
    QStringList offered;
    QString error = "not run";
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        auto *box = d->findChild<QComboBox *>("choice1");
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        choose(d, "choice1", "C");
        type(d, "name", "c1");
        pressOk(d);
        error = dialogError(d);
    }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(offered, (QStringList{"B", "C"}));
    // Shows that c1 exists and is still a circle, which a look-up by name alone would not.
    QVERIFY(valueNamed<Circle>(*f, "c1"));
    // Possible now that the name C is free again. The new point is on the renamed circle, so it
    // must be 8.5 from B, as checked below.
    QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) { choose(d, "choice1", "c1"); type(d, "name", "C"); pressOk(d); }));
    QCOMPARE(f->RunTest("Teste existence d'un objet C de genre point"), 0);
    QVERIFY(std::fabs(distance(pointNamed(*f, "B"), pointNamed(*f, "C")) - 8.5) < 1e-12);
    // Annuler takes C, then the renamed circle
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("C") < 0 && f->figure().find("c1") >= 0);
    toolAction(*f, "1-1")->trigger();
    QVERIFY(f->figure().find("c1") < 0 && f->figure().find("B") >= 0);
}

void Gp0ctlToolsTest::renameOwnLineKeepsWhatIsBuiltOnIt()
{
    auto f = makeFigure("ex11");
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AB)"); choose(d, "choice2", "A"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "C"); pressOk(d); }));
    QString error = "not run";
    QVERIFY(useTool(*f, "5-1", [&](QDialog *d) {
        choose(d, "choice1", "d1");
        type(d, "name", "perp");
        pressOk(d);
        error = dialogError(d);
    }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The old name is gone and the new one still holds a line; C, which was placed on d1, has to
    // go on depending on it.
    QVERIFY(f->figure().find("d1") < 0 && valueNamed<Line>(*f, "perp"));
    // C is still on the perpendicular at A, so the exercise's own test passes although the line
    // has changed its name.
    QCOMPARE(f->RunTest("Teste orthogonalité des droites (AB) et (AC)"), 0);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(Gp0ctlToolsTest)
#include "gp0ctl_tools_test.moc"
