// SPDX-License-Identifier: GPL-3.0-or-later
// The course program: sets up the application, registers every form of the modules built into
// it, and opens the table of contents. It ends when its last window is closed.
#include "app_setup.h"
#include "course_forms.h"
#include "form_registry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    registerCourseForms();
    showTableOfContents();
    return app.exec();
}
