// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_handover.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Makes the other visible top-level windows refuse the focus while one window replaces another.
// begin() flags and records them, then handTo() either ends at once or waits for a focus change or
// the timer. Both ways end in release(), which lifts the flags and deletes the object, so each
// begin() needs a later handTo().
FocusHandover *FocusHandover::begin(QWidget *leaving)
{
    auto *handover = new FocusHandover;
    const QWindow *gone = leaving ? leaving->windowHandle() : nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = w->type();
        if (w == gone || !w->isVisible() || (w->flags() & Qt::WindowDoesNotAcceptFocus) || type == Qt::Popup ||
            type == Qt::ToolTip)
            continue;
        w->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        handover->held_ << w;
    }
    return handover;
}

void FocusHandover::handTo(QWidget *next)
{
    // The native handle is null until the window has been created, and the handover would then end
    // immediately.
    next_ = next ? next->window()->windowHandle() : nullptr;
    if (!next_ || held_.isEmpty()) {
        release();
        return;
    }
    // a window that was already open and is brought to the front takes the focus now
    for (QPointer<QWindow> &w : held_)
        if (w == next_) {
            w->setFlag(Qt::WindowDoesNotAcceptFocus, false);
            // Emptying the entry makes held() and release() skip this window.
            w = nullptr;
        }
    if (QGuiApplication::focusWindow() == next_) {
        release();
        return;
    }
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now == next_)
            release();
    });
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &FocusHandover::release);
    limit_.start(kMaxHoldMs);
}

QList<QWindow *> FocusHandover::held() const
{
    QList<QWindow *> windows;
    for (const QPointer<QWindow> &w : held_)
        if (w)
            windows << w;
    return windows;
}

void FocusHandover::release()
{
    for (const QPointer<QWindow> &w : held_)
        if (w)
            w->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    held_.clear();
    limit_.stop();
    // deleteLater() leaves the object alive until the event loop runs, so a further focus change
    // could otherwise call release() again.
    disconnect(qGuiApp, nullptr, this, nullptr);
    deleteLater();
}
