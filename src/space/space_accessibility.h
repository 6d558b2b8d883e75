// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the space figure component: the component is a canvas whose name
// says the view it shows ("Figure, vue de face du plan ACG") and whose children are its drawn,
// named points, in definition order: "point A", its coordinates in space in the two-decimal display
// ("A : 1 ; -1 ; -1") and "caché" when a face of the solid hides it, with its place on the screen.
#pragma once

#include <QString>

class GE0Ctl;

namespace space_accessibility {

// Installs the factory that gives every GE0Ctl its interface (once per run; GE0Ctl calls it).
void install();

// Tells a screen reader that the view changed: the component's name (its view), and each point it
// has read whose description the turn changed ("caché" came or went).
void viewChanged(GE0Ctl *figure);

} // namespace space_accessibility
