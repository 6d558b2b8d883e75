// The controls the lesson forms are made of: buttons and text boxes with the lessons' font,
// at their design places in twips, named as in the forms so that they can be found by name.
#pragma once

#include "text_box.h"
#include "twips.h"

#include <QPushButton>
#include <QString>

class LessonForm;

// A button with its caption, placed at its design rectangle. With lessonFont it uses the
// lessons' "MS Sans Serif" 9.6 points, otherwise the system's dialog font.
QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       bool lessonFont = true);

// A text box of a lesson, placed at its design rectangle: in the lessons' font, kept at that
// size whatever it holds, one pixel of margin around its text, and no selection of its own when
// it gets the focus. Read-only or not, centred or not, and its colours are the form's to set.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place,
                    TextBox::Lines lines = TextBox::Lines::One);
