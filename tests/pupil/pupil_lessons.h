// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil does in the lessons, shared by the lessons' own tests and the walk through the
// whole course: the constructions of the introduction lesson with the component's own tools, the
// triangles of the converse introduction closed by dragging, and each lesson played to its last
// step. The functions report failures through Qt Test (QVERIFY); a caller checks
// QTest::currentTestFailed() after them.
#pragma once

class CourseForm;
class GP0Ctl;

namespace pupil {

// pyth1, figures 1 to 3: the right-angled vertex built with the component's tools.
void buildRightC(GP0Ctl *figure); // [AB], the perpendicular at A, C on it
void buildRightCFromTwoPoints(GP0Ctl *figure); // the perpendicular to (AB) at A given by A and B, C on it
void buildRightB(GP0Ctl *figure); // [AC], the perpendicular at A, B on it
void buildRightA(GP0Ctl *figure); // the circle of diameter [BC], A on it

// rpyt1: one triangle's points. The grid point goes onto the other grid point; the free point
// closes the triangle.
struct TriangleColour {
    const char *grid, *gridEnd, *other, *otherEnd, *free, *freeEnd;
    double gridLength, otherLength;
};
// 0 red (3, 4, 5), 1 violet (5, 12, 13), 2 blue (9, 12, 15).
const TriangleColour &triangleColour(int triangle);
// The grid point dragged onto the other one, and the other segment turned to a right angle there.
void rightAngle(GP0Ctl *figure, const TriangleColour &colour);
// Closes triangle `triangle`: the free point dropped near one end (it sticks there), its segment's
// end dragged onto the other. `onGridEnd`: the free point goes to the grid segment's end.
void closeTriangle(GP0Ctl *figure, int triangle, bool onGridEnd);

// Each lesson played to its last step. They return the window the pupil is in at the end:
// pyth1, pyth2, rpyt1 and rpyth2 with "SUITE" shown and not yet pressed; pyth3 after its fifth
// press, which closed it (nullptr).
CourseForm *playPyth1(CourseForm *form);
CourseForm *playPyth2(CourseForm *form);
CourseForm *playPyth3(CourseForm *form);
CourseForm *playRpyt1(CourseForm *form);
CourseForm *playRpyth2(CourseForm *form);

} // namespace pupil
