// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up before its first window: the application's names, Qt's own words in
// French (qt_translations.h), its style (which reads standard icons when they are first drawn),
// the font that stands for "MS Sans Serif", and the shell's own forms in the form registry.
// The program then registers the lessons' and exercises' forms and shows the table of contents.
#pragma once

class QApplication;

#include "course_fonts.h"

void setUpApplication(QApplication &app);

// Registers `sommaire` and `apytha`.
void registerShellForms();
