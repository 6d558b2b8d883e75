#include "lesson_controls.h"

#include "lesson_form.h"

#include <QTextDocument>

QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       bool lessonFont)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    if (lessonFont)
        button->setFont(LessonForm::lessonFont());
    form->place(button, place);
    return button;
}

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
