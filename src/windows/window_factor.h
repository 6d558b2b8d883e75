// SPDX-License-Identifier: GPL-3.0-or-later
// The factor each course window is magnified by, kept on the window itself. What a window opens
// (its menus, pop-ups, dialogs and message boxes) is a window of its own that takes no font from
// it; through this factor they are magnified as the window is.
#pragma once

#include <QFont>

class QMenu;
class QWidget;

// Records `factor` on the top-level `window` (its layout calls this at every factor).
void setWindowFactor(QWidget *window, double factor);
// The factor of the nearest widget, from `widget` up through its parents, that has one: a menu or
// a dialog is asked through the widget it was opened from. 1 when none has.
double windowFactorOf(const QWidget *widget);
// What a point size is multiplied by at that factor (points already become pixels at the logical
// dpi): factor x 96 / logical dpi.
double fontScaleOf(const QWidget *widget);
// `font` with its size multiplied by `scale`.
QFont fontScaledBy(const QFont &font, double scale);
// Gives a menu the application's menu font magnified by the factor of the widget it opens from
// (the menus of a menu bar, a context menu, their sub-menus).
void magnifyMenu(QMenu *menu);
