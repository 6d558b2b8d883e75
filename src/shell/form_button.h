// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the lesson and exercise windows: a caption, named as in the form so that it
// can be found by name, at its design rectangle in twips.
#pragma once

#include "twips.h"

#include <QFont>
#include <QPushButton>
#include <QString>

#include <optional>

class LessonForm;

// A button in `font` where one is given (the lessons' or the dialog font the windows were
// designed with), otherwise in the window's own font.
QPushButton *addButton(LessonForm *form, const QString &name, const QString &caption, const TwipsRect &place,
                       const std::optional<QFont> &font = std::nullopt);
