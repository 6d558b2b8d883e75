// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own folder, the data beside it and Qt's translations.
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace platform {

QString programFolder()
{
#if defined(Q_OS_LINUX)
    // /proc/self/exe names the running program's file, whatever started it. A program
    // replaced while it runs reads "<file> (deleted)": its folder is still right.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
#elif defined(Q_OS_WIN)
    // On Windows the application's folder is the module's own file name (GetModuleFileName).
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
#else
    // Elsewhere the application's folder may come from argv[0]: nothing is read beside it.
    return QString();
#endif
}

QString dataFolderOf(const QString &folder, const QString &what)
{
#ifdef Q_OS_WIN
    Q_UNUSED(what);
    return QDir::cleanPath(folder);
#else
    return QDir::cleanPath(folder + QStringLiteral("/../share/pythagore/") + what);
#endif
}

QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    const QString folder = programFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace platform
