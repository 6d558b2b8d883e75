// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the plane figure's points as a pupil does, with the mouse and with the keyboard: what
// each kind of free point does, what does not move, and the move event with the moved name.
#include "gp0ctl.h"
#include "view_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <variant>

using namespace pytha::figure;

namespace {

// Gives the point's current position in units, or NaN twice when the name is unknown or names
// something that is not a point. NaN makes any "<" false, so a mistyped name fails the distance
// checks instead of passing them.
Point pointOf(const GP0Ctl &f, const char *name)
{
    const int i = f.figure().find(name);
    if (i < 0)
        return {NAN, NAN};
    const auto *p = std::get_if<Point>(&f.figure().objects()[static_cast<std::size_t>(i)].value);
    return p ? *p : Point{NAN, NAN};
}

// Records the move events with the moved name seen at each.
struct EventLog {
    // codes and names grow together: names[i] is what MovedObjectName() returned while codes[i]
    // was being delivered.
    QList<int> codes;
    QStringList names;
    // The connection holds this log's address and ends only with f, so the log must stay in place
    // for as long as f can raise events.
    void attach(GP0Ctl &f)
    {
        QObject::connect(&f, &FigureControl::EventMobileBougeGP, &f, [this, &f](int code) {
            codes << code;
            names << f.MovedObjectName();
        });
    }
};

// Drags `name` by the mouse through `steps` places to `to` (units).
void drag(GP0Ctl &f, const char *name, Point to, int steps = 6)
{
    // Both ends are turned into pixels before the press, so the path is fixed even though the
    // point moves along it.
    const QPointF from = f.view().toPixel(pointOf(f, name));
    const QPointF end = f.view().toPixel(to);
    QTest::mousePress(&f, Qt::LeftButton, {}, from.toPoint());
    // k runs from 1 to steps, so the last move is already at the end place and the release adds no
    // distance. Each place is rounded to a whole pixel, which is why free points are compared with
    // a tolerance.
    for (int k = 1; k <= steps; ++k)
        QTest::mouseMove(&f, (from + (end - from) * k / steps).toPoint());
    QTest::mouseRelease(&f, Qt::LeftButton, {}, end.toPoint());
}

// P and Q are both free points and differ only in place and in the "Objets d'accès interdit" line,
// which names P alone. A difference in how they drag therefore comes from that line.
const char *kFreeFigure = "Figure GP0\r\nNuméro de version: 2\r\n\r\n"
                          "Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                          "Objet dessinable Roxy, particularités: rouge, non dessiné\r\n\r\n"
                          "P point libre\r\n   Objet libre P, paramètres: 1, 1\r\n"
                          "Q point libre\r\n   Objet libre Q, paramètres: -2, -1\r\n\r\n"
                          "Objets d'accès interdit: P\r\n\r\nCommentaire\r\n\r\nFin de la figure";

} // namespace

// QtTest runs each private slot as a test of its own. Each one builds its own figure, so no test
// depends on moves made by another.
class Gp0ctlDragTest : public QObject {
    Q_OBJECT
private slots:
    void wholeCoordinatePointLandsOnWholeCoordinates();
    void pointOnCircleKeepsItsDistance();
    void pointOnLineStaysOnIt();
    void freePointFollowsThePointer();
    void eventSequenceAndMovedName();
    void releaseTakenByAMessageEndsTheMove();
    void lockedPointStays();
    void forbiddenPointStays();
    void runTimeMovesRaiseNoEvent();
    void keyboardTabAndArrows();
    void keyboardMovesWholePointByOneUnit();
    void keyboardLeavesAfterLastPoint();
};

void Gp0ctlDragTest::wholeCoordinatePointLandsOnWholeCoordinates()
{
    auto f = makeFigure("rpyt1");
    f->show();
    // The target tells rounding to the nearest from other ways: -5.37 gives -5 where rounding down
    // would give -6, and 8.62 gives 9 where cutting the decimals would give 8.
    drag(*f, "A", {-5.37, 8.62});
    const Point a = pointOf(*f, "A");
    QCOMPARE(a.x, -5.0);
    QCOMPARE(a.y, 9.0);
}

void Gp0ctlDragTest::pointOnCircleKeepsItsDistance()
{
    auto f = makeFigure("rpyt1");
    f->show();
    const Point a = pointOf(*f, "A");
    // The target is about 5.1 units from A, well off the circle of radius 3. Brought back along
    // the ray from A, it is near (-0.59, 2.94) from the centre, which meets the bounds checked
    // below.
    drag(*f, "B", {a.x - 1, a.y + 5});
    const Point b = pointOf(*f, "B");
    QVERIFY(std::fabs(std::hypot(b.x - a.x, b.y - a.y) - 3) < 1e-9);
    // it went the way of the pointer: up and to the left of the centre
    QVERIFY(b.y > a.y + 2 && b.x < a.x);
    QCOMPARE(f->MovedObjectName(), QString("B"));
}

void Gp0ctlDragTest::pointOnLineStaysOnIt()
{
    auto f = makeFigure("pyth1-4"); // C on the perpendicular d100 to (AB) at A
    f->show();
    QVERIFY(f->figure().find("d100") >= 0);
    const Point a = pointOf(*f, "A"), b = pointOf(*f, "B");
    drag(*f, "C", {a.x + 1.5, a.y + 2.5});
    const Point c = pointOf(*f, "C");
    // Scalar product of AC and AB: it is zero when C is on the perpendicular to (AB) at A,
    // wherever along it the drag left C.
    const double dot = (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y);
    QVERIFY(std::fabs(dot) < 1e-9);
}

void Gp0ctlDragTest::freePointFollowsThePointer()
{
    auto f = makeFigure("pyth1-1");
    f->show();
    const Point a = pointOf(*f, "A");
    // grabbed a few pixels off its centre: it keeps that offset, it does not jump
    const QPointF at = f->view().toPixel(a) + QPointF(3, -2);
    QTest::mousePress(f.get(), Qt::LeftButton, {}, at.toPoint());
    QTest::mouseMove(f.get(), (at + QPointF(40, 25)).toPoint());
    QTest::mouseRelease(f.get(), Qt::LeftButton, {}, (at + QPointF(40, 25)).toPoint());
    const QPointF moved = f->view().toPixel(pointOf(*f, "A"));
    const QPointF expected = f->view().toPixel(a) + QPointF(40, 25);
    // A point that jumped to the pointer would be off by the grab offset (3, -2), about 3.6
    // pixels. The limit of 1.5 catches that and still allows for rounding to whole pixels.
    QVERIFY2(QLineF(moved, expected).length() < 1.5, qPrintable(QString("%1 %2").arg(moved.x()).arg(moved.y())));
}

void Gp0ctlDragTest::eventSequenceAndMovedName()
{
    auto f = makeFigure("pyth1-1");
    f->show();
    EventLog log;
    log.attach(*f);
    QCOMPARE(f->MovedObjectName(), QString());
    drag(*f, "B", {3, 2}, 5);
    // Five mouse moves give five events 16, and the release adds a single 0 that closes the move.
    QCOMPARE(log.codes, (QList<int>{16, 16, 16, 16, 16, 0}));
    QCOMPARE(log.names, QStringList(6, "B"));
    // The name outlives the closing event, so it can still be read after the move is over.
    QCOMPARE(f->MovedObjectName(), QString("B"));
    // a click that moves nothing raises nothing
    log.codes.clear();
    // B's pixel is worked out again because the drag has moved it; the old place would miss the
    // point.
    const QPointF b = f->view().toPixel(pointOf(*f, "B"));
    QTest::mouseClick(f.get(), Qt::LeftButton, {}, b.toPoint());
    QCOMPARE(log.codes, QList<int>());
    // a press on empty paper neither
    QTest::mousePress(f.get(), Qt::LeftButton, {}, QPoint(5, f->height() / 2));
    QTest::mouseMove(f.get(), QPoint(60, f->height() / 2 + 30));
    QTest::mouseRelease(f.get(), Qt::LeftButton, {}, QPoint(60, f->height() / 2 + 30));
    QCOMPARE(log.codes, QList<int>());
}

void Gp0ctlDragTest::releaseTakenByAMessageEndsTheMove()
{
    auto f = makeFigure("pyth1-1");
    f->show();
    EventLog log;
    log.attach(*f);
    const QPointF b = f->view().toPixel(pointOf(*f, "B"));
    QTest::mousePress(f.get(), Qt::LeftButton, {}, b.toPoint());
    QTest::mouseMove(f.get(), (b + QPointF(20, 0)).toPoint());
    QCOMPARE(log.codes, QList<int>{16});
    // a move handler opened a message box, which took the button's release; the pointer then
    // moves over the figure with no button down: the move ends, B stays where it was left
    const Point left = pointOf(*f, "B");
    const QPointF at = b + QPointF(60, 40);
    // Built by hand so that the held buttons are explicitly none, which is what tells this move
    // from a drag. sendEvent delivers it before returning, so the log can be read at once.
    QMouseEvent hover(QEvent::MouseMove, at, f->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.get(), &hover);
    QCOMPARE(log.codes, (QList<int>{16, 0}));
    // Had the hover counted as part of the drag, B would have gone a further 40 pixels to the
    // right and 40 down.
    QCOMPARE(pointOf(*f, "B").x, left.x);
    QCOMPARE(pointOf(*f, "B").y, left.y);
}

void Gp0ctlDragTest::lockedPointStays()
{
    auto f = makeFigure("rpyt1");
    f->show();
    f->ExecuteCommand("Objets libres bloqués: A,B,C,D,E,F");
    EventLog log;
    log.attach(*f);
    const Point a = pointOf(*f, "A");
    // The shift is of whole units, so rounding to whole coordinates could not by itself bring A
    // back to where it was.
    drag(*f, "A", {a.x + 3, a.y - 2});
    const Point after = pointOf(*f, "A");
    QCOMPARE(after.x, a.x);
    QCOMPARE(after.y, a.y);
    // A refused drag raises neither 16 nor the closing 0.
    QVERIFY(log.codes.isEmpty());
    // a point not in the list still moves
    drag(*f, "G", {-2, 5});
    QCOMPARE(pointOf(*f, "G").x, -2.0);
}

void Gp0ctlDragTest::forbiddenPointStays()
{
    // The braces matter: with parentheses this line would declare a function f taking a
    // QByteArray.
    GP0Ctl f{QByteArray(kFreeFigure)};
    f.resize(600, 600);
    f.show();
    drag(f, "P", {3, 3});
    QCOMPARE(pointOf(f, "P").x, 1.0);
    drag(f, "Q", {3, -3});
    // Q can only land on a whole pixel. If the 10 units of width fill the 600 pixels, one pixel is
    // about 0.017 unit, so 0.05 leaves a margin of some three pixels.
    QVERIFY(std::fabs(pointOf(f, "Q").x - 3) < 0.05);
}

void Gp0ctlDragTest::runTimeMovesRaiseNoEvent()
{
    auto f = makeFigure("rpyt1");
    EventLog log;
    log.attach(*f);
    // The command moves E without the mouse or the keyboard, so it must leave both the event log
    // and the moved name empty.
    f->ExecuteCommand("Le point E doit coller au point D");
    const Point e = pointOf(*f, "E"), d = pointOf(*f, "D");
    QVERIFY(std::fabs(e.x - d.x) < 1e-9 && std::fabs(e.y - d.y) < 1e-9);
    QVERIFY(log.codes.isEmpty());
    QCOMPARE(f->MovedObjectName(), QString());
}

void Gp0ctlDragTest::keyboardTabAndArrows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Tab order follows the order of creation: before, figure, after. Creating them in another
    // order would change where Tab leads below.
    auto *before = new QLineEdit(&window);
    auto *figure = new GP0Ctl(courseFigureText("pyth1-1"), &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(figure, 1);
    layout->addWidget(after);
    window.resize(600, 700);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks have to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    EventLog log;
    log.attach(*figure);

    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(figure->hasFocus());
    QCOMPARE(figure->selectedPoint(), QString("A"));
    const Point a = pointOf(*figure, "A");
    QTest::keyClick(figure, Qt::Key_Right);
    QTest::keyClick(figure, Qt::Key_Up);
    const Point moved = pointOf(*figure, "A");
    // The view's scale is in pixels per unit, so its inverse is the length of one pixel in units:
    // the step of one arrow key for a free point.
    const double pixel = 1 / figure->view().scale;
    QVERIFY(std::fabs(moved.x - (a.x + pixel)) < 1e-9);
    QVERIFY(std::fabs(moved.y - (a.y + pixel)) < 1e-9);
    // Each arrow key is a whole move of its own, 16 then 0, unlike a drag, where one 0 closes many
    // 16s.
    QCOMPARE(log.codes, (QList<int>{16, 0, 16, 0}));
    QCOMPARE(log.names, QStringList(4, "A"));

    QTest::keyClick(figure, Qt::Key_Tab);
    QCOMPARE(figure->selectedPoint(), QString("B"));
    QTest::keyClick(figure, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(figure->selectedPoint(), QString("A"));
    // A is the first point, so going back from it leaves the figure for the field before it.
    QTest::keyClick(figure, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(before->hasFocus());
}

void Gp0ctlDragTest::keyboardMovesWholePointByOneUnit()
{
    auto f = makeFigure("rpyt1");
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->clearFocus(); // the window gave it focus on activation: enter it with Tab instead
    f->setFocus(Qt::TabFocusReason);
    QCOMPARE(f->selectedPoint(), QString("A"));
    EventLog log;
    log.attach(*f);
    const Point a = pointOf(*f, "A");
    QTest::keyClick(f.get(), Qt::Key_Left);
    QTest::keyClick(f.get(), Qt::Key_Down);
    // This point takes whole coordinates, so an arrow moves it by a full unit where the free point
    // above moved by a pixel.
    QCOMPARE(pointOf(*f, "A").x, a.x - 1);
    QCOMPARE(pointOf(*f, "A").y, a.y - 1);
    QCOMPARE(log.codes, (QList<int>{16, 0, 16, 0}));
    // a point on a circle keeps its distance under the arrows too
    QTest::keyClick(f.get(), Qt::Key_Tab);
    QCOMPARE(f->selectedPoint(), QString("B"));
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(f.get(), Qt::Key_Up);
    // The centre is read again because the arrows have just moved A, and B's distance counts from
    // where A is now.
    const Point centre = pointOf(*f, "A"), b = pointOf(*f, "B");
    QVERIFY(std::fabs(std::hypot(b.x - centre.x, b.y - centre.y) - 3) < 1e-9);
    QVERIFY(b.y > centre.y);
}

void Gp0ctlDragTest::keyboardLeavesAfterLastPoint()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *figure = new GP0Ctl(courseFigureText("pyth1-1"), &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(figure, 1);
    layout->addWidget(after);
    window.resize(500, 600);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Setting the focus on a widget that already has it does nothing, so it is dropped first to
    // make the figure see an entry by Tab.
    figure->clearFocus();
    figure->setFocus(Qt::TabFocusReason);
    QCOMPARE(figure->selectedPoint(), QString("A"));
    QTest::keyClick(figure, Qt::Key_Tab);
    QCOMPARE(figure->selectedPoint(), QString("B"));
    QTest::keyClick(figure, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    // Leaving the figure also clears the selection, so no point stays chosen while another widget
    // takes the keys.
    QCOMPARE(figure->selectedPoint(), QString());
}

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(Gp0ctlDragTest)
#include "gp0ctl_drag_test.moc"
