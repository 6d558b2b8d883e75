// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the controls of a course window, and the order in which Tab
// reaches them. Qt's accessibility reads a button's caption and a text box's text by itself; a
// control gets a name where its caption or text does not say what it is (a table cell, a figure),
// and a description that says what it is for.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;
class TextBox;

namespace screen_reader {

// What a screen reader is told of a text: its numbers as a French voice reads them ("0,85",
// "3,5"); what the window shows stays as it is.
QString spoken(const QString &written);

// Tells a screen reader, once, that `control` has the new description `news` (its numbers as
// spoken() writes them), even when it is the same as before: a result or a new view said at the
// end of a step. The description stays until changed.
void tellDescription(QWidget *control, const QString &news);
// Tells `news` once as `control`'s description (see tellDescription) while it has the focus: when
// the focus leaves it, its lasting description comes back.
void tellOnce(QWidget *control, const QString &news);
// Test seam: sees every event tellDescription sends, whether a screen reader listens or not (Qt
// drops them when none does). nullptr removes it.
using EventSeam = std::function<void(QAccessibleEvent *)>;
void setEventSeam(EventSeam seam);

// The name a screen reader announces (left to the caption or text when empty) and the
// description it reads after it.

void describe(QWidget *control, const QString &name, const QString &description);

// What a screen reader says of a figure component: its name and how the pupil works it from
// the keyboard.
void describeFigure(QWidget *figure, const QString &name);
// The same for a space figure component: its arrows turn it, its digit keys show its views.
void describeSpaceFigure(QWidget *figure, const QString &name);

// Names every blank the pupil fills after its line: the line's texts, with "…" for each blank,
// and which of the line's blanks it is ("Le triangle ABC est rectangle en …"; "…² = …² + …²,
// case 2 sur 3"; "Case à compléter" on a line without other text). A box the pupil may change that
// shows a text of the line rather than "?" or nothing (ex31's "AB", ex33's "  =") is not a blank:
// its text counts among the line's words and it is named "AB, texte modifiable". A box that
// already has a name keeps it.
void nameBlanksByTheirLine(QWidget *window);

// The window's statement: a screen reader hears it with the window's caption when the window
// opens (it is the window's accessible description, kept up to date with the box's text), and
// Tab reaches it again, read-only, first of the reading order (setReadingOrder). `name` is what it
// is called ("Énoncé", "Consigne").
void setStatement(QWidget *window, TextBox *statement, const QString &name);

// Course windows are told to a screen reader as windows (not as fillers); the figure's message
// box as an alert, spoken at once. Once per run (the application's set-up calls it).
void installWindowRoles();

// Describes each button by what it does, from its caption ("SUITE", "REFAIRE", the check
// buttons, the calculator's...). A button that already has a description keeps it.
void describeButtonsByCaption(QWidget *window);

// What a figure tells a screen reader after a finished move (FigureControl::setMoveReport): the
// boxes that show, each by its name, `between`, and its text ("BC = 5.1 ; BA = 4"); a box whose
// text already starts with its name says its text alone ("BC = 3.5", not "BC = BC = 3.5"). The
// live lengths of a lesson, heard once per move and not at each of its steps.
std::function<QString()> readBoxes(const QList<TextBox *> &boxes, const QString &between);

// Marks a lesson's text as the window's first reading stop (as a statement is) and, when the
// window has no description yet, makes its first paragraph (the pupil's task) the window's
// description, said with its caption when it opens.
void setLessonText(QWidget *window, QWidget *text);

// Puts the window's controls that Tab reaches in reading order: the statement first (see
// setStatement), then those at the left of the figures from top to bottom (from left to right on
// one row), then the figures, from left to right. Figures are the controls named GP0Ctl... and
// GE0Ctl...
void setReadingOrder(QWidget *window);

} // namespace screen_reader
