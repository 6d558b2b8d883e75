// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own words in French: the entries of the standard context menus ("&Copier", "Tout
// sélectionner"), of the scroll bars' menus, and of Qt's standard buttons. The course speaks French
// whatever the desktop's language, so Qt's French catalogue is loaded by name, never from the
// locale. The course's own French texts (its buttons, its dialogs' "Annuler") are written in
// French already and do not go through it.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The folders where Qt's French catalogue is looked for, in order: Qt's translations folder
// (QLibraryInfo::TranslationsPath, where Debian's qt6-translations-l10n installs it); on Windows
// the "translations" folder beside the program (platform::qtTranslationsFolder()).
QStringList qtTranslationFolders();

// Installs Qt's French catalogue (qtbase_fr.qm) from the first folder that holds it, once per
// application. Returns the file installed, or an empty string (with a warning on the standard
// error) when no folder holds it: Qt's words then stay in English.
QString installQtTranslations(QCoreApplication &app);
