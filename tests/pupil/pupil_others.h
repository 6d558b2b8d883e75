// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil does in the other exercises (ex31 to ex34), shared by the walk through the whole
// course: the blanks of ex31 and ex32 in reading order with their right answers, a click on a
// cell of ex34, and each exercise played to its last step. Failures are reported through Qt Test.
#pragma once

#include <QList>
#include <QStringList>

class CourseForm;

namespace pupil {

// ex31 and ex32: the blanks in reading order, and the answers that are right.
const QList<int> &rightAngleBlanks();
QStringList rightAngleAnswers(const QString &form);

// ex34: the pupil clicks a value cell (Text3(index)).
void clickCell(CourseForm *ex34Form, int index);

// ex31 and ex32: the calculator opened, the eight blanks right, "VERIFIER". ex33: the two views
// and back, the letters, the calculator, the numbers. Each returns the window with "SUITE" shown.
CourseForm *playRightAngleExercise(CourseForm *form);
CourseForm *playEx33(CourseForm *form);
// ex34 from its first opening in the run: every cell of each triangle clicked, "UN AUTRE" to the
// next (each press closes the window and opens it again), until the twelfth, where "SUITE" is
// shown. Returns the window of the twelfth triangle.
CourseForm *playEx34(CourseForm *form);

} // namespace pupil
