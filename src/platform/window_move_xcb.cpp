// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that cannot be moved, on X11: their Motif window manager hints (_MOTIF_WM_HINTS)
// keep every function Qt put there but "move". Qt always offers the move, so the hints are written
// again after each show. Without X11 (offscreen, Wayland) nothing is done; window managers that
// ignore the hint are met by the lesson frame moving the window back.
#include "platform.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef PYTHA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The Motif window manager hints, as window managers read them.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kFunctionAll = 1u << 0; // with it, the other bits name the functions left out
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimize = 1u << 3;
constexpr std::uint32_t kFunctionMaximize = 1u << 4;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kEveryFunction =
    kFunctionResize | kFunctionMove | kFunctionMinimize | kFunctionMaximize | kFunctionClose;

struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

struct X11Window {
    xcb_connection_t *connection = nullptr;
    xcb_window_t id = 0;
    xcb_atom_t hintsAtom = XCB_ATOM_NONE;
};

X11Window x11Window(QWidget *window)
{
    X11Window w;
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return w;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return w;
    w.connection = x11->connection();
    w.id = static_cast<xcb_window_t>(window->winId());
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(w.connection, xcb_intern_atom(w.connection, 0, sizeof kName - 1, kName), nullptr);
    if (atom) {
        w.hintsAtom = atom->atom;
        std::free(atom);
    }
    return w;
}

// The window's hints, or nothing written yet.
bool readHints(const X11Window &w, MotifHints &hints)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, w.id, w.hintsAtom, XCB_ATOM_ANY, 0, 5), nullptr);
    if (!reply)
        return false;
    const bool found = reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof(MotifHints));
    if (found)
        hints = *static_cast<const MotifHints *>(xcb_get_property_value(reply));
    std::free(reply);
    return found;
}

// The functions the hints offer, as an explicit set.
std::uint32_t offeredFunctions(const MotifHints &hints)
{
    if (!(hints.flags & kHintsFunctions))
        return kEveryFunction;
    if (hints.functions & kFunctionAll)
        return kEveryFunction & ~hints.functions;
    return hints.functions & kEveryFunction;
}

} // namespace

namespace platform {

void forbidWindowMove(QWidget *window)
{
    const X11Window w = x11Window(window);
    if (!w.connection || w.hintsAtom == XCB_ATOM_NONE)
        return;
    MotifHints hints;
    readHints(w, hints);
    hints.functions = offeredFunctions(hints) & ~kFunctionMove;
    hints.flags |= kHintsFunctions;
    xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.id, w.hintsAtom, w.hintsAtom, 32, 5, &hints);
    xcb_flush(w.connection);
}

bool windowMoveOffered(QWidget *window)
{
    const X11Window w = x11Window(window);
    if (!w.connection || w.hintsAtom == XCB_ATOM_NONE)
        return true;
    MotifHints hints;
    if (!readHints(w, hints))
        return true;
    return offeredFunctions(hints) & kFunctionMove;
}

} // namespace platform

#else

namespace platform {

void forbidWindowMove(QWidget *) {}

bool windowMoveOffered(QWidget *) { return true; }

} // namespace platform

#endif
