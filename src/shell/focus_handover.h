// SPDX-License-Identifier: GPL-3.0-or-later
// One course window giving way to the next: the table of contents closes before the lesson it
// opens is shown, so for a moment another window left on the screen (the calculator, the About
// window) is the only one, and a window manager hands it the focus; a screen reader would then
// speak it before the new window. While the change lasts, those other windows refuse the focus
// (Qt::WindowDoesNotAcceptFocus on their native windows, which the window manager reads); they take
// it again as soon as the new window is active, or after kMaxHoldMs when it never becomes so.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
class QWindow;

class FocusHandover : public QObject {
public:
    static constexpr int kMaxHoldMs = 3000;

    // Every visible top-level window but `leaving`'s refuses the focus from now on. The handover
    // lives until handTo() lets the windows go.
    static FocusHandover *begin(QWidget *leaving);
    // `next` (nullptr: none came) is the window taking over: it takes the focus at once if it was
    // held; the others once it is active. Ends the handover (it deletes itself).
    void handTo(QWidget *next);

    // The windows held now, for tests.
    QList<QWindow *> held() const;

private:
    FocusHandover() = default;
    void release();

    QList<QPointer<QWindow>> held_;
    QPointer<QWindow> next_;
    QTimer limit_;
};
