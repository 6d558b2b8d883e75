// SPDX-License-Identifier: GPL-3.0-or-later
// The one application of figure_bench, made by whichever benchmark needs it first: offscreen
// unless a platform is given (QT_QPA_PLATFORM=offscreen:configfile=... sets the screen's size,
// tests/course/screen-1920x1080.json for instance). It lives until the process ends.
#pragma once

#include <QApplication>

namespace bench {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "figure_bench";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace bench
