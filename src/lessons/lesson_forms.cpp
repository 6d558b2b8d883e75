// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the five lessons with the form registry, so the table of contents can open them.
#include "lesson_forms.h"

#include "form_registry.h"
#include "pyth1.h"
#include "pyth2.h"
#include "pyth3.h"
#include "rpyt1.h"
#include "rpyth2.h"

void registerLessonForms()
{
    registerForm(QStringLiteral("pyth1"), [] { return new pyth1; });
    registerForm(QStringLiteral("pyth2"), [] { return new pyth2; });
    registerForm(QStringLiteral("pyth3"), [] { return new pyth3; });
    registerForm(QStringLiteral("rpyt1"), [] { return new rpyt1; });
    registerForm(QStringLiteral("rpyth2"), [] { return new rpyth2; });
}
