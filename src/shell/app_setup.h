// What the program sets up before its first window: the application's names, the font that
// stands for "MS Sans Serif", and the shell's own forms in the form registry.
// The program then registers the lessons' and exercises' forms and shows the table of contents.
#pragma once

class QApplication;

// The families, in order of preference, that stand for "MS Sans Serif" (both are installed with
// the program's Debian packages; Liberation Sans has Arial's narrow widths, so texts fit their boxes).
inline constexpr const char *kSansSerifSubstitutes[] = {"Liberation Sans", "DejaVu Sans"};

void setUpApplication(QApplication &app);

// Registers `sommaire` and `apytha`.
void registerShellForms();
