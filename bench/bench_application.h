// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of the benchmark binary (offscreen unless QT_QPA_PLATFORM says otherwise), made
// on first use by the benchmarks that need widgets or painting, unless the program's main made one.
#pragma once

#include <QApplication>

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "figure_bench";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}
