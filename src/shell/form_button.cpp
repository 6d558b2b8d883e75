// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_button.h"

#include "lesson_form.h"

QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       const std::optional<QFont> &font)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(true); // Return presses the focused button, as in a dialog (Space too)
    form->place(button, place);
    if (font)
        form->setControlFont(button, *font);
    return button;
}
