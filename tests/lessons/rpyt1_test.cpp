// SPDX-License-Identifier: GPL-3.0-or-later
// The converse introduction played as a pupil would: the three triangles closed by dragging their
// points with the mouse, in any order and either way round; the sticking and closing tolerances;
// the lock; the hints, their colours and their wipe; the values kept across "REFAIRE"; "SUITE".
#include "lesson_test_support.h"
#include "pupil_lessons.h"
#include "rpyt1.h"

#include <QtTest>

using pytha::figure::Point;

namespace {
Point plus(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point minus(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point times(double k, Point p) { return {k * p.x, k * p.y}; }
Point unit(Point p) { return times(1 / std::hypot(p.x, p.y), p); }

// One triangle's points, the grid point's right angle and the closing of a triangle: the pupil's
// gestures shared with the walk through the course.
using pupil::closeTriangle;
using pupil::rightAngle;
const pupil::TriangleColour kColours[3] = {pupil::triangleColour(0), pupil::triangleColour(1),
                                           pupil::triangleColour(2)};

bool rowsShown(rpyt1 *form, int t)
{
    return !form->Text4[3 * t]->isHidden() && !form->Text4[3 * t + 1]->isHidden() && !form->Text4[3 * t + 2]->isHidden();
}

// Where to let the point go so that it stands at exactly `r` from `centre` (as the component
// measures it), near `approx`: the pixels around the one of `approx`, one representable step at
// a time, searched for a drop whose length is r to the last bit. `grab` is the offset the
// component keeps between the pointer and the point it picked up.
std::optional<QPointF> pixelAtExactDistance(const ViewTransform &view, Point grab, Point centre, double r, Point approx)
{
    const QPointF start = view.toPixel({approx.x - grab.x, approx.y - grab.y});
    const auto around = [](double v) {
        std::vector<double> values{v};
        double up = v, down = v;
        for (int i = 0; i < 200; ++i) {
            values.push_back(up = std::nextafter(up, INFINITY));
            values.push_back(down = std::nextafter(down, -INFINITY));
        }
        return values;
    };
    for (double x : around(start.x())) {
        for (double y : around(start.y())) {
            const Point w = view.toWorld({x, y});
            if (std::hypot(w.x + grab.x - centre.x, w.y + grab.y - centre.y) == r)
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

// The free point `name` dragged in one move to exactly `r` from `centre`, in the direction `towards`.
// `beforeRelease` runs at the drop, before the button is let go.
bool dropAtExactDistance(GP0Ctl *f, const char *name, Point centre, double r, Point towards,
                         const std::function<void()> &beforeRelease = {})
{
    const ViewTransform view = f->view();
    const Point from = pointOf(f, name);
    const QPointF press = view.toPixel(from);
    const Point under = view.toWorld(press);
    const Point grab{from.x - under.x, from.y - under.y};
    // a few directions near the asked one, until a drop at exactly r is found
    std::optional<QPointF> end;
    const double angle = std::atan2(towards.y, towards.x);
    for (int k = 0; k < 24 && !end; ++k) {
        const double a = angle + 0.01 * k;
        end = pixelAtExactDistance(view, grab, centre, r, plus(centre, times(r, {std::cos(a), std::sin(a)})));
    }
    if (!end)
        return false;
    sendMouse(f, QEvent::MouseButtonPress, press, Qt::LeftButton);
    sendMouse(f, QEvent::MouseMove, *end, Qt::LeftButton);
    if (beforeRelease)
        beforeRelease();
    sendMouse(f, QEvent::MouseButtonRelease, *end, Qt::NoButton);
    return true;
}

const char *const kExact[3] = {"triangle rouge exact", "triangle violet exact", "triangle bleu exact"};

// The right angle of triangle `c`, then its free point dropped near one end, where it sticks.
// Returns the other end, where the free point's segment is to go.
const char *stickFreePoint(GP0Ctl *f, const pupil::TriangleColour &c, bool onGridEnd)
{
    rightAngle(f, c);
    const char *first = onGridEnd ? c.gridEnd : c.otherEnd;
    drag(f, c.free, plus(pointOf(f, first), {0.08, 0.1}));
    [&] { QCOMPARE(distance(pointOf(f, c.free), pointOf(f, first)), 0.0); }();
    return onGridEnd ? c.otherEnd : c.gridEnd;
}
} // namespace

class Rpyt1Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        freshRun();
        rpyt1::setHintTimerInterval(5000);
    }
    void opening();
    void threeTriangles_data();
    void threeTriangles();
    void sticking_data();
    void sticking();
    void closing_data();
    void closing();
    void hints_data();
    void hints();
    void hintWipedByTheTimer();
    void farEndSticks_data();
    void farEndSticks();
    void pointsToMoveStayInView_data();
    void pointsToMoveStayInView();
    void closedTriangleIsToldOnce();
    void wipedHintLeavesTheDescriptionAlone();
};

void Rpyt1Test::opening()
{
    auto *form = openLesson<rpyt1>("rpyt1");
    QCOMPARE(form->windowTitle(), QString("RECIPROQUE 1"));
    QVERIFY(form->Command1->isHidden());
    QVERIFY(form->Command2->isHidden());
    for (int i = 0; i <= 9; ++i)
        QVERIFY(form->Text4[i]->isHidden());
    QCOMPARE(form->Text1->text(), QString("Déplacer les points pour construire trois triangles : un rouge, un violet et un "
                                          "bleu. (deux points de même couleur parmi ces trois doivent coïncider)"));
    QCOMPARE(form->Text4[1]->text(), QString("5² = 25     3² = 9     4² = 16 "));
    QCOMPARE(form->Text4[4]->text(), QString("13² = 169     5² = 25     12² = 144 "));
    QCOMPARE(form->Text4[9]->text(), QString("On admet ici que chacun de ces trois triangles est rectangle"));
    QCOMPARE(form->Text4[0]->background(), QColor(255, 128, 128));
    QCOMPARE(form->Text4[3]->background(), QColor(255, 192, 255));
    QCOMPARE(form->Text4[6]->background(), QColor(0, 255, 255));
    QCOMPARE(form->Text3[1]->textColour(), QColor(255, 128, 255));
    QCOMPARE(form->Text4[9]->font().pointSizeF(), 12.0);
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Timer1->interval(), 5000);
    QCOMPARE(form->Text2->text(), QString());
    QCOMPARE(form->Text3[0]->text(), QString());
}

void Rpyt1Test::threeTriangles_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<bool>("onGridEnd"); // E on B and F on D (or the same in the other colours)
    QTest::newRow("red, violet, blue") << QList<int>{0, 1, 2} << false;
    QTest::newRow("blue, red, violet; E on B and F on D") << QList<int>{2, 0, 1} << true;
    QTest::newRow("violet, blue, red; E on B") << QList<int>{1, 2, 0} << true;
}

void Rpyt1Test::threeTriangles()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, onGridEnd);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    for (int k = 0; k < 3; ++k) {
        const int t = order[k];
        // blue has its free point on the grid end R when the others go the other way round
        closeTriangle(f, t, t == 2 ? !onGridEnd : onGridEnd);
        QCOMPARE(form->Text3[t]->text(), QString(kExact[t]));
        QVERIFY(rowsShown(form, t));
        // locked: the grid point no longer moves
        const Point before = pointOf(f, kColours[t].grid);
        drag(f, kColours[t].grid, plus(before, {2, -2}));
        QCOMPARE(distance(pointOf(f, kColours[t].grid), before), 0.0);
        // the buttons and the closing sentence only with the third triangle
        QCOMPARE(form->Command1->isHidden(), k < 2);
        QCOMPARE(form->Command2->isHidden(), k < 2);
        QCOMPARE(form->Text4[9]->isHidden(), k < 2);
        for (int other = 0; other < 3; ++other) {
            if (!order.mid(0, k + 1).contains(other)) {
                QVERIFY(form->Text3[other]->text().isEmpty());
                QVERIFY(!rowsShown(form, other));
            }
        }
    }
    const int last = form->values<rpyt1::Values>().currentTriangle;
    QCOMPARE(last, order[2] + 1);

    // "REFAIRE": a fresh window, the triangle dragged last still current
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    settle();
    auto *again = dynamic_cast<rpyt1 *>(openedForm("rpyt1"));
    QVERIFY(again && again != form);
    QVERIFY(openedForm(kTableOfContents));
    QCOMPARE(again->values<rpyt1::Values>().currentTriangle, last);
    QVERIFY(again->Command1->isHidden() && again->Command2->isHidden());
    for (int i = 0; i <= 9; ++i)
        QVERIFY(again->Text4[i]->isHidden());
    QVERIFY(again->Text3[0]->text().isEmpty());
    // its first move tests that triangle in the fresh figure, where it is open: nothing written
    GP0Ctl *g = plane(again->GP0Ctl1);
    drag(g, "G", {-6, 10});
    for (int i = 0; i < 3; ++i)
        QVERIFY(again->Text3[i]->text().isEmpty());

    // played again to the end, "SUITE" leads to the converse statement
    for (int t = 0; t < 3; ++t)
        closeTriangle(g, t, false);
    QVERIFY(!again->Command2->isHidden());
    QTest::mouseClick(again->Command2, Qt::LeftButton);
    settle();
    QVERIFY(!openedForm("rpyt1"));
    QVERIFY(openedForm("rpyth2"));
    QVERIFY(openedForm(kTableOfContents));
}

void Rpyt1Test::sticking_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("sticks");
    QTest::newRow("0.15") << 0.15 << true;
    QTest::newRow("just under 0.2") << std::nextafter(0.2, 0.0) << true;
    QTest::newRow("exactly 0.2") << 0.2 << false;
    QTest::newRow("0.5") << 0.5 << false;
}

// E dropped at `gap` from B, the red triangle being current: it sticks to B only under 0.2.
void Rpyt1Test::sticking()
{
    QFETCH(double, gap);
    QFETCH(bool, sticks);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    drag(f, "A", pointOf(f, "C")); // the red triangle is current
    double read = -1;
    QVERIFY(dropAtExactDistance(f, "E", pointOf(f, "B"), gap, {1, 0.3},
                                [&] { read = form->values<rpyt1::Values>().lengths["be"]; }));
    QCOMPARE(read, gap); // the length the lesson tested, to the last bit
    const double left = distance(pointOf(f, "E"), pointOf(f, "B"));
    if (sticks)
        QCOMPARE(left, 0.0);
    else
        QCOMPARE(left, gap);
    QVERIFY(form->Text3[0]->text().isEmpty());
}

void Rpyt1Test::closing_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("closes");
    QTest::newRow("0.05") << 0.05 << true;
    QTest::newRow("just under 0.1") << std::nextafter(0.1, 0.0) << true;
    QTest::newRow("exactly 0.1") << 0.1 << false;
    QTest::newRow("0.15") << 0.15 << false;
}

// The red triangle right-angled at A = C, F's segment turned towards D from where E will stand,
// `gap` from B; E then dropped there: the triangle closes at that event only if gap < 0.1.
void Rpyt1Test::closing()
{
    QFETCH(double, gap);
    QFETCH(bool, closes);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    rightAngle(f, kColours[0]);
    const Point B = pointOf(f, "B"), D = pointOf(f, "D");
    const Point side = unit({1, 0.3});
    const Point e = plus(B, times(gap, side));
    drag(f, "F", plus(pointOf(f, "E"), times(5, unit(minus(D, e)))));
    QVERIFY(form->Text3[0]->text().isEmpty());
    QString atDrop;
    QVERIFY(dropAtExactDistance(f, "E", B, gap, side, [&] {
        // the lengths read at that event (E has been asked to stick to B since)
        auto &lengths = form->values<rpyt1::Values>().lengths;
        QCOMPARE(lengths["be"], gap);
        if (gap <= 0.1)
            QVERIFY(lengths["df"] < 0.1);
        QCOMPARE(lengths["ac"], 0.0);
        atDrop = form->Text3[0]->text();
    }));
    QCOMPARE(atDrop, closes ? QString(kExact[0]) : QString());
    // E was asked to stick to B at the drop: at the next event (the release) the lengths read
    // are all under 0.1 and the triangle closes
    QCOMPARE(form->values<rpyt1::Values>().lengths["be"], 0.0);
    QCOMPARE(form->Text3[0]->text(), QString(kExact[0]));
}

void Rpyt1Test::hints_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("triangle");
    const QColor red(255, 128, 128), violet(255, 128, 255), blue(128, 128, 255);
    QTest::newRow("A") << "A" << "segment rouge de longueur 3" << red << 1;
    QTest::newRow("D") << "D" << "segment rouge de longueur 4" << red << 1;
    QTest::newRow("E") << "E" << "segment rouge de longueur 5" << red << 1;
    QTest::newRow("G") << "G" << "segment violet de longueur 12" << violet << 2;
    QTest::newRow("P") << "P" << "segment violet de longueur 5" << violet << 2;
    QTest::newRow("J") << "J" << "segment violet de longueur 13" << violet << 2;
    QTest::newRow("M") << "M" << "segment bleu de longueur 15" << blue << 3;
    QTest::newRow("K") << "K" << "segment bleu de longueur 9" << blue << 3;
    QTest::newRow("R") << "R" << "segment bleu de longueur 12" << blue << 3;
}

void Rpyt1Test::hints()
{
    QFETCH(QString, point);
    QFETCH(QString, hint);
    QFETCH(QColor, colour);
    QFETCH(int, triangle);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    const QByteArray name = point.toLatin1();
    drag(f, name.constData(), plus(pointOf(f, name.constData()), {0.0, -2.0}));
    QCOMPARE(form->Text2->text(), hint);
    QCOMPARE(form->Text2->textColour(), colour);
    QCOMPARE(form->values<rpyt1::Values>().currentTriangle, triangle);
    QCOMPARE(form->values<rpyt1::Values>().movedObject, point);
}

void Rpyt1Test::hintWipedByTheTimer()
{
    rpyt1::setHintTimerInterval(150);
    auto *form = openLesson<rpyt1>("rpyt1");
    QCOMPARE(form->Timer1->interval(), 150);
    drag(plane(form->GP0Ctl1), "A", {-8, 10});
    QCOMPARE(form->Text2->text(), QString("segment rouge de longueur 3"));
    // waits for the 150 ms timer as long as a slow or busy machine may take; a hint never wiped
    // still fails, only later
    QTRY_COMPARE_WITH_TIMEOUT(form->Text2->text(), QString(), 10000);
    // the timer keeps ticking and wipes nothing else
    QVERIFY(form->Timer1->isActive());
    QVERIFY(!form->Text1->text().isEmpty());
}

// The free point stuck to one end, its segment's far end dropped `gap` beside the other end (off
// by gap / length radians): under the sticking distance it sticks there and the triangle closes,
// whatever the angle; beyond, it stays and the triangle stays open.
void Rpyt1Test::farEndSticks_data()
{
    QTest::addColumn<int>("triangle");
    QTest::addColumn<bool>("onGridEnd");
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("closes");
    QTest::newRow("red, 0.15") << 0 << false << 0.15 << true;
    QTest::newRow("violet, 0.15") << 1 << true << 0.15 << true;
    QTest::newRow("blue, 0.15 (0.57 degrees)") << 2 << false << 0.15 << true;
    QTest::newRow("blue the other way, 0.18") << 2 << true << 0.18 << true;
    QTest::newRow("blue, 0.3") << 2 << false << 0.3 << false;
}

void Rpyt1Test::farEndSticks()
{
    QFETCH(int, triangle);
    QFETCH(bool, onGridEnd);
    QFETCH(double, gap);
    QFETCH(bool, closes);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    const pupil::TriangleColour &c = kColours[triangle];
    const char *second = stickFreePoint(f, c, onGridEnd);
    const Point target = pointOf(f, second);
    const Point along = unit(minus(target, pointOf(f, c.free)));
    drag(f, c.freeEnd, plus(target, times(gap, {-along.y, along.x})));
    if (closes) {
        QCOMPARE(distance(pointOf(f, c.freeEnd), target), 0.0);
        QCOMPARE(form->Text3[triangle]->text(), QString(kExact[triangle]));
        QVERIFY(rowsShown(form, triangle));
    } else {
        QVERIFY(distance(pointOf(f, c.freeEnd), target) > 0.25);
        QVERIFY(form->Text3[triangle]->text().isEmpty());
    }
}

// A point the pupil has to move next never leaves the view: when the free point sticks to an end
// near the edge, its segment's far end, turned out of view, comes back into it, still at its
// distance.
void Rpyt1Test::pointsToMoveStayInView_data()
{
    QTest::addColumn<int>("triangle");
    QTest::addColumn<bool>("onGridEnd");
    for (int t = 0; t < 3; ++t)
        for (bool onGridEnd : {false, true})
            QTest::newRow(qPrintable(QString("%1 %2").arg(kColours[t].free).arg(onGridEnd ? "on the grid end" : "on the other end")))
                << t << onGridEnd;
}

void Rpyt1Test::pointsToMoveStayInView()
{
    QFETCH(int, triangle);
    QFETCH(bool, onGridEnd);
    auto *form = openLesson<rpyt1>("rpyt1");
    GP0Ctl *f = plane(form->GP0Ctl1);
    const pupil::TriangleColour &c = kColours[triangle];
    const char *second = stickFreePoint(f, c, onGridEnd);
    const QRectF visible(f->visibleArea());
    for (const char *name : {c.free, c.freeEnd, c.gridEnd, c.otherEnd})
        QVERIFY2(visible.contains(f->view().toPixel(pointOf(f, name))), name);
    const double length = triangle == 0 ? 5 : triangle == 1 ? 13 : 15;
    QVERIFY(std::fabs(distance(pointOf(f, c.free), pointOf(f, c.freeEnd)) - length) < 1e-9);
    // and the triangle can then be closed by the pupil
    drag(f, c.freeEnd, pointOf(f, second));
    QCOMPARE(form->Text3[triangle]->text(), QString(kExact[triangle]));
}

// What a screen reader hears of a closed triangle: one description change of the point whose
// drag closed it, with the triangle's lines (the third with the closing sentence and the new
// buttons); no object keeps it in its description once the next move is told.
void Rpyt1Test::closedTriangleIsToldOnce()
{
    auto *form = openLesson<rpyt1>("rpyt1");
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    GP0Ctl *f = plane(form->GP0Ctl1);
    QStringList told; // "<object>: <description>" of every description change
    FigureAccessibility::setEventSeam([&](QAccessibleEvent *e) {
        if (e->type() == QAccessible::DescriptionChanged && e->accessibleInterface())
            told << e->accessibleInterface()->text(QAccessible::Name) + QStringLiteral(": ") +
                        e->accessibleInterface()->text(QAccessible::Description);
    });
    struct Unhook {
        ~Unhook() { FigureAccessibility::setEventSeam(nullptr); }
    } unhook;
    const auto descriptions = [&] {
        QStringList all;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f);
        for (int i = 0; i < face->childCount(); ++i)
            all << face->child(i)->text(QAccessible::Description);
        return all;
    };
    const char *const said[3] = {"Triangle rouge exact. Côtés du triangle rouge : 3, 4 et 5. 5² = 25 3² = 9 4² = 16. "
                                 "Remarquer que 5² = 3² + 4²",
                                 "Triangle violet exact. Côtés du triangle violet : 5, 12 et 13. ",
                                 "Triangle bleu exact. Côtés du triangle bleu : 9, 12 et 15. "};
    for (int t : {0, 2, 1}) {
        told.clear();
        closeTriangle(f, t, false);
        QCOMPARE(form->Text3[t]->text(), QString(kExact[t]));
        QTRY_VERIFY(!told.filter("exact").isEmpty());
        QCoreApplication::processEvents();
        // once, by the point dragged last, which closed it
        const QStringList news = told.filter("exact");
        QCOMPARE(news.size(), 1);
        const QString closer = QStringLiteral("point %1: ").arg(kColours[t].freeEnd);
        QVERIFY2(news[0].startsWith(closer + QString::fromUtf8(said[t])), qPrintable(news[0]));
        QCOMPARE(news[0].contains("rectangle. Nouveaux boutons : REFAIRE, SUITE."), t == 1);
        QCOMPARE(news[0].contains("On admet ici que chacun de ces trois triangles est rectangle"), t == 1);
        // the next key tells the lasting description again: no object keeps the news
        told.clear();
        QTest::keyClick(f, Qt::Key_Tab);
        QTRY_VERIFY2(!told.filter(closer).isEmpty(), qPrintable(told.join('\n')));
        QVERIFY2(told.filter("exact").isEmpty(), qPrintable(told.join('\n')));
        QVERIFY2(descriptions().filter("exact").isEmpty(), qPrintable(descriptions().join('\n')));
    }
}

// The moved point's description says the hint of its segment; the timer that wipes the hint
// from the screen does not change what a screen reader was told (it would not hear that change).
void Rpyt1Test::wipedHintLeavesTheDescriptionAlone()
{
    rpyt1::setHintTimerInterval(150);
    auto *form = openLesson<rpyt1>("rpyt1");
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    GP0Ctl *f = plane(form->GP0Ctl1);
    drag(f, "A", {-8, 10});
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f);
    QAccessibleInterface *a = nullptr;
    for (int i = 0; i < face->childCount() && !a; ++i)
        if (face->child(i)->text(QAccessible::Name) == "point A, rouge")
            a = face->child(i);
    QVERIFY(a);
    const QString told = a->text(QAccessible::Description);
    QCOMPARE(told, QString("A : -8 ; 10. Indication : segment rouge de longueur 3"));
    QTRY_COMPARE_WITH_TIMEOUT(form->Text2->text(), QString(), 10000);
    QCOMPARE(a->text(QAccessible::Description), told);
}

QTEST_MAIN(Rpyt1Test)
#include "rpyt1_test.moc"
