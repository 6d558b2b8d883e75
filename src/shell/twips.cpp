// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

// Scales by 1440 twips to dpi pixels, halves rounding away from zero; the rectangle and size forms
// rest on this scalar one. The screen readers supply the primary screen's density and size, with
// fixed values when there is no screen. placeAtTwips reads the density at each call, so a control
// already placed does not follow a later change.
int twipsToPixels(double twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int pixelsToTwips(double pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

QRect twipsToPixels(const TwipsRect &rect, double dpi)
{
    // Edges are converted, not sizes, so that controls designed edge to edge stay so.
    const int left = twipsToPixels(rect.left, dpi);
    const int top = twipsToPixels(rect.top, dpi);
    // At 96 dpi, left 8 and width 8 give edges 1 and 1, so width 0, though a size of 8 alone gives
    // 1.
    const int right = twipsToPixels(double(rect.left) + rect.width, dpi);
    const int bottom = twipsToPixels(double(rect.top) + rect.height, dpi);
    return QRect(left, top, right - left, bottom - top);
}

QSize twipsToPixels(const TwipsSize &size, double dpi)
{
    return QSize(twipsToPixels(size.width, dpi), twipsToPixels(size.height, dpi));
}

TwipsSize screenSizeInTwips(QSize logicalPixels, double dpi)
{
    return {pixelsToTwips(logicalPixels.width(), dpi), pixelsToTwips(logicalPixels.height(), dpi)};
}

double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Keeps pixelsToTwips from dividing by zero.
    return dpi > 0 ? dpi : 96.0;
}

QSize screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

TwipsSize screenTwips()
{
    return screenSizeInTwips(screenPixels(), screenDpi());
}

void placeAtTwips(QWidget *control, const TwipsRect &rect)
{
    control->setGeometry(twipsToPixels(rect, screenDpi()));
}
