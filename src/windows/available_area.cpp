// SPDX-License-Identifier: GPL-3.0-or-later
#include "available_area.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {
std::function<QRect()> &source()
{
    static std::function<QRect()> f;
    return f;
}

// The last frame measured on a shown window of the program.
std::optional<QMargins> &lastFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

// The frame the platform reports for the window: known at once on some platforms, on others
// only once the window manager has framed the shown window (none before).
QMargins measuredFrame(const QWidget *window)
{
    if (!window || !window->isWindow())
        return {};
    if (!window->windowHandle())
        const_cast<QWidget *>(window)->createWinId();
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

bool hasWindowManager()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}
// Moves each pop-up and dialog inside the free area as it shows. A window that becomes active has
// its frame drawn by then: its size is kept for the windows laid out before they show.
class PopupKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            (void)windowFrame(static_cast<QWidget *>(watched));
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Popup || type == Qt::Dialog))
                keepInside(widget);
        }
        return false;
    }
};
} // namespace

QRect availableArea()
{
    if (source())
        return source()();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

void setAvailableAreaSource(std::function<QRect()> f) { source() = std::move(f); }

QMargins windowFrame(const QWidget *window)
{
    // Menus, drop-downs and tooltips have no frame.
    if (window && (window->windowFlags().testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::Popup ||
                   window->windowType() == Qt::ToolTip))
        return {};
    const QMargins measured = measuredFrame(window);
    if (!measured.isNull()) {
        lastFrame() = measured;
        return measured;
    }
    if (lastFrame())
        return *lastFrame();
    // A title bar and thin borders, as most window managers draw them.
    return hasWindowManager() ? QMargins(4, 28, 4, 4) : QMargins();
}

QSize largestClientSize(const QWidget *window)
{
    const QMargins frame = windowFrame(window);
    const QRect area = availableArea();
    return QSize(std::max(1, area.width() - frame.left() - frame.right()),
                 std::max(1, area.height() - frame.top() - frame.bottom()));
}

QRect placedInside(const QRect &frame, const QRect &area)
{
    QRect placed = frame;
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

QRect frameRect(const QWidget *window)
{
    if (window->isVisible())
        return window->geometry().marginsAdded(windowFrame(window));
    // The place of a hidden window is where its frame will go.
    return QRect(window->pos(), window->size().grownBy(windowFrame(window)));
}

void keepInside(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QRect now = frameRect(window);
    const QRect placed = placedInside(now, availableArea());
    if (placed.topLeft() != now.topLeft())
        window->move(window->pos() + (placed.topLeft() - now.topLeft()));
}

void keepPopupsInside()
{
    static PopupKeeper *keeper = nullptr;
    if (keeper || !qApp)
        return;
    keeper = new PopupKeeper(qApp);
    qApp->installEventFilter(keeper);
}
