// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the other exercises' windows: buttons (addButton, in the window's own font)
// and text boxes at their design places in twips, named as in the forms so that they can be found
// by name, and the checks' small rules.
#pragma once

#include "form_button.h"
#include "text_box.h"
#include "twips.h"

#include <QFont>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <initializer_list>

class LessonForm;

namespace others {

// The course's text box and its blank's "?", under the names these windows have always used.
using ::kBlank;
using ::TextBox;

// A text box in the lessons' font at its design rectangle, with its initial text: a text the font
// would cut is set smaller, and a blank's "?" (by Tab, any text) is selected on focus.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                    TextBox::Lines lines = TextBox::Lines::One);

// A fixed text (the pupil cannot type into it).
TextBox *addFixedText(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                      TextBox::Lines lines = TextBox::Lines::One);

// A blank for an answer: "?" at first, at most `maxLength` characters.
TextBox *addBlank(LessonForm *form, const QString &name, const TwipsRect &place, int maxLength);

// The design font of the text boxes is "MS Sans Serif" at 9.6 points. The windows were drawn for
// that narrow bitmap font; its plain substitute (Liberation Sans, Arial's widths) is about a sixth
// wider. Where a window's texts were drawn too tight for it (ex33, ex34), the window uses this
// narrow cut of the same family, Liberation Sans Narrow, whose widths are those of MS Sans Serif;
// the plain substitute stands in when it is missing.
QFont narrowFont();

// Whether a typed text is one of the accepted writings: whole, exact, with case.
bool isOneOf(const QString &typed, const QStringList &accepted);

// Whether a typed text, read as a plain number, is exactly `expected` (no tolerance).
bool readsAs(const QString &typed, double expected);

} // namespace others
