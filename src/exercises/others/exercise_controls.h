// Building blocks of the other exercises' windows: buttons and text boxes at their design places
// in twips, named as in the forms so that they can be found by name, and the checks' small rules.
#pragma once

#include "text_box.h"
#include "twips.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <initializer_list>

class LessonForm;

namespace others {

// A button with its caption in the system's dialog font, at its design rectangle.
QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place);

// A text box in the lessons' font at its design rectangle, with its initial text.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                    TextBox::Lines lines = TextBox::Lines::One);

// A fixed text (the pupil cannot type into it).
TextBox *addFixedText(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                      TextBox::Lines lines = TextBox::Lines::One);

// A blank for an answer: "?" at first, at most `maxLength` characters.
TextBox *addBlank(LessonForm *form, const QString &name, const TwipsRect &place, int maxLength);

// The "?" of a blank that is empty or wrong.
inline const QString kBlank = QStringLiteral("?");

// Whether a typed text is one of the accepted writings: whole, exact, with case.
bool isOneOf(const QString &typed, const QStringList &accepted);

// Whether a typed text, read as a plain number, is exactly `expected` (no tolerance).
bool readsAs(const QString &typed, double expected);

} // namespace others
