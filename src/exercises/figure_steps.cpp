// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_steps.h"

#include "figure_control.h"

#include <QDebug>

#include <exception>

namespace exercises {

namespace {
// Runs each figure operation inside catch (...), so that an exception of whatever type stops here:
// the operation and its line are logged as a warning, and the caller gets a return value instead.
void noteFailure(const char *operation, const QString &line)
{
    qWarning().noquote() << operation << "failed:" << line;
}
} // namespace

// A code that RunTest returns passes through unchanged; failureCode replaces it only after an
// exception.
int testStep(FigureControl *figure, const QString &line, int failureCode)
{
    try {
        return figure->RunTest(line);
    } catch (...) {
        noteFailure("RunTest", line);
        return failureCode;
    }
}

bool defineStep(FigureControl *figure, const QString &line)
{
    try {
        figure->DefineObject(line);
        return true;
    } catch (...) {
        noteFailure("DefineObject", line);
        return false;
    }
}

bool commandStep(FigureControl *figure, const QString &line)
{
    try {
        figure->ExecuteCommand(line);
        return true;
    } catch (...) {
        noteFailure("ExecuteCommand", line);
        return false;
    }
}

} // namespace exercises
