// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_exercises.h"

#include "exercise_test_support.h"
#include "form_registry.h"

#include <QtTest>

namespace pupil {

// Plays the construction exercises stage by stage: build the figure, press on, fill the blanks,
// press on, then check that the closing buttons are visible. The answers are asked of the test
// support at the moment each stage is filled, so the players hold no numbers of their own.
// pressAnother takes a finished window and gives back its successor, which can be played in turn.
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

// The box numbers are not ascending, 16 standing between 3 and 5: the list is handed to fill()
// together with rightAnswers(), so sorting it would break the pairing.
const QList<int> &converseBlanks()
{
    static const QList<int> blanks{3, 16, 5, 17, 24, 30};
    return blanks;
}

namespace {
// A name that matches no widget counts as not shown, so a renamed button fails the check instead
// of crashing.
bool shown(ExerciseForm *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisible();
}
} // namespace

CourseForm *playTheoremExercise(CourseForm *window)
{
    auto *form = dynamic_cast<ExerciseForm *>(window);
    // QVERIFY leaves with a bare return, which a function returning a value cannot contain. In the
    // lambda it leaves only the lambda, hence the separate null test that follows.
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    const QString name = form->formName();
    buildRightVertex(form);
    press(form, "Command3");
    fill(form, theoremLetterBlanks(), rightLetters(name));
    press(form, "Command4");
    press(form, "Command6"); // "MINICALCULATRICE"
    fill(form, theoremNumberBlanks(), rightNumbers(form));
    press(form, "Command5");
    [&] { QVERIFY(shown(form, "Command1") && shown(form, "Command2") && shown(form, "Command7")); }();
    return form;
}

CourseForm *playConverseExercise(CourseForm *window)
{
    auto *form = dynamic_cast<ExerciseForm *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    build(form, triangleOf(form));
    press(form, "Command3");
    press(form, "Command5"); // "MINICALCULATRICE"
    fill(form, converseBlanks(), rightAnswers(form));
    press(form, "Command4");
    [&] { QVERIFY(shown(form, "Command1") && shown(form, "Command2") && shown(form, "Command6")); }();
    return form;
}

CourseForm *pressAnother(CourseForm *window)
{
    auto *form = dynamic_cast<ExerciseForm *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return nullptr;
    // Copied before the click, because the window may be deleted by the time its successor is
    // looked up under the same name.
    const QString name = form->formName();
    QPushButton *another = nullptr;
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("UN AUTRE"))
            another = b;
    [&] {
        QVERIFY(another);
        QVERIFY(another->isVisible());
    }();
    if (!another || !another->isVisible())
        return nullptr;
    QTest::mouseClick(another, Qt::LeftButton);
    // processEvents() alone does not carry out deferred deletions, so they are sent explicitly;
    // repeating the round handles what an earlier one posted.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto *again = dynamic_cast<ExerciseForm *>(openedForm(name));
    [&] {
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
    }();
    return again;
}

} // namespace pupil
