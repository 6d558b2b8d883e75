// SPDX-License-Identifier: GPL-3.0-or-later
// The load layout shared by the full-screen windows: the restored window covers the screen,
// centred, and each figure component takes the right-hand part k of the screen's width.
// Pure functions on sizes in twips, computed in single precision as the forms were designed.
#pragma once

#include "twips.h"

// Restored place of a window as wide and as tall as the screen, centred on it.
TwipsRect windowLoadLayout(TwipsSize screen);

// A figure component after the layout: width k x screen width, height the screen height,
// left (1 - k) x screen width, top kept at its design value.
TwipsRect figureLoadLayout(TwipsSize screen, float k, int designTop);
