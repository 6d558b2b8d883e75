#include "pupil_exercises.h"

#include "exercise_test_support.h"

#include <QtTest>

namespace pupil {

const QList<int> &theoremLetterBlanks()
{
    static const QList<int> blanks{3, 5, 7, 9};
    return blanks;
}

const QList<int> &theoremNumberBlanks()
{
    static const QList<int> blanks{16, 17, 24, 25, 30, 33};
    return blanks;
}

const QList<int> &converseBlanks()
{
    static const QList<int> blanks{3, 16, 5, 17, 24, 30};
    return blanks;
}

namespace {
bool shown(ExerciseForm *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisible();
}
} // namespace

CourseForm *playTheoremExercise(CourseForm *window)
{
    auto *form = dynamic_cast<ExerciseForm *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    const QString name = form->formName();
    buildRightVertex(form);
    press(form, "Command3");
    fill(form, theoremLetterBlanks(), rightLetters(name));
    press(form, "Command4");
    press(form, "Command6"); // "MINICALCULATRICE"
    fill(form, theoremNumberBlanks(), rightNumbers(name));
    press(form, "Command5");
    [&] { QVERIFY(shown(form, "Command1") && shown(form, "Command2")); }();
    return form;
}

CourseForm *playConverseExercise(CourseForm *window)
{
    auto *form = dynamic_cast<ExerciseForm *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    const QString name = form->formName();
    build(form, triangleOf(name));
    press(form, "Command3");
    press(form, "Command5"); // "MINICALCULATRICE"
    fill(form, converseBlanks(), rightAnswers(name));
    press(form, "Command4");
    [&] { QVERIFY(shown(form, "Command1") && shown(form, "Command2")); }();
    return form;
}

} // namespace pupil
