// SPDX-License-Identifier: GPL-3.0-or-later
// ex34 as a pupil meets it: one triangle per opening in a run, its nine values in the plain
// number form, the deciding cells clicked in any order with their colours and conclusion,
// "UN AUTRE" through the twelve triangles to "SUITE", the line sent at each activation, and the
// thirteenth opening where nothing more happens.
#include "ex34.h"
#include "others_test_support.h"
#include "pupil_others.h"

#include "frame_layout.h"
#include "gp0ctl.h"
#include "twips.h"

#include <cmath>

using others::ex34;

namespace {
ex34 *openEx34() { return openAndActivate<ex34>("ex34"); }

// The pupil clicks a value cell: the gesture shared with the walk through the course.
using pupil::clickCell;

QStringList cells(ex34 *form)
{
    return textsOf(form->Text3, {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

// The sides of the triangle t1 the figure shows: BC, CA, AB; none when there is no t1.
QList<double> shownTriangle(ex34 *form)
{
    const auto *figure = qobject_cast<GP0Ctl *>(form->GP0Ctl1);
    const int at = figure->figure().find("t1");
    if (at < 0)
        return {};
    const auto &v = std::get<pytha::figure::Polygon>(figure->figure().objects()[at].value).vertices;
    const auto dist = [](auto p, auto q) { return std::hypot(p.x - q.x, p.y - q.y); };
    return {dist(v[1], v[2]), dist(v[2], v[0]), dist(v[0], v[1])};
}

int polygonsShown(ex34 *form)
{
    const auto *figure = qobject_cast<GP0Ctl *>(form->GP0Ctl1);
    int n = 0;
    for (const auto &o : figure->figure().objects())
        n += o.kind == pytha::figure::Kind::Polygon && !o.internal && !o.appearance.hidden;
    return n;
}

bool sameSides(const QList<double> &shown, double a, double b, double c)
{
    return shown.size() == 3 && std::abs(shown[0] - a) < 1e-9 && std::abs(shown[1] - b) < 1e-9 &&
           std::abs(shown[2] - c) < 1e-9;
}

// The cells whose background is not the plain white.
QList<int> colouredCells(const std::map<int, TextBox *> &array)
{
    QList<int> out;
    for (const auto &[i, box] : array)
        if (box->background() != QColor(Qt::white))
            out << i;
    return out;
}

// "UN AUTRE" from the window now open, to the next one.
ex34 *another(ex34 *form)
{
    click(form->Command1);
    settle();
    auto *next = qobject_cast<ex34 *>(openedForm("ex34"));
    if (next) {
        next->activateWindow();
        if (!QTest::qWaitForWindowActive(next))
            qWarning("ex34 did not become active");
    }
    return next;
}

struct Expected {
    double a, b, c;
    QString line;
    QList<int> deciding;
    bool right;
};

// The twelve triangles as the exercise gives them.
const QList<Expected> &twelve()
{
    static const QList<Expected> rows = {
        {7.4, 5.2, 5, "t1 tri longueurs 7.4 et 5.2 et 5", {3, 7}, false},
        {8.7, 6, 6.3, "t1 tri longueurs 8.7 et 6 et 6.3", {3, 7}, true},
        {6.5, 7.2, 9.7, "t1 tri longueurs 6.5 et 7.2 et 9.7", {5, 6}, true},
        {3.1, 3.9, 5, "t1 tri longueurs 3.1 et 3.9 et 5", {5, 6}, false},
        {8.6, 5.9, 6.4, "t1 tri longueurs 8.6 et 5.9 et 6.4", {3, 7}, false},
        {7.4, 8.5, 4.2, "t1 tri longueurs 7.4 et 8.5 et 4.2", {4, 8}, false},
        {7.5, 8.5, 4, "t1 tri longueurs 7.5 et 8.5 et 4", {4, 8}, true},
        {7.3, 5.5, 4.8, "t1 tri longueurs 7.3 et 5.5 et 4.8", {3, 7}, true},
        {6, 6.8, 3.2, "t1 tri longueurs 6 et 6.8 et 3.2", {4, 8}, true},
        {6.6, 7, 9.7, "t1 tri longueurs 6.6 et 7 et 9.7", {5, 6}, false},
        {3, 4, 5, "t1 tri longueurs 3 et 4 et 5", {5, 6}, true},
        {5.8, 6.8, 3.5, "t1 tri longueurs 5.8 et 6.8 et 3.5", {4, 8}, false},
    };
    return rows;
}
}

class Ex34Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance())); }
    void init() { freshRun(); }
    void cleanup() { FigureControl::setMessageHook(nullptr); }

    void firstOpeningShowsTheFirstTriangle()
    {
        ex34 *w = openEx34();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("ex3-4"));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->values<others::Ex34Values>().triangleNumber, 1);
        QCOMPARE(cells(w), (QStringList{" 7.4", " 5.2", " 5", " 54.76", " 27.04", " 25", " 81.8", " 52.04", " 79.76"}));
        QCOMPARE(textsOf(w->Text2, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
                 (QStringList{"a", "b", "c", "a²", "b²", "c²", "a²+b²", "b²+c²", "a²+c²"}));
        QCOMPARE(w->Text1->text(), QString("Ce triangle de côtés a, b et c est-il rectangle?\r\nCliquer sur les deux cases "
                                           "qui permettent de répondre.\r\n"));
        QCOMPARE(w->Text1->textColour(), QColor(0, 0, 255));
        QVERIFY(w->Text4->text().isEmpty());
        QVERIFY(!w->Command1->isVisible() && !w->Command2->isVisible());
        QVERIFY(sameSides(shownTriangle(w), 7.4, 5.2, 5));
        QCOMPARE(polygonsShown(w), 1);
        // The figure: right half of the screen, its top kept at 120 twips.
        QCOMPARE(w->GP0Ctl1->geometry(), twipsToPixels(figureLoadLayout(screenTwips(), 0.5f, 120), screenDpi()));
        QCOMPARE(w->Text3.at(8)->geometry(), twipsToPixels(TwipsRect{120 + 480 * 8, 2160, 492, 372}, screenDpi()));
        QVERIFY(seenMessages().isEmpty());
    }

    void decidingCellsInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("concludes");
        QTest::newRow("a² then b²+c²") << QList<int>{3, 7} << true;
        QTest::newRow("b²+c² then a²") << QList<int>{7, 3} << true;
        QTest::newRow("others first") << QList<int>{0, 8, 5, 7, 3} << true;
        QTest::newRow("twice the same") << QList<int>{3, 3} << false;
        QTest::newRow("only a²") << QList<int>{3} << false;
        QTest::newRow("wrong pair") << QList<int>{5, 6} << false;
        QTest::newRow("all but a²") << QList<int>{0, 1, 2, 4, 5, 6, 7, 8} << false;
    }
    void decidingCellsInAnyOrder()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, concludes);
        ex34 *w = openEx34();
        for (int i : clicks)
            clickCell(w, i);
        if (!concludes) {
            QVERIFY(colouredCells(w->Text3).isEmpty());
            QVERIFY(colouredCells(w->Text2).isEmpty());
            QVERIFY(w->Text4->text().isEmpty());
            QVERIFY(!w->Command1->isVisible() && !w->Command2->isVisible());
            return;
        }
        QCOMPARE(colouredCells(w->Text3), (QList<int>{3, 7}));
        QCOMPARE(colouredCells(w->Text2), (QList<int>{3, 7}));
        for (int i : {3, 7}) {
            QCOMPARE(w->Text3.at(i)->background(), QColor(255, 128, 0));
            QCOMPARE(w->Text2.at(i)->background(), QColor(255, 128, 0));
        }
        QCOMPARE(w->Text4->text(), QString("Le carré du plus grand côté n'est pas égal à la somme des carrés des autres "
                                           "côtés. Donc, d'après le théorème de Pythagore, ce triangle n'est pas "
                                           "rectangle."));
        QCOMPARE(w->Text4->textColour(), QColor(255, 128, 0));
        QVERIFY(w->Command1->isVisible());
        QVERIFY(!w->Command2->isVisible());
        // Further clicks change nothing.
        clickCell(w, 0);
        clickCell(w, 3);
        QCOMPARE(colouredCells(w->Text3), (QList<int>{3, 7}));
        QVERIFY(seenMessages().isEmpty());
    }

    // "UN AUTRE" through the twelve triangles: each one drawn by its line, its cells, its
    // conclusion when all nine cells are clicked; "SUITE" after the twelfth instead of "UN AUTRE".
    void twelveTrianglesInTheirOrder()
    {
        ex34 *w = openEx34();
        for (int n = 1; n <= 12; ++n) {
            const Expected &t = twelve()[n - 1];
            QVERIFY(w);
            QCOMPARE(w->values<others::Ex34Values>().triangleNumber, n);
            QCOMPARE(others::ex34TriangleLine(n), t.line);
            QVERIFY2(sameSides(shownTriangle(w), t.a, t.b, t.c), qPrintable(t.line));
            QCOMPARE(polygonsShown(w), 1);
            QCOMPARE(w->Text3.at(0)->text(), " " + QString::number(t.a));
            if (n == 2)
                QCOMPARE(w->Text3.at(3)->text(), QString(" 75.69"));
            if (n == 11)
                QCOMPARE(cells(w), (QStringList{" 3", " 4", " 5", " 9", " 16", " 25", " 25", " 41", " 34"}));
            for (int i = 0; i < 9; ++i)
                clickCell(w, i);
            QCOMPARE(colouredCells(w->Text3), t.deciding);
            QCOMPARE(colouredCells(w->Text2), t.deciding);
            const QColor cellColour = t.right ? QColor(192, 255, 192) : QColor(255, 128, 0);
            QCOMPARE(w->Text3.at(t.deciding[0])->background(), cellColour);
            QCOMPARE(w->Text2.at(t.deciding[1])->background(), cellColour);
            QCOMPARE(w->Text4->text(), t.right ? ex34::kRightAngled : ex34::kNotRightAngled);
            QCOMPARE(w->Text4->textColour(), t.right ? QColor(0, 192, 0) : QColor(255, 128, 0));
            QCOMPARE(w->Command1->isVisible(), n < 12);
            QCOMPARE(w->Command2->isVisible(), n == 12);
            if (n < 12) {
                w = another(w);
                QVERIFY(openedForm(kTableOfContents));
            }
        }
        QCOMPARE(ex34::kRightAngled, QString("Le carré du plus grand côté est égal à la somme des carrés des autres "
                                             "côtés. Donc, d'après la réciproque du théorème de Pythagore, ce triangle "
                                             "est rectangle."));
        click(w->Command2); // "SUITE"
        settle();
        QVERIFY(!openedForm("ex34"));
        QVERIFY(openedForm(kTableOfContents));
    }

    // Every opening counts, however the window was left: close box, "SUITE", menu.
    void openingsCountHoweverTheWindowIsLeft()
    {
        ex34 *w = openEx34();
        w->close(); // close box
        settle();
        QVERIFY(openedForm(kTableOfContents));
        w = openEx34();
        QCOMPARE(w->values<others::Ex34Values>().triangleNumber, 2);
        QVERIFY(sameSides(shownTriangle(w), 8.7, 6, 6.3));
        // The clicked cells of the last window are forgotten.
        clickCell(w, 3);
        w->close();
        settle();
        w = openEx34();
        clickCell(w, 6);
        QVERIFY(w->Text4->text().isEmpty()); // triangle 3 needs c² and a²+b²: only a²+b² clicked here
        clickCell(w, 5);
        QCOMPARE(w->Text4->text(), ex34::kRightAngled);
    }

    // Each activation sends the line again and writes the values again; one triangle stays on
    // the screen, and the colours and the conclusion stay as they are.
    void eachActivationShowsOneTriangle()
    {
        ex34 *w = openEx34();
        clickCell(w, 3);
        clickCell(w, 7);
        w->Text3.at(0)->setText("x"); // spoilt, to see it written again
        for (int round = 0; round < 3; ++round) {
            CourseForm *about = openForm("apytha");
            QVERIFY(QTest::qWaitForWindowActive(about));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            about->close();
            settle();
        }
        QCOMPARE(w->Text3.at(0)->text(), QString(" 7.4"));
        QCOMPARE(polygonsShown(w), 1);
        QVERIFY(sameSides(shownTriangle(w), 7.4, 5.2, 5));
        QCOMPARE(colouredCells(w->Text3), (QList<int>{3, 7}));
        QCOMPARE(w->Text4->text(), ex34::kNotRightAngled);
        QCOMPARE(w->values<others::Ex34Values>().triangleNumber, 1);
    }

    // From the thirteenth opening: the question and the headings, an empty figure, and nothing
    // ever happens; the close box leads back.
    void thirteenthOpening()
    {
        ex34 *w = nullptr;
        for (int n = 1; n <= 13; ++n) {
            w = openEx34();
            if (n < 13) {
                w->close();
                settle();
            }
        }
        QCOMPARE(w->values<others::Ex34Values>().triangleNumber, 13);
        QVERIFY(w->Text1->isVisible());
        QCOMPARE(w->Text2.at(6)->text(), QString("a²+b²"));
        QCOMPARE(cells(w), QStringList(9, QString()));
        QVERIFY(shownTriangle(w).isEmpty());
        QCOMPARE(polygonsShown(w), 0);
        for (int i = 0; i < 9; ++i)
            clickCell(w, i);
        QVERIFY(colouredCells(w->Text3).isEmpty());
        QVERIFY(w->Text4->text().isEmpty());
        QVERIFY(!w->Command1->isVisible() && !w->Command2->isVisible());
        w->close();
        settle();
        QVERIFY(openedForm(kTableOfContents));
        w = openEx34(); // the fourteenth: the same
        QCOMPARE(cells(w), QStringList(9, QString()));
        QVERIFY(shownTriangle(w).isEmpty());
    }
};

QTEST_MAIN(Ex34Test)
#include "ex34_test.moc"
