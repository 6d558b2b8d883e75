// SPDX-License-Identifier: GPL-3.0-or-later
// The course program: answers --version and --help, or sets up the application, registers every
// form of the modules built into it, and opens the table of contents. It ends when its last window
// is closed.
#include "app_setup.h"
#include "command_line.h"
#include "course_forms.h"
#include "form_registry.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --version and --help are answered before the application object: they need no display.
    if (const auto status = command_line::answer(argc, argv, stdout))
        return *status;
    QApplication app(argc, argv);
    setUpApplication(app);
    registerCourseForms();
    showTableOfContents();
    return app.exec();
}
