// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil does in the construction exercises (ex11 to ex13, ex21 to ex23), shared by the
// walk through the whole course: the blanks of each stage in reading order, and each exercise
// played to its last step with the component's own tools, the text boxes and the buttons, the
// mini calculator opened on the way. Failures are reported through Qt Test (QVERIFY).
#pragma once

#include <QList>

class CourseForm;

namespace pupil {

// The theorem exercises: the letter blanks, then the number blanks.
const QList<int> &theoremLetterBlanks();
const QList<int> &theoremNumberBlanks();
// The converse exercises: the six blanks of the reasoning.
const QList<int> &converseBlanks();

// The vertex built, the letters and the numbers right (those of the set the window shows), the
// calculator opened before the numbers; returns the window with "SUITE" shown and not yet pressed.
CourseForm *playTheoremExercise(CourseForm *form);
// The triangle built from its three lengths, the calculator opened, the reasoning right;
// returns the window with "SUITE" shown and not yet pressed.
CourseForm *playConverseExercise(CourseForm *form);
// "UN AUTRE" pressed in a finished window: returns the same form's new window, with the next
// set of numbers, at its first stage.
CourseForm *pressAnother(CourseForm *form);

} // namespace pupil
