// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the course's windows, in one place. The lessons, the exercises and the small
// windows (About, the calculator) were all designed in "MS Sans Serif", each at its own sizes; that
// family is not on Linux machines, so one rule, registered at start, stands a Debian family for it,
// and a window whose texts were drawn too tight for the substitute asks for its narrow cut.
#pragma once

#include <QFont>

// The families, in order of preference, that stand for "MS Sans Serif" (both are installed with
// the program's Debian packages; Liberation Sans has Arial's narrow widths, so texts fit their boxes).
inline constexpr const char *kSansSerifSubstitutes[] = {"Liberation Sans", "DejaVu Sans"};
// The narrow cut of the first substitute, with the widths of the design font itself.
inline constexpr const char *kNarrowSubstitute = "Liberation Sans Narrow";

enum class FontWidth { Normal, Narrow };

// "MS Sans Serif" at `points` (the size designed for an 800 x 600 screen); Narrow asks for the
// narrow cut first and falls back on the plain substitute.
QFont courseFont(qreal points, FontWidth width = FontWidth::Normal);

// Registers the substitution of "MS Sans Serif", and of Arial (the lesson texts' face) where the
// machine has no Arial; the application set-up calls it once.
void registerFontSubstitutes();
