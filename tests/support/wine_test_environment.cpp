// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test built for Windows. Wine leaves Qt's own variables (QT_*) out of the
// program's environment; tests/support/wine-run.sh passes them as PYTHA_QT_* and they are put
// back here, before main() makes the application. A test that names no platform runs offscreen,
// as on Debian, with the fonts the program ships.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdlib>
#include <windows.h>

namespace {

const bool kEnvironmentRestored = [] {
    constexpr char kPrefix[] = "PYTHA_QT_";
    QList<QByteArray> restored;
    if (LPCH block = GetEnvironmentStrings()) {
        for (const char *entry = block; *entry; entry += qstrlen(entry) + 1) {
            const QByteArray line(entry);
            if (line.startsWith(kPrefix))
                restored << line.mid(sizeof "PYTHA_" - 1);
        }
        FreeEnvironmentStringsA(block);
    }
    for (const QByteArray &line : restored) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, Qt reads the fonts of one folder: the ones the program ships.
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", PYTHA_TEST_FONT_DIR);
    return true;
}();

} // namespace
