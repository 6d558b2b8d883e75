// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction lesson played as a pupil would: the three constructions with the component's
// own tools, the messages, the table filled row by row, the drags of the fourth figure, the end.
#include "lesson_test_support.h"
#include "pupil_lessons.h"
#include "construction_tools.h"
#include "pyth1.h"
#include "test_fonts.h"

#include <QtTest>

using pytha::figure::Point;

namespace {
QString cell(pyth1 *form, int column, int row) { return form->Text[column - 1][row]->text(); }

QStringList row(pyth1 *form, int r)
{
    QStringList cells;
    for (int column = 1; column <= 6; ++column)
        cells << cell(form, column, r);
    return cells;
}

bool rowEmpty(pyth1 *form, int r) { return row(form, r).join(QString()).isEmpty(); }

// The values of the table cut by their own box or hidden in part by a cell drawn over them: each cell's text, centred
// in its box, must lie clear of every control stacked above it.
QStringList coveredValues(pyth1 *form)
{
    QStringList covered;
    const QObjectList stack = form->children(); // in stacking order, the last on top
    for (int column = 0; column < 6; ++column) {
        for (int r = 1; r <= 10; ++r) {
            TextBox *box = form->Text[column][r];
            if (box->text().isEmpty())
                continue;
            if (!box->textFits())
                covered << box->objectName() + " \"" + box->text() + "\" cut";
            const QFontMetricsF metrics(box->font());
            const QString shown = box->text().trimmed();
            const QRect viewport(box->viewport()->mapTo(form, QPoint(0, 0)), box->viewport()->size());
            // The glyphs of one row from the top of the box, centred.
            const QPointF origin(viewport.left() + (viewport.width() - metrics.horizontalAdvance(shown)) / 2,
                                 viewport.top() + metrics.ascent());
            const QRectF ink = metrics.tightBoundingRect(shown).translated(origin);
            for (qsizetype above = stack.indexOf(box) + 1; above < stack.size(); ++above) {
                auto *other = qobject_cast<QWidget *>(stack[above]);
                if (other && other->isVisible() && QRectF(other->geometry()).intersects(ink))
                    covered << QStringLiteral("%1 \"%2\" under %3").arg(box->objectName(), box->text(),
                                                                      other->objectName());
            }
        }
    }
    return covered;
}

using pupil::buildRightA;
using pupil::buildRightB;
using pupil::buildRightC;

QStringList texts(const QList<ShownMessage> &messages)
{
    QStringList out;
    for (const ShownMessage &m : messages)
        out << m.text;
    return out;
}
} // namespace

class Pyth1Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PYTHA_REQUIRE_COURSE_FONTS(); } // the values' widths are measured
    void init() { freshRun(); }
    void opening();
    void testWithNothingBuilt();
    void wrongC();
    void perpendicularFromTheTwoPoints();
    void playedToTheEnd();
    void wideValuesShowWhole();
    void calculsTwiceFillsOneRow();
    void oneRowForSeveralMoves();
    void undefinedLengthIsSkipped();
    void refaireStartsAfresh();
    void closedAfterAMoveOpensWithoutStaleRow();
};

void Pyth1Test::opening()
{
    auto *form = openLesson<pyth1>("pyth1");
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("PYTHAGORE 1"));
    QCOMPARE(form->Command1->text(), QString("Test"));
    QVERIFY(form->Command2->isHidden());
    QVERIFY(form->Command3->isHidden());
    QVERIFY(!form->GP0Ctl[0]->isHidden());
    for (int i = 1; i < 4; ++i)
        QVERIFY(form->GP0Ctl[i]->isHidden());
    QCOMPARE(row(form, 0), (QStringList{"BC\r\n", "BA", "AC", "BC²", "BA²", "AC²"}));
    for (int r = 1; r <= 10; ++r)
        QVERIFY(rowEmpty(form, r));
    // row 4 is the only one the pupil may write in
    QVERIFY(!form->Text[1][4]->isReadOnly());
    QVERIFY(form->Text[1][5]->isReadOnly());
    QVERIFY(form->findChild<TextBox *>("Text3(6)"));
    QCOMPARE(form->Text[0][1]->textColour(), QColor(255, 0, 0));
    QCOMPARE(form->Text[1][1]->textColour(), QColor(0, 255, 0));
    QCOMPARE(form->Text[2][1]->textColour(), QColor(0, 0, 255));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(1));
}

void Pyth1Test::testWithNothingBuilt()
{
    auto *form = openLesson<pyth1>("pyth1");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(shownMessages().size(), 1);
    const ShownMessage m = shownMessages().first();
    QCOMPARE(m.text, QString(" Il faut construire un point C"));
    QCOMPARE(m.title, QString("TEST"));
    QCOMPARE(m.spec, QString("OK,en haut"));
    QCOMPARE(m.figure, QString("GP0Ctl1"));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(1));
    QVERIFY(rowEmpty(form, 1));
}

void Pyth1Test::wrongC()
{
    auto *form = openLesson<pyth1>("pyth1");
    GP0Ctl *f = plane(form->GP0Ctl[0]);
    // C on the circle of diameter [AB]: the right angle is at C, not at A
    QVERIFY(useTool(*f, "2-2-4-6", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "B"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) { choose(d, "choice1", "c1"); type(d, "name", "C"); pressOk(d); }));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(texts(shownMessages()), QStringList{" Le triangle ABC n'est pas rectangle en A"});
    QCOMPARE(form->values<pyth1::Values>().step, qint16(1));
    QVERIFY(rowEmpty(form, 1));
}

// The first figure holds only A and B: the perpendicular to (AB) at A is given by the two points,
// with no segment drawn first.
void Pyth1Test::perpendicularFromTheTwoPoints()
{
    auto *form = openLesson<pyth1>("pyth1");
    GP0Ctl *f = plane(form->GP0Ctl[0]);
    QVERIFY(eligibleLines(f->figure()).isEmpty());
    pupil::buildRightCFromTwoPoints(f);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(texts(shownMessages()), (QStringList{" Très bien", " Il faut construire un point B"}));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(2));
}

void Pyth1Test::playedToTheEnd()
{
    auto *form = openLesson<pyth1>("pyth1");
    GP0Ctl *f1 = plane(form->GP0Ctl[0]);
    buildRightC(f1);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(texts(shownMessages()), (QStringList{" Très bien", " Il faut construire un point B"}));
    QCOMPARE(shownMessages()[0].figure, QString("GP0Ctl1"));
    QCOMPARE(shownMessages()[1].figure, QString("GP0Ctl2"));
    QVERIFY(form->GP0Ctl[0]->isHidden());
    QVERIFY(!form->GP0Ctl[1]->isHidden());
    // the sides are drawn and coloured, and row 1 holds their lengths
    QCOMPARE(appearanceOf(f1, "[BC]").colour, pytha::figure::Colour::Red);
    QCOMPARE(appearanceOf(f1, "[AB]").colour, pytha::figure::Colour::Green);
    QCOMPARE(appearanceOf(f1, "[AC]").colour, pytha::figure::Colour::Blue);
    const double ba = distance(pointOf(f1, "A"), pointOf(f1, "B"));
    const double bc = distance(pointOf(f1, "B"), pointOf(f1, "C"));
    const double ac = distance(pointOf(f1, "A"), pointOf(f1, "C"));
    QCOMPARE(row(form, 1), (QStringList{shownNumber(bc), shownNumber(ba), shownNumber(ac), shownNumber(bc * bc),
                                         shownNumber(ba * ba), shownNumber(ac * ac)}));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(2));

    shownMessages().clear();
    buildRightB(plane(form->GP0Ctl[1]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(texts(shownMessages()), (QStringList{" Très bien", " Il faut construire un point A"}));
    QVERIFY(!rowEmpty(form, 2));

    shownMessages().clear();
    buildRightA(plane(form->GP0Ctl[2]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // figure 3 done: figure 4 comes up and row 4 is filled at once, without a message
    QCOMPARE(texts(shownMessages()), QStringList{" Très bien"});
    QVERIFY(!rowEmpty(form, 3));
    QVERIFY(form->GP0Ctl[2]->isHidden());
    QVERIFY(!form->GP0Ctl[3]->isHidden());
    QCOMPARE(cell(form, 2, 4), QString(" 2.55"));
    QCOMPARE(cell(form, 5, 4), QString(" 6.48"));
    QCOMPARE(form->Command1->text(), QString("Déplacer au moins un point"));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(5));

    // nothing happens on a press before a move
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(rowEmpty(form, 5));

    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    const struct { const char *point; Point to; } moves[6] = {
        {"B", {2.5, -1.5}}, {"C", {-2.5, 0.5}}, {"A", {0.3, 1.6}},
        {"B", {2.0, -2.5}}, {"C", {-1.0, 3.5}}, {"A", {-0.5, 0.8}},
    };
    for (int i = 0; i < 6; ++i) {
        QString during;
        drag(f4, moves[i].point, moves[i].to, 4, [&] { during = form->Command1->text(); });
        QCOMPARE(during, QString("Déplacer"));
        QCOMPARE(form->Command1->text(), QString("Calculs"));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        const int r = 5 + i;
        const double BA = distance(pointOf(f4, "A"), pointOf(f4, "B"));
        const double BC = distance(pointOf(f4, "B"), pointOf(f4, "C"));
        const double AC = distance(pointOf(f4, "A"), pointOf(f4, "C"));
        QCOMPARE(row(form, r), (QStringList{shownNumber(BC), shownNumber(BA), shownNumber(AC), shownNumber(BC * BC),
                                             shownNumber(BA * BA), shownNumber(AC * AC)}));
        QCOMPARE(form->Command1->text(), QString());
        // the triangle stays right-angled at A: BC² = BA² + AC²
        QVERIFY(std::fabs(BC * BC - BA * BA - AC * AC) < 1e-9);
    }
    QCOMPARE(form->values<pyth1::Values>().step, qint16(11));
    // the whole table shows: no value is hidden under its neighbour
    QCoreApplication::processEvents();
    QCOMPARE(coveredValues(form).join(" | "), QString());
    // the button without caption does nothing until the next move
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(!form->Command1->isHidden());
    QVERIFY(form->Command2->isHidden());
    drag(f4, "B", {2.2, -1.8});
    QVERIFY(form->Command1->isHidden());
    QVERIFY(!form->Command2->isHidden());
    QVERIFY(!form->Command3->isHidden());
    QCOMPARE(form->Command2->text(), QString("REFAIRE"));
    QCOMPARE(form->Command3->text(), QString("SUITE"));

    QTest::mouseClick(form->Command3, Qt::LeftButton);
    settle();
    QVERIFY(!openedForm("pyth1"));
    QVERIFY(openedForm(kTableOfContents));
}

// Helper shared by the tests that start at the fourth figure.
static pyth1 *atFigure4()
{
    auto *form = openLesson<pyth1>("pyth1");
    buildRightC(plane(form->GP0Ctl[0]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    buildRightB(plane(form->GP0Ctl[1]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    buildRightA(plane(form->GP0Ctl[2]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    return form;
}

// Lengths of three digits in every row, row 6 (whose AC cell stands apart) included: each shows
// whole, clear of the cells beside it.
void Pyth1Test::wideValuesShowWhole()
{
    pyth1 *form = atFigure4();
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    // C slides on the perpendicular to (AB) at A: AC is about 3.85 on either side of A.
    const Point a = pointOf(f4, "A");
    const Point b = pointOf(f4, "B");
    const double ab = distance(a, b);
    const Point across{-(b.y - a.y) / ab, (b.x - a.x) / ab};
    for (int r = 5; r <= 10; ++r) {
        const double t = (r % 2 ? 3.85 : -3.85) + (r - 5) * 0.01;
        drag(f4, "C", {a.x + t * across.x, a.y + t * across.y});
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QVERIFY2(cell(form, 3, r).startsWith(" 3.8"), qPrintable(cell(form, 3, r)));
    }
    QCoreApplication::processEvents();
    QCOMPARE(coveredValues(form).join(" | "), QString());
}

void Pyth1Test::calculsTwiceFillsOneRow()
{
    pyth1 *form = atFigure4();
    QCOMPARE(form->values<pyth1::Values>().step, qint16(5));
    drag(plane(form->GP0Ctl[3]), "B", {2.5, -1.5});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(!rowEmpty(form, 5));
    QVERIFY(rowEmpty(form, 6));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(6));
}

void Pyth1Test::oneRowForSeveralMoves()
{
    pyth1 *form = atFigure4();
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    drag(f4, "B", {2.5, -1.5});
    drag(f4, "A", {0.5, 1.5});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // measured at the press, after both moves
    QCOMPARE(cell(form, 2, 5), shownNumber(distance(pointOf(f4, "A"), pointOf(f4, "B"))));
    QVERIFY(rowEmpty(form, 6));
}

// B exactly on A: the perpendicular at A, hence C, BC and AC cannot be computed. The row shows
// what can be measured and leaves the rest empty, and the lesson goes on. A hand never drops B
// exactly on A, so the fixture puts it there with the component's sticking line after a drag.
void Pyth1Test::undefinedLengthIsSkipped()
{
    pyth1 *form = atFigure4();
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    drag(f4, "B", {0.0, 1.0});
    f4->ExecuteCommand("Le point B doit coller au point A");
    QVERIFY(distance(pointOf(f4, "A"), pointOf(f4, "B")) == 0.0);
    QVERIFY(std::isnan(pointOf(f4, "C").x));
    QCOMPARE(form->Command1->text(), QString("Calculs"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(row(form, 5), (QStringList{"", " 0", "", "", " 0", ""}));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(6));
    QCOMPARE(form->Command1->text(), QString());
    // moved away again, the next row is whole
    drag(f4, "B", {2.5, -1.5});
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    for (const QString &c : row(form, 6))
        QVERIFY(!c.isEmpty());
}

void Pyth1Test::refaireStartsAfresh()
{
    pyth1 *form = atFigure4();
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    for (int i = 0; i < 7; ++i) {
        drag(f4, "B", {2.0 + 0.1 * i, -1.5});
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }
    QVERIFY(!form->Command2->isHidden());
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    settle();
    auto *again = dynamic_cast<pyth1 *>(openedForm("pyth1"));
    QVERIFY(again);
    QVERIFY(again != form);
    QVERIFY(openedForm(kTableOfContents)); // behind the fresh lesson
    QCOMPARE(again->Command1->text(), QString("Test"));
    QVERIFY(rowEmpty(again, 1));
    QVERIFY(again->Command2->isHidden());
    QCOMPARE(again->values<pyth1::Values>().step, qint16(1));
    QCOMPARE(plane(again->GP0Ctl[0])->figure().find("C"), -1);
}

void Pyth1Test::closedAfterAMoveOpensWithoutStaleRow()
{
    pyth1 *form = atFigure4();
    drag(plane(form->GP0Ctl[3]), "B", {2.5, -1.5});
    QCOMPARE(form->values<pyth1::Values>().moved, 1);
    form->close();
    settle();
    form = openLesson<pyth1>("pyth1");
    shownMessages().clear();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(texts(shownMessages()), QStringList{" Il faut construire un point C"});
    for (int r = 1; r <= 10; ++r)
        QVERIFY(rowEmpty(form, r));
    QCOMPARE(form->values<pyth1::Values>().step, qint16(1));
}

QTEST_MAIN(Pyth1Test)
#include "pyth1_test.moc"
