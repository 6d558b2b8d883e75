// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_scale.h"

#include "twips.h"
#include "window_factor.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <cmath>

// The tighter side decides: 1920 x 1080 gives min(2.4, 1.8) = 1.8. An empty size, with a width or
// height of zero or less, counts as scale 1.
double screenScaleFor(QSize logicalScreen)
{
    if (logicalScreen.isEmpty())
        return 1.0;
    return std::max(1.0, std::min(logicalScreen.width() / 800.0, logicalScreen.height() / 600.0));
}

double layoutFactorFor(double dpi, double screenScale, double zoom)
{
    return std::max(dpi / 96.0, screenScale) * zoom;
}

double screenScale() { return screenScaleFor(screenPixels()); }

double layoutFactor() { return layoutFactorFor(screenDpi(), screenScale(), teacher_zoom::zoom()); }

double layoutDpi() { return 96.0 * layoutFactor(); }

// At 144 dpi on a screen of scale 1.8 without zoom, layoutDpi() is 172.8 and this gives 1.2; Qt's
// own 144 / 96 supplies the rest.
double fontScale() { return layoutDpi() / screenDpi(); }

QFont scaledFont(const QFont &design, double scale) { return fontScaledBy(design, scale); }

namespace teacher_zoom {
namespace {
int &current()
{
    static int n = 0;
    return n;
}
}

int steps() { return current(); }

double zoomAt(int n) { return std::pow(kStep, n); }

double zoom() { return zoomAt(current()); }

double smallestZoomFor(double unzoomed)
{
    return unzoomed > 0 ? std::max(kSmallest, 1.0 / unzoomed) : kSmallest;
}

bool setSteps(int n)
{
    // Only a step down can be refused. With an unzoomed factor of 1.8 the floor is 0.8, so -2
    // (0.826) passes and -3 (0.751) does not; the 1e-9 absorbs rounding.
    if (n < current() && zoomAt(n) < smallestZoomFor(layoutFactorFor(screenDpi(), screenScale(), 1.0)) - 1e-9)
        return false;
    if (n == current())
        return true;
    // Stored before the signal, so that slots reading layoutFactor() get the new value.
    current() = n;
    emit ScaleChanges::instance()->changed();
    return true;
}

double factorThatFits(const std::function<bool(double factor)> &fits)
{
    const double zoomed = layoutFactor();
    const double unzoomed = layoutFactorFor(screenDpi(), screenScale(), 1.0);
    double factor = zoomed;
    // Two steps up from 1.8 tries 2.178, then 1.98; the 1.0001 keeps rounding from causing one
    // more try at 1.8 itself.
    while (factor > unzoomed * 1.0001 && !fits(factor))
        factor /= kStep;
    // A zoom below 1 skips the loop and comes back unchanged; otherwise the unzoomed factor is the
    // floor, even if `fits` never accepted it.
    return std::max(factor, std::min(unzoomed, zoomed));
}

void installKeys(QWidget *window, std::function<bool(double factor)> fitsAtFactor)
{
    auto factorAt = [](int n) { return layoutFactorFor(screenDpi(), screenScale(), zoomAt(n)); };
    auto bigger = [=] {
        const int n = steps() + 1;
        // An empty function accepts every step. The zoom is shared, but only this window is asked.
        if (!fitsAtFactor || fitsAtFactor(factorAt(n)))
            setSteps(n);
    };
    auto smaller = [] { setSteps(steps() - 1); };
    // "+" is also Shift + "=" on many keyboards; the same keys on the keypad count too.
    const QList<QKeySequence> in = {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    const QList<QKeySequence> out = {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    for (const QKeySequence &keys : in) {
        auto *shortcut = new QShortcut(keys, window, bigger);
        shortcut->setContext(Qt::WindowShortcut);
    }
    for (const QKeySequence &keys : out) {
        auto *shortcut = new QShortcut(keys, window, smaller);
        shortcut->setContext(Qt::WindowShortcut);
    }
    auto *reset = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window, [] { setSteps(0); });
    reset->setContext(Qt::WindowShortcut);
}
}

ScaleChanges *ScaleChanges::instance()
{
    // Created at the first call and never deleted, so connections to it hold for the whole run.
    static ScaleChanges *changes = new ScaleChanges;
    return changes;
}
