// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_controls.h"

#include "course_fonts.h"
#include "lesson_form.h"
#include "text/number_reading.h"

namespace others {

// Sets the text before handing the box to the form for placing; the fixed texts and the blanks are
// both built through here.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                    TextBox::Lines lines)
{
    auto *box = new TextBox(name, lines);
    box->setText(text);
    form->place(box, place);
    return box;
}

TextBox *addFixedText(LessonForm *form, const QString &name, const TwipsRect &place, const QString &text,
                      TextBox::Lines lines)
{
    TextBox *box = addTextBox(form, name, place, text, lines);
    box->setFixed(true);
    return box;
}

// Limits the length only after the "?" is in, so `maxLength` governs what the pupil types.
TextBox *addBlank(LessonForm *form, const QString &name, const TwipsRect &place, int maxLength)
{
    TextBox *box = addTextBox(form, name, place, kBlank);
    box->setMaxLength(maxLength);
    return box;
}

// Takes its size from the lesson font, so only the width of the letters changes.
QFont narrowFont()
{
    return courseFont(LessonForm::lessonFont().pointSizeF(), FontWidth::Narrow);
}

// Nothing is trimmed or folded: with "CA" and "AC" accepted, "ac" or "AC " is refused.
bool isOneOf(const QString &typed, const QStringList &accepted)
{
    return accepted.contains(typed, Qt::CaseSensitive);
}

// Compares doubles with ==, so a rounded answer such as 79.2 for 79.21 is refused.
bool readsAs(const QString &typed, double expected)
{
    return text::numberValue(typed.toStdString()) == expected;
}

} // namespace others
