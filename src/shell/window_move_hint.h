// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the X11 window manager that a window cannot be moved: its Motif hints
// (_MOTIF_WM_HINTS) keep every function Qt put there but "move". Qt always
// offers the move, so the hints are written again after each show. Elsewhere than
// on X11 (offscreen, Wayland) it does nothing; window managers that ignore the
// hint are met by the lesson frame moving the window back.
#pragma once

class QWidget;

void forbidWindowMove(QWidget *window);

// Whether the window's Motif hints offer the move function (X11 only; true when
// the window has no hints, as the window manager then offers every function).
bool windowMoveOffered(QWidget *window);
