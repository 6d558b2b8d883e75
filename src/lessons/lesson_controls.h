// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the lesson forms are made of: buttons (most in the lessons' font,
// LessonForm::lessonFont()) and text boxes in the lessons' font, at their design places in twips,
// named as in the forms so that they can be found by name.
#pragma once

#include "form_button.h"
#include "text_box.h"
#include "twips.h"

#include <QString>

class LessonForm;

// A text box of a lesson, placed at its design rectangle: in the lessons' font, kept at that
// size whatever it holds, one pixel of margin around its text, and no selection of its own when
// it gets the focus. Read-only or not, centred or not, and its colours are the form's to set.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place,
                    TextBox::Lines lines = TextBox::Lines::One);
