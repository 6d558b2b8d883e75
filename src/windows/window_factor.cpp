// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_factor.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr char kFactor[] = "pythaWindowFactor";
}

void setWindowFactor(QWidget *window, double factor)
{
    // A null window or a factor of zero or less changes nothing, so a factor recorded earlier
    // stays in force.
    if (window && factor > 0)
        window->setProperty(kFactor, factor);
}

double windowFactorOf(const QWidget *widget)
{
    // The widget's own property comes first. The walk does not stop at a window's edge, since a
    // dialog's parent is another window.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant factor = w->property(kFactor);
        if (factor.isValid())
            return factor.toDouble();
    }
    return 1.0;
}

double fontScaleOf(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    // With a factor of 1.5 on a 120 dpi screen the scale is 1.5 x 96 / 120 = 1.2.
    const double dpi = screen && screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch() : 96.0;
    return windowFactorOf(widget) * 96.0 / dpi;
}

QFont fontScaledBy(const QFont &font, double scale)
{
    QFont scaled = font;
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return scaled;
}

void magnifyMenu(QMenu *menu)
{
    if (!menu)
        return;
    const double scale = fontScaleOf(menu);
    const QFont font = fontScaledBy(QApplication::font(menu), scale);
    // At scale 1 a menu without a font of its own is left to follow the application's.
    if (scale != 1.0 || menu->testAttribute(Qt::WA_SetFont))
        if (menu->font() != font)
            menu->setFont(font);
}
