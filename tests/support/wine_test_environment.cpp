// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test built for Windows. Wine leaves Qt's own variables (QT_*) out of the
// program's environment; tests/support/wine-run.sh passes them as PYTHA_QT_* and they are put
// back here, before main() makes the application. A test that names no platform runs offscreen,
// as on Debian, with the fonts the program ships.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cwchar>
#include <windows.h>

namespace {

const bool kEnvironmentRestored = [] {
    const QString prefix = QStringLiteral("PYTHA_QT_");
    QStringList restored;
    if (LPWCH block = GetEnvironmentStringsW()) {
        for (const wchar_t *entry = block; *entry; entry += wcslen(entry) + 1) {
            const QString line = QString::fromWCharArray(entry);
            if (line.startsWith(prefix))
                restored << line.mid(int(sizeof "PYTHA_") - 1);
        }
        FreeEnvironmentStringsW(block);
    }
    for (const QString &line : restored) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            qputenv(line.left(equals).toLocal8Bit().constData(), line.mid(equals + 1).toLocal8Bit());
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, Qt reads the fonts of one folder: the ones the program ships.
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", PYTHA_TEST_FONT_DIR);
    return true;
}();

} // namespace

