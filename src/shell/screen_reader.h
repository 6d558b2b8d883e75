// What a screen reader says of the controls of a course window, and the order in which Tab
// reaches them. Qt's accessibility reads a button's caption and a text box's text by itself; a
// control gets a name where its caption or text does not say what it is (a table cell, a figure),
// and a description that says what it is for.
#pragma once

#include <QString>

class QWidget;

namespace screen_reader {

// The name a screen reader announces (left to the caption or text when empty) and the
// description it reads after it.
void describe(QWidget *control, const QString &name, const QString &description);

// What a screen reader says of a figure component: its name and how the pupil works it from
// the keyboard.
void describeFigure(QWidget *figure, const QString &name);

// Names every box the pupil types into after its line: the line's fixed texts, with "…" for
// each box to fill, and which of the line's boxes it is ("Le triangle ABC est rectangle en …";
// "…² = …² + …², case 2 sur 3"; "Case à compléter" on a line without fixed text). A box that
// already has a name keeps it.
void nameBlanksByTheirLine(QWidget *window);

// Describes each button by what it does, from its caption ("SUITE", "REFAIRE", the check
// buttons, the calculator's...). A button that already has a description keeps it.
void describeButtonsByCaption(QWidget *window);

// Puts the window's controls that Tab reaches in reading order: those at the left of the
// figures from top to bottom (from left to right on one row), then the figures, from left to
// right. Figures are the controls named GP0Ctl... and GE0Ctl...
void setReadingOrder(QWidget *window);

} // namespace screen_reader
