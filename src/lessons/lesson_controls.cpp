// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_controls.h"

#include "lesson_form.h"

#include <QTextDocument>

// Sets the box up completely before the form places it; the caller then sets text, colours and
// read-only state through the returned pointer.
TextBox *addTextBox(LessonForm *form, const QString &name, const TwipsRect &place, TextBox::Lines lines)
{
    auto *box = new TextBox(name, lines);
    box->setShrinksToFit(false);
    box->setSelectsBlank(false);
    box->setSelectsAllOnTab(false);
    box->document()->setDocumentMargin(1);
    form->place(box, place);
    return box;
}
