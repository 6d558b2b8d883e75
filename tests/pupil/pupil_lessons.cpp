// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_lessons.h"

#include "lesson_test_support.h"
#include "pyth1.h"
#include "pyth2.h"
#include "pyth3.h"
#include "rpyt1.h"
#include "rpyth2.h"
#include "tool_dialogs.h"

#include <QtTest>

using pytha::figure::Point;

namespace pupil {

namespace {
// Plays the lessons with mouse drags, tool dialogs and button clicks, leaving each at the point
// where the pupil can go on. The build functions place a right-angled vertex with the figure's
// tools, and playPyth1 chains them. rightAngle and closeTriangle work from the colour table and
// from positions read back out of the figure, so they depend on the drags made before them. The
// players report failures through Qt Test but carry on, and return the window that is still open,
// or null when playPyth3 has moved on.
Point plus(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point minus(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point times(double k, Point p) { return {k * p.x, k * p.y}; }
Point unit(Point p) { return times(1 / std::hypot(p.x, p.y), p); }
Point quarterTurnBack(Point p) { return {p.y, -p.x}; } // turned by -90 degrees

// Lets the closed windows go (the support's settle() has other bodies in other test helpers).
void letClosedWindowsGo()
{
    QCoreApplication::processEvents();
    // Deferred deletions need this explicit call, as processEvents() does not deliver them here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Indexed red, violet, blue, like the lesson's Text3. The two numbers are the legs, and the free
// segment has to be the hypotenuse: 3 and 4 go with 5, 5 and 12 with 13, 9 and 12 with 15.
const TriangleColour kColours[3] = {
    {"A", "B", "C", "D", "E", "F", 3, 4},
    {"O", "P", "G", "H", "I", "J", 5, 12},
    {"K", "L", "Q", "R", "M", "N", 9, 12},
};
} // namespace

void buildRightC(GP0Ctl *f)
{
    // The order matters: the second dialog picks "(AB)" and the third picks "d1", names that must
    // exist by then. A failed QVERIFY returns at once, leaving the construction unfinished.
    QVERIFY(useTool(*f, "2-2-7-1", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "B"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AB)"); choose(d, "choice2", "A"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "C"); pressOk(d); }));
}

void buildRightCFromTwoPoints(GP0Ctl *f)
{
    // The line is given by its two points inside the dialog, so no "(AB)" has to be made first.
    // The two-points entry is chosen before the boxes for its points are filled.
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) {
        choose(d, "choice1", ConstructionDialog::twoPointsEntry());
        choose(d, "choice1Point1", "A");
        choose(d, "choice1Point2", "B");
        choose(d, "choice2", "A");
        pressOk(d);
    }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "C"); pressOk(d); }));
}

void buildRightB(GP0Ctl *f)
{
    // The steps of buildRightC with B and C exchanged.
    QVERIFY(useTool(*f, "2-2-7-1", [](QDialog *d) { choose(d, "choice1", "A"); choose(d, "choice2", "C"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-2-1-3", [](QDialog *d) { choose(d, "choice1", "(AC)"); choose(d, "choice2", "A"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-1-1-6", [](QDialog *d) { choose(d, "choice1", "d1"); type(d, "name", "B"); pressOk(d); }));
}

void buildRightA(GP0Ctl *f)
{
    // Two steps are enough here: a right angle at A puts A on the circle of diameter BC, so A is
    // named on the "c1" obtained from B and C.
    QVERIFY(useTool(*f, "2-2-4-6", [](QDialog *d) { choose(d, "choice1", "B"); choose(d, "choice2", "C"); pressOk(d); }));
    QVERIFY(useTool(*f, "2-1-1-7", [](QDialog *d) { choose(d, "choice1", "c1"); type(d, "name", "A"); pressOk(d); }));
}

// No range check: the index must be 0, 1 or 2. The reference stays valid for the whole run.
const TriangleColour &triangleColour(int triangle) { return kColours[triangle]; }

void rightAngle(GP0Ctl *f, const TriangleColour &c)
{
    drag(f, c.grid, pointOf(f, c.other));
    // Positions are read after the drag, since the direction of the second side is taken from
    // where the first one now lies.
    const Point corner = pointOf(f, c.other);
    const Point u = unit(minus(pointOf(f, c.gridEnd), pointOf(f, c.grid)));
    // With the first side pointing along (0, 1), the turn gives (1, 0), and a red otherLength of 4
    // puts the end at the corner plus (4, 0).
    drag(f, c.otherEnd, plus(corner, times(c.otherLength, quarterTurnBack(u))));
}

void closeTriangle(GP0Ctl *f, int t, bool onGridEnd)
{
    const TriangleColour &c = kColours[t];
    rightAngle(f, c);
    const char *first = onGridEnd ? c.gridEnd : c.otherEnd;
    const char *second = onGridEnd ? c.otherEnd : c.gridEnd;
    // The offset is about 0.128 long, under the 0.2 at which points stick. The distance of exactly
    // 0 checked next therefore comes from the sticking, not from the drop.
    drag(f, c.free, plus(pointOf(f, first), {0.08, 0.1}));
    QCOMPARE(distance(pointOf(f, c.free), pointOf(f, first)), 0.0);
    // The right angle and the leg lengths make the distance between the two ends equal to the free
    // segment's length, so its far end can reach this point. Whether the triangle was accepted is
    // left to the caller to check.
    drag(f, c.freeEnd, pointOf(f, second));
}

CourseForm *playPyth1(CourseForm *window)
{
    auto *form = dynamic_cast<pyth1 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    // The same Command1 button leads on from each figure, so a figure must be finished before it
    // is pressed.
    buildRightC(plane(form->GP0Ctl[0]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    buildRightB(plane(form->GP0Ctl[1]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    buildRightA(plane(form->GP0Ctl[2]));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // figure 4: six moves, each followed by "Calculs", then one more move uncovers the way out
    GP0Ctl *f4 = plane(form->GP0Ctl[3]);
    const struct { const char *point; Point to; } moves[] = {
        {"B", {2.5, -1.5}}, {"C", {-2.5, 0.5}}, {"A", {0.3, 1.6}},
        {"B", {2.0, -2.5}}, {"C", {-1.0, 3.5}}, {"A", {-0.5, 0.8}},
    };
    for (const auto &move : moves) {
        drag(f4, move.point, move.to);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }
    drag(f4, "B", {2.2, -1.8});
    [&] {
        QVERIFY(!form->Command3->isHidden());
        QCOMPARE(form->Command3->text(), QString("SUITE"));
    }();
    return form;
}

CourseForm *playPyth2(CourseForm *window)
{
    auto *form = dynamic_cast<pyth2 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    GP0Ctl *f = plane(form->GP0Ctl1);
    drag(f, "B", {3.0, -1.0});
    [&] {
        QVERIFY(!form->Text1[6]->isHidden());
        QVERIFY(form->Text1[6]->text().startsWith("BA² + AC² = "));
        QVERIFY(!form->Command3->isHidden());
    }();
    return form;
}

CourseForm *playPyth3(CourseForm *window)
{
    auto *form = dynamic_cast<pyth3 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    const QStringList captions{"ANIMATION POUR LES SURFACES BLEUES", "ANIMATION 1", "ANIMATION 2", "ANIMATION 3"};
    for (const QString &caption : captions) {
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // The caption is read after the press: the first click must bring up the first caption of
        // the list, and so on through four clicks.
        bool same = form->Command1->text() == caption;
        [&] { QVERIFY2(same, qPrintable(form->Command1->text())); }();
    }
    QTest::mouseClick(form->Command1, Qt::LeftButton); // the fifth press: on to the statement
    letClosedWindowsGo();
    // The last press leaves this lesson, so the old pointer must not be handed back; the caller
    // has to look up the window that follows.
    return nullptr;
}

CourseForm *playRpyt1(CourseForm *window)
{
    auto *form = dynamic_cast<rpyt1 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    GP0Ctl *f = plane(form->GP0Ctl1);
    // With false, each free point sticks to otherEnd and its far end is then taken to gridEnd.
    for (int t = 0; t < 3; ++t)
        closeTriangle(f, t, false);
    [&] {
        QCOMPARE(form->Text3[0]->text(), QString("triangle rouge exact"));
        QCOMPARE(form->Text3[1]->text(), QString("triangle violet exact"));
        QCOMPARE(form->Text3[2]->text(), QString("triangle bleu exact"));
        QVERIFY(!form->Command2->isHidden());
    }();
    return form;
}

CourseForm *playRpyth2(CourseForm *window)
{
    auto *form = dynamic_cast<rpyth2 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    // One move of a vertex is enough to uncover the conclusion and the way out.
    drag(plane(form->GP0Ctl1), "B", {2.5, -1.4});
    [&] {
        QVERIFY(!form->Text3[2]->isHidden());
        QVERIFY(!form->Command3->isHidden());
    }();
    return form;
}

} // namespace pupil
