// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that cannot be moved tell the X11 window manager so: their Motif hints, read back
// from the X server, offer every function but the move, after the first show and after showing
// again. A window that can be moved keeps the move. Runs on a real X server (Xvfb).
#include "lesson_form.h"
#include "platform.h"

#include <QGuiApplication>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

struct Hints {
    bool present = false;
    std::uint32_t flags = 0, functions = 0;
};

// _MOTIF_WM_HINTS of the window as the window manager reads it.
Hints motifHints(QWidget *window)
{
    Hints h;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return h;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), atom->atom, XCB_ATOM_ANY, 0, 5), nullptr);
    std::free(atom);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 8) {
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        h.present = true;
        h.flags = v[0];
        h.functions = v[1];
    }
    std::free(reply);
    return h;
}

constexpr std::uint32_t kFunctions = 1, kAll = 1, kMove = 4, kClose = 32;

} // namespace

class WindowMoveHintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unmovableWindowOffersNoMove();
    void movableWindowKeepsTheMove();
};

void WindowMoveHintTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
}

void WindowMoveHintTest::unmovableWindowOffersNoMove()
{
    LessonForm form("essai", "ESSAI", 0.5f, false);
    form.present();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int showing = 0; showing < 2; ++showing) {
        const Hints h = motifHints(&form);
        QVERIFY(h.present);
        QVERIFY(h.flags & kFunctions);
        QVERIFY(!(h.functions & kAll)); // an explicit list of functions ...
        QVERIFY(!(h.functions & kMove)); // ... without the move
        QVERIFY(h.functions & kClose);   // the close box stays
        QVERIFY(!platform::windowMoveOffered(&form));
        form.hide();
        form.present(); // shown again: Qt writes its own hints again, the move left out once more
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
}

void WindowMoveHintTest::movableWindowKeepsTheMove()
{
    LessonForm form("essai", "ESSAI", 0.5f, true);
    form.present();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Hints h = motifHints(&form);
    if (h.present && (h.flags & kFunctions)) // with "all", the bits listed are the functions left out
        QVERIFY((h.functions & kAll) ? !(h.functions & kMove) : (h.functions & kMove));
    QVERIFY(platform::windowMoveOffered(&form));
}

QTEST_MAIN(WindowMoveHintTest)
#include "window_move_hint_test.moc"
