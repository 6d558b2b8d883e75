// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the systems the course runs on (Debian with X11 or without a display,
// Windows), behind one small interface: the forms and the start-up code call these and never ask
// which system they run on.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The folder of the running program's file. It comes from the system itself (/proc/self/exe on
// Linux, the module's file name on Windows), never from the command line, PATH or the
// environment; empty where the system does not tell.
QString programFolder();

// The folder of the program's data files of one kind (`what`: "lessons") for a program in
// `folder`: <prefix>/share/pythagore/<what> for a program in <prefix>/bin (Debian); on Windows the
// program's folder itself, where the installer and the zip put them.
QString dataFolderOf(const QString &folder, const QString &what);

// Where Qt's own translations (qtbase_fr.qm) are: Qt's installed translations on Debian, the
// "translations" folder beside the program on Windows (a static Qt's built-in path names the
// machine it was built on).
QString qtTranslationsFolder();

// Registers the fonts shipped beside the program (Windows: <folder>/fonts/*.ttf) with the
// application and returns their families; on Debian the system's packaged fonts are used and
// nothing is shipped. Called once, after the application object is made.
QStringList loadShippedFonts();

// The families loadShippedFonts() registered (empty on Debian).
QStringList shippedFontFamilies();

// Keeps a window from being moved by the pupil: on X11 its Motif hints leave out "move"; on
// Windows its system menu loses "Déplacer" and its title bar refuses drags and the move command.
// Called after each show (the window system may give the window new decorations). Elsewhere
// (offscreen) it does nothing.
void forbidWindowMove(QWidget *window);

// Whether the window system offers to move the window (true where the platform has no such
// notion, and for windows that were never forbidden to move).
bool windowMoveOffered(QWidget *window);

} // namespace platform
