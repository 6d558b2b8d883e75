// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_forms.h"

#ifdef PYTHA_HAS_LESSONS
void registerLessonForms();
#endif
#ifdef PYTHA_HAS_EXERCISES
void registerExerciseForms();
#endif
#ifdef PYTHA_HAS_EXERCISES_OTHERS
void registerOtherExerciseForms();
#endif

// Each call stands under the same macro as its declaration above, so a build without a module
// never refers to that module's function.
void registerCourseForms()
{
#ifdef PYTHA_HAS_LESSONS
    registerLessonForms();
#endif
#ifdef PYTHA_HAS_EXERCISES
    registerExerciseForms();
#endif
#ifdef PYTHA_HAS_EXERCISES_OTHERS
    registerOtherExerciseForms();
#endif
}
