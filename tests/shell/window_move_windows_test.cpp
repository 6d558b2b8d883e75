// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that cannot be moved, on Windows (run with the "windows" platform plugin): their
// system menu has no move entry, and the messages that would move them (a press on the title
// bar, the move command however it is asked) are refused, after the first show and after showing
// again. A window that can be moved keeps both. Wine's windows are moved by the X window
// manager, so the refusal is checked on synthetic messages as Windows would deliver them.
#include "lesson_form.h"
#include "platform.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QtTest>

#include <windows.h>

namespace {

HWND hwndOf(QWidget *w)
{
    return reinterpret_cast<HWND>(w->winId());
}

bool menuHasMove(QWidget *w)
{
    const HMENU menu = GetSystemMenu(hwndOf(w), FALSE);
    return menu && GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

// Whether the application's native filters take the message before Qt and the system see it.
bool filtered(QWidget *w, UINT message, WPARAM wParam, LPARAM lParam = 0)
{
    MSG msg{};
    msg.hwnd = hwndOf(w);
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    qintptr result = -1;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg, &result);
}

} // namespace

class WindowMoveWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform plugin");
    }

    void messages_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<qulonglong>("wParam");
        QTest::addColumn<bool>("isMove");
        QTest::newRow("title bar press") << uint(WM_NCLBUTTONDOWN) << qulonglong(HTCAPTION) << true;
        QTest::newRow("move command") << uint(WM_SYSCOMMAND) << qulonglong(SC_MOVE) << true;
        QTest::newRow("title bar drag command") << uint(WM_SYSCOMMAND) << qulonglong(SC_MOVE | HTCAPTION) << true;
        QTest::newRow("keyboard move command") << uint(WM_SYSCOMMAND) << qulonglong(SC_MOVE | 0x0002) << true;
        QTest::newRow("close box press") << uint(WM_NCLBUTTONDOWN) << qulonglong(HTCLOSE) << false;
        QTest::newRow("border press") << uint(WM_NCLBUTTONDOWN) << qulonglong(HTBOTTOMRIGHT) << false;
        QTest::newRow("minimise command") << uint(WM_SYSCOMMAND) << qulonglong(SC_MINIMIZE) << false;
        QTest::newRow("menu command") << uint(WM_SYSCOMMAND) << qulonglong(SC_KEYMENU) << false;
    }

    void messages()
    {
        QFETCH(uint, message);
        QFETCH(qulonglong, wParam);
        QFETCH(bool, isMove);
        LessonForm unmovable("essai", "ESSAI", 0.5f, false);
        LessonForm movable("essai2", "ESSAI 2", 0.5f, true);
        for (LessonForm *form : {&unmovable, &movable}) {
            form->present();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        for (int showing = 0; showing < 2; ++showing) {
            QCOMPARE(filtered(&unmovable, message, WPARAM(wParam)), isMove);
            QVERIFY(!filtered(&movable, message, WPARAM(wParam)));
            unmovable.hide();
            unmovable.present();
            QVERIFY(QTest::qWaitForWindowExposed(&unmovable));
        }
    }

    void systemMenu()
    {
        LessonForm unmovable("essai", "ESSAI", 0.5f, false);
        LessonForm movable("essai2", "ESSAI 2", 0.5f, true);
        for (LessonForm *form : {&unmovable, &movable}) {
            form->present();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        QVERIFY(!menuHasMove(&unmovable));
        QVERIFY(!platform::windowMoveOffered(&unmovable));
        QVERIFY(menuHasMove(&movable));
        QVERIFY(platform::windowMoveOffered(&movable));
        // The close entry stays.
        const HMENU menu = GetSystemMenu(hwndOf(&unmovable), FALSE);
        QVERIFY(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1));
    }

    // The move command sent through the system: answered at once, the window where it was.
    void sentMoveLeavesTheWindowInPlace()
    {
        LessonForm unmovable("essai", "ESSAI", 0.5f, false);
        unmovable.present();
        QVERIFY(QTest::qWaitForWindowExposed(&unmovable));
        RECT before{}, after{};
        GetWindowRect(hwndOf(&unmovable), &before);
        SendMessageW(hwndOf(&unmovable), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(before.left + 40, before.top + 8));
        SendMessageW(hwndOf(&unmovable), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(before.left + 40, before.top + 8));
        QCoreApplication::processEvents();
        GetWindowRect(hwndOf(&unmovable), &after);
        QCOMPARE(after.left, before.left);
        QCOMPARE(after.top, before.top);
    }
};

QTEST_MAIN(WindowMoveWindowsTest)
#include "window_move_windows_test.moc"
