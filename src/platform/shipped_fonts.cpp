// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts shipped with the program where the system has not got the families the course lays
// out with (Windows): Liberation Sans (Arial's widths, the lessons' face), its narrow cut and
// DejaVu Sans (Debian's default face, the widgets' face there).
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {
QStringList &loadedFamilies()
{
    static QStringList families;
    return families;
}
} // namespace

namespace platform {

QStringList loadShippedFonts()
{
#ifdef Q_OS_WIN
    QStringList &families = loadedFamilies();
    if (!families.isEmpty())
        return families;
    const QString folder = programFolder();
    if (folder.isEmpty())
        return families;
    const QDir fonts(folder + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families << family;
    }
    // The widgets, menus and dialogs in the face and size they have on Debian.
    if (families.contains(QLatin1String("DejaVu Sans")) && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return families;
#else
    return loadedFamilies();
#endif
}

QStringList shippedFontFamilies()
{
    return loadedFamilies();
}

} // namespace platform
