// SPDX-License-Identifier: GPL-3.0-or-later
// What the construction exercises' sets of numbers share: how a number of a set is written in the
// statement, the figure and the messages, the figure text of a set (the window's own figure text
// with its frame line and given points rewritten), and the frame that keeps a set's figure in view.
// Set 0 of every window is the one its window has always had; "UN AUTRE" goes through the others.
#pragma once

#include "exercise_form.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace exercises {

// How many sets each window has besides its first one: "UN AUTRE" goes through 1 to kOtherSets.
inline constexpr int kOtherSets = 10;

// The set that follows `lastShown` among 1 to `otherSets` (1 after 0 and after the last one).
int nextOtherSet(int lastShown, int otherSets = kOtherSets);

// A number as the statement, the figure lines and the messages write it: the plain number form
// without its leading blank ("4", "5.3", "2.25").
QString writtenNumber(double value);

// The frame that shows, at the component's design size (ExerciseForm::kFigureDesign), the box
// |x| <= halfWidth, |y| <= halfHeight with a margin of one unit at least on every side:
// Xmin = -xmax, a whole number, and Ymax.
struct Frame {
    double xmax;
    double ymax;
};
Frame frameFor(double halfWidth, double halfHeight);
// "Position de Roxy: Xmin: -x, Xmax: x, Ymax: y"
QString frameLine(const Frame &frame);
// The lines of the unit marker's ends u1 and u2, one unit apart above the frame's top left
// corner, as the stored figures have them ((-4,6) and (-3,6) above Xmin -5, Ymax 5).
QList<QPair<QString, QString>> unitMarkerLines(const Frame &frame);

// `figureText` with each line that starts with one of the prefixes (leading blanks aside)
// replaced by its line, in place; lines with no such prefix are kept byte for byte.
QByteArray withLinesReplaced(const QByteArray &figureText, const QList<QPair<QString, QString>> &replacements);

} // namespace exercises
