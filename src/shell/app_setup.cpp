// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_setup.h"

#include "apytha.h"
#include "available_area.h"
#include "command_line.h"
#include "course_style.h"
#include "form_registry.h"
#include "platform.h"
#include "qt_translations.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void setUpApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("pythagore"));
    app.setApplicationVersion(QString::fromLatin1(command_line::version()));
    // The name of the desktop entry installed with the program (its menu entry and icon).
    app.setDesktopFileName(QStringLiteral("org.example.pythagore"));
    app.setQuitOnLastWindowClosed(true);
    installQtTranslations(app);
    installCourseStyle();
    // Menus, drop-downs and dialogs open whole inside the screen's free area.
    keepPopupsInside();
    // Every menu bar of the course lies in its window. Without this, each one asks the desktop,
    // over the session bus and waiting for the answer, whether it could show it elsewhere.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    screen_reader::installWindowRoles();

    platform::loadShippedFonts();
    registerFontSubstitutes();

    registerShellForms();
}

void registerShellForms()
{
    registerForm(QStringLiteral("sommaire"), [] { return new sommaire; });
    registerForm(QStringLiteral("apytha"), [] { return new apytha; });
}
