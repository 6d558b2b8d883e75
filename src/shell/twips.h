// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between twips (1/1440 inch), in which the forms are designed, and pixels.
// The arithmetic is pure (dpi passed in) so it can be tested; the live wrappers read the
// primary screen's logical dots per inch.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

inline constexpr double kTwipsPerInch = 1440.0;

struct TwipsSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsSize &, const TwipsSize &) = default;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// Pure arithmetic, rounded to the nearest unit.
int twipsToPixels(double twips, double dpi);
int pixelsToTwips(double pixels, double dpi);
QRect twipsToPixels(const TwipsRect &rect, double dpi);
QSize twipsToPixels(const TwipsSize &size, double dpi);
// The screen in twips: its whole logical size in pixels times 1440 / logical dpi.
TwipsSize screenSizeInTwips(QSize logicalPixels, double dpi);

// The primary screen: its logical dots per inch (96 when there is no screen) and its size.
double screenDpi();
TwipsSize screenTwips();
QSize screenPixels();

// Places a control at a rectangle given in twips of its parent's client area.
void placeAtTwips(QWidget *control, const TwipsRect &rect);
