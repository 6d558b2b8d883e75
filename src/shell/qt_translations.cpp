// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_translations.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

namespace {
// Loads Qt's French catalogue into a translator owned by the application, whose object name is the
// record a later call looks for before loading anything again.
const QString kCatalogue = QStringLiteral("qtbase_fr");
const char kTranslatorName[] = "pythagore-qt-translations";
}

QStringList qtTranslationFolders()
{
    return {platform::qtTranslationsFolder()};
}

QString installQtTranslations(QCoreApplication &app)
{
    if (auto *installed = app.findChild<QTranslator *>(QLatin1String(kTranslatorName),
                                                       Qt::FindDirectChildrenOnly))
        return installed->filePath();

    const QStringList folders = qtTranslationFolders();
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(&app);
        translator->setObjectName(QLatin1String(kTranslatorName));
        // Both steps must succeed: load() only reads the catalogue, and installTranslator() puts
        // it to use.
        if (translator->load(kCatalogue, folder) && app.installTranslator(translator))
            return translator->filePath();
        // A failed translator left as a child would be found by its name on the next call and
        // taken for an installed one.
        delete translator;
    }
    qWarning("pythagore : traduction française de Qt (%s.qm) introuvable dans %s ; "
             "les menus standard de Qt restent en anglais.",
             qPrintable(kCatalogue), qPrintable(folders.join(QStringLiteral(", "))));
    return {};
}
