// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the screen a window may take, and keeping windows inside it.
//
// The free area is the primary screen's available geometry: the screen less the panels the desktop
// keeps for itself. It is read here and nowhere else, so that a test can stand a panel on screens
// that have none (the offscreen screens). A window takes its frame (title bar and borders, drawn by
// the window manager) besides its client area: the frame of a shown window is measured, and before
// any window of the program is shown a usual frame is assumed.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// The free area of the primary screen, in logical pixels.
QRect availableArea();
// Replaces the screen's own answer (tests); an empty function gives it back.
void setAvailableAreaSource(std::function<QRect()> source);

// The frame around a top-level window's client area: the window's own where the platform knows it
// (some know it before the window is shown, others once the window manager has framed it),
// otherwise the last frame measured on a window of the program, otherwise a usual one (none on a
// platform without window manager).
QMargins windowFrame(const QWidget *window);
// The client area of a window that takes the whole free area, frame included (a maximised one).
QSize largestClientSize(const QWidget *window);

// Where a window whose frame is `frame` (frame included) goes to lie whole inside `area`: moved
// as little as it must; a window larger than the area keeps its top left corner in the area.
QRect placedInside(const QRect &frame, const QRect &area);
// Moves a shown or hidden top-level window so that it lies whole inside the free area.
void keepInside(QWidget *window);
// The rectangle, frame included, a top-level window takes (or will take once shown) on the screen.
QRect frameRect(const QWidget *window);

// From now on, every pop-up (a menu, a list's drop-down) and every dialog of the program is moved,
// as it shows, to lie whole inside the free area. Qt places them inside the screen's own free
// part; this keeps them inside the area answered above as well.
void keepPopupsInside();
