// The course program: sets up the application, registers every form of the modules built into
// it, and opens the table of contents. It ends when its last window is closed.
#include "app_setup.h"
#include "form_registry.h"

#include <QApplication>

#ifdef PYTHA_HAS_LESSONS
void registerLessonForms();
#endif
#ifdef PYTHA_HAS_EXERCISES
void registerExerciseForms();
#endif
#ifdef PYTHA_HAS_EXERCISES_OTHERS
void registerOtherExerciseForms();
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
#ifdef PYTHA_HAS_LESSONS
    registerLessonForms();
#endif
#ifdef PYTHA_HAS_EXERCISES
    registerExerciseForms();
#endif
#ifdef PYTHA_HAS_EXERCISES_OTHERS
    registerOtherExerciseForms();
#endif
    showTableOfContents();
    return app.exec();
}
