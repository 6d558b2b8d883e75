// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget shows that is not its plain background: where a window placed over it would hide
// something (a figure's points, lines, names and grid).
#pragma once

#include <QRect>
#include <QRegion>

class QWidget;

// The cells of `cell` x `cell` pixels of `part` (the widget's coordinates) in which the widget,
// painted now, shows anything but its background colour (the colour most of `part` shows). In the
// widget's coordinates; empty when `part` is empty or the widget shows nothing there.
QRegion drawnRegion(QWidget *widget, const QRect &part, int cell);
