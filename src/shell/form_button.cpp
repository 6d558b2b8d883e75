#include "form_button.h"

#include "lesson_form.h"

QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       const std::optional<QFont> &font)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    if (font)
        button->setFont(*font);
    form->place(button, place);
    return button;
}
