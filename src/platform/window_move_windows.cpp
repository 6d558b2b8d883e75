// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that cannot be moved, on Windows: the move entry leaves their system menu (so
// Alt+Space offers no "Déplacer"), and one filter of the application's native messages refuses,
// for them only, a press on the title bar (which would start a drag) and the move command
// (which the system menu, the keyboard or another program may still send).
#include "platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace {

// Marks the windows that cannot be moved; a window property, so the mark goes with the window.
constexpr wchar_t kUnmovable[] = L"PythagoreUnmovable";

bool isUnmovable(HWND hwnd)
{
    return hwnd && GetPropW(hwnd, kUnmovable) != nullptr;
}

// Whether a message asks to move an unmovable window.
bool refusesMove(const MSG &msg)
{
    switch (msg.message) {
    case WM_SYSCOMMAND:
        // The low four bits are the system's own (SC_MOVE | HTCAPTION is a title-bar drag).
        if ((msg.wParam & 0xFFF0) != SC_MOVE)
            return false;
        break;
    case WM_NCLBUTTONDOWN:
        if (msg.wParam != HTCAPTION)
            return false;
        break;
    default:
        return false;
    }
    return isUnmovable(msg.hwnd);
}

class MoveRefusal : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG" || !message)
            return false;
        const MSG &msg = *static_cast<const MSG *>(message);
        // The system asks that a window's properties be removed before it goes.
        if (msg.message == WM_NCDESTROY && isUnmovable(msg.hwnd))
            RemovePropW(msg.hwnd, kUnmovable);
        if (!refusesMove(msg))
            return false;
        if (result)
            *result = 0;
        return true;
    }
};

HWND nativeWindow(QWidget *window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window->window()->winId());
}

} // namespace

namespace platform {

void forbidWindowMove(QWidget *window)
{
    const HWND hwnd = nativeWindow(window);
    if (!hwnd)
        return;
    static MoveRefusal *refusal = [] {
        auto *filter = new MoveRefusal;
        QCoreApplication::instance()->installNativeEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(refusal);
    SetPropW(hwnd, kUnmovable, reinterpret_cast<HANDLE>(1));
    if (HMENU menu = GetSystemMenu(hwnd, FALSE))
        DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

bool windowMoveOffered(QWidget *window)
{
    const HWND hwnd = nativeWindow(window);
    if (!hwnd)
        return true;
    const HMENU menu = GetSystemMenu(hwnd, FALSE);
    const bool menuMoves = menu && GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) != static_cast<UINT>(-1);
    return menuMoves || !isUnmovable(hwnd);
}

} // namespace platform
