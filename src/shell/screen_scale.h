// SPDX-License-Identifier: GPL-3.0-or-later
// The course's one scale for screens larger than the 800 x 600 its windows were drawn for.
//
// A window's own controls (their twips places and sizes, their fonts) and the figures' drawing
// sizes are magnified by one factor:
//     factor = max(logical dpi / 96, s) x zoom,   s = max(1, min(W / 800, H / 600)),
// where W x H is the primary screen's logical size (after Qt's own device-pixel scaling) and the
// zoom is the teacher's (Ctrl + "+", Ctrl + "-", Ctrl + "0"), kept for the whole run and written
// nowhere. The twips conversion already grows with the logical dpi: the two do not multiply, the
// larger one is taken. At 800 x 600 and 96 dpi the factor is 1 and every twips place holds pixel
// for pixel. What the windows give as fractions of the screen (the figures' places) does not
// follow the factor.
#pragma once

#include <QFont>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

// Pure arithmetic, so that it can be tested without a screen.
double screenScaleFor(QSize logicalScreen);
double layoutFactorFor(double dpi, double screenScale, double zoom);

// The live values, for the primary screen.
double screenScale();
double layoutFactor();
// The dots per inch at which the windows' twips become pixels: 96 x layoutFactor().
double layoutDpi();
// What a design point size is multiplied by: layoutDpi() / logical dpi (Qt already turns points
// into pixels at the logical dpi).
double fontScale();
// `design` with its point (or pixel) size multiplied by `scale`.
QFont scaledFont(const QFont &design, double scale);

// The teacher's zoom: 1.1 to the power of a whole number of steps.
namespace teacher_zoom {
inline constexpr double kStep = 1.1;
inline constexpr double kSmallest = 0.8;
// The smallest zoom for a screen whose unzoomed factor is `unzoomed`: 0.8, and never so small
// that a text gets below its size on an 800 x 600 screen (the factor stays at least 1).
double smallestZoomFor(double unzoomed);
int steps();
double zoom();
double zoomAt(int steps);
// Sets the zoom and tells every window (see ScaleChanges). Steps below the smallest zoom are refused.
bool setSteps(int steps);
// The keys of a course window: Ctrl + "+" one step up if `fitsAtFactor` accepts the factor it
// would give, Ctrl + "-" one step down (not below the smallest zoom), Ctrl + "0" back to no zoom.
void installKeys(QWidget *window, std::function<bool(double factor)> fitsAtFactor);
// The factor a window is laid out at: the screen's factor with the zoom, or the largest step under
// it that `fits` accepts (a window opened after a zoom too large for it), never less than unzoomed.
double factorThatFits(const std::function<bool(double factor)> &fits);
}

// Raised when the factor changes (the teacher's zoom): every open window lays itself out again.
class ScaleChanges : public QObject {
    Q_OBJECT
public:
    static ScaleChanges *instance();
signals:
    void changed();
};
