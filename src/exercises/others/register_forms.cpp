// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the other exercises with the table of contents: "Autres exercices", items 1 to 4.
#include "ex33.h"
#include "ex34.h"
#include "form_registry.h"
#include "right_angle_exercise.h"

void registerOtherExerciseForms()
{
    using namespace others;
    registerForm(QStringLiteral("ex31"), [] { return new RightAngleExercise(ex31Data()); });
    registerForm(QStringLiteral("ex32"), [] { return new RightAngleExercise(ex32Data()); });
    registerForm(QStringLiteral("ex33"), [] { return new ex33; });
    registerForm(QStringLiteral("ex34"), [] { return new ex34; });
}
