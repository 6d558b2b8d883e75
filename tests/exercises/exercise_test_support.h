// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the exercises' tests: a run of the course with the table of contents and the exercise
// forms registered, the messages of the figure seen through the component's seam, and a pupil
// who opens a form, builds with the component's own tools, types into the boxes and presses
// the buttons.
#pragma once

#include "app_setup.h"
#include "converse_exercise.h"
#include "exercise_form.h"
#include "exercise_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "gp0ctl.h"
#include "number_sets.h"
#include "theorem_exercise.h"
#include "calculator/minical.h"
#include "figure_factory.h"
#include "view_test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

using exercises::ExerciseForm;

// The messages shown through FigureMessage since the last clear, each with its placement and title.
struct Messages {
    QStringList texts;
    QStringList specs;
    QStringList titles;

    void install()
    {
        FigureControl::setMessageHook([this](FigureControl *, const QString &spec, const QString &title,
                                             const QString &text) {
            specs << spec;
            titles << title;
            texts << text;
        });
    }
    QString last() const { return texts.isEmpty() ? QStringLiteral("<no message>") : texts.last(); }
    void clear()
    {
        texts.clear();
        specs.clear();
        titles.clear();
    }
};

// A fresh run: no window, no form value, the shell's and the exercises' forms registered.
inline void freshRun()
{
    resetFormRegistry();
    clearAllFormValues();
    setFigureMaker(FigureKind::Plane, {});
    setUpApplication(*qApp);
    registerExerciseForms();
}

// After a test: no message seam, no calculator, no window, the real figure component again.
inline void endRun()
{
    FigureControl::setMessageHook(nullptr);
    if (minical *calculator = minical::openCalculator())
        calculator->close();
    resetFormRegistry();
    setFigureMaker(FigureKind::Plane, {});
    QTest::qWait(1);
}

inline ExerciseForm *openExercise(const QString &name)
{
    auto *form = dynamic_cast<ExerciseForm *>(openForm(name));
    if (form)
        (void)QTest::qWaitForWindowExposed(form);
    return form;
}

inline GP0Ctl *plane(ExerciseForm *form) { return qobject_cast<GP0Ctl *>(form->figure()); }

inline bool hasObject(ExerciseForm *form, const char *name) { return plane(form)->figure().find(name) >= 0; }

// The pupil clicks a button (a hidden or greyed one takes no click).
inline void press(ExerciseForm *form, const char *button)
{
    QPushButton *b = form->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

inline TextBox *box(ExerciseForm *form, int index) { return form->text1(index); }
inline QString boxText(ExerciseForm *form, int index) { return form->text1(index)->text(); }

// The pupil clicks into the box, selects what it holds and types `text` over it ("" empties it).
inline void fill(TextBox *b, const QString &text)
{
    QVERIFY(b && b->isVisible());
    // the construction dialogs have closed: the pupil is back in the exercise's window
    if (!b->window()->isActiveWindow()) {
        b->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b->window()));
    }
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(b, Qt::Key_Backspace);
    else
        QTest::keyClicks(b, text);
    QCOMPARE(b->text(), text);
}

inline void fill(ExerciseForm *form, const QList<int> &indices, const QStringList &texts)
{
    for (qsizetype i = 0; i < indices.size(); ++i)
        fill(form->text1(indices[i]), texts[i]);
}

inline QStringList texts(ExerciseForm *form, const QList<int> &indices)
{
    QStringList out;
    for (int i : indices)
        out << form->text1(i)->text();
    return out;
}

// --- Constructions with the component's own tools -------------------------------------------

// The perpendicular to the line `segment` ("(AB)") at `at` (d1, d2, ... as the component names it).
inline void perpendicular(GP0Ctl *f, const QString &segment, const QString &at)
{
    QVERIFY(useTool(*f, "2-2-1-3", [&](QDialog *d) {
        choose(d, "choice1", segment);
        choose(d, "choice2", at);
        pressOk(d);
    }));
}

// The circle of centre `centre` and radius `radius`, with the name the component proposes or `name`.
inline void circle(GP0Ctl *f, const QString &centre, const QString &radius, const QString &name = {})
{
    QVERIFY(useTool(*f, "2-2-4-1", [&](QDialog *d) {
        choose(d, "choice1", centre);
        type(d, "radius", radius);
        if (!name.isEmpty())
            type(d, "name", name);
        pressOk(d);
    }));
}

inline void circleOfDiameter(GP0Ctl *f, const QString &x, const QString &y)
{
    QVERIFY(useTool(*f, "2-2-4-6", [&](QDialog *d) {
        choose(d, "choice1", x);
        choose(d, "choice2", y);
        pressOk(d);
    }));
}

// A meeting point of a line or circle and a circle, named by the pupil.
inline void meeting(GP0Ctl *f, const QString &first, const QString &circleName, const QString &name)
{
    QVERIFY(useTool(*f, "2-1-5-1", [&](QDialog *d) {
        choose(d, "choice1", first);
        choose(d, "choice2", circleName);
        type(d, "name", name);
        pressOk(d);
    }));
}

inline void freePoint(GP0Ctl *f, const QString &name)
{
    QVERIFY(useTool(*f, "2-1-1-1", [&](QDialog *d) {
        type(d, "name", name);
        pressOk(d);
    }));
}

inline void pointOnCircle(GP0Ctl *f, const QString &circleName, const QString &name)
{
    QVERIFY(useTool(*f, "2-1-1-7", [&](QDialog *d) {
        choose(d, "choice1", circleName);
        type(d, "name", name);
        pressOk(d);
    }));
}

inline void segment(GP0Ctl *f, const QString &x, const QString &y)
{
    QVERIFY(useTool(*f, "2-2-7-1", [&](QDialog *d) {
        choose(d, "choice1", x);
        choose(d, "choice2", y);
        pressOk(d);
    }));
}

// "Annuler la dernière construction".
inline void undo(GP0Ctl *f) { toolAction(*f, "1-1")->trigger(); }

// --- The constructions and answers the statements ask for --------------------------------------
// Each from the set of numbers the window shows (set 0, the window's own, when it is opened from
// the menu or by "REFAIRE").

inline int setOf(ExerciseForm *form)
{
    if (auto *t = qobject_cast<exercises::TheoremExercise *>(form))
        return t->set();
    if (auto *c = qobject_cast<exercises::ConverseExercise *>(form))
        return c->set();
    return 0;
}

inline const exercises::TheoremExerciseData &theoremData(const QString &form)
{
    return form == "ex11" ? exercises::ex11Data() : form == "ex12" ? exercises::ex12Data() : exercises::ex13Data();
}

inline const exercises::ConverseExerciseData &converseData(const QString &form)
{
    return form == "ex21" ? exercises::ex21Data() : form == "ex22" ? exercises::ex22Data() : exercises::ex23Data();
}

// A number as the pupil types it: "4", "5.3", "28.09".
inline QString typedNumber(double value) { return exercises::writtenNumber(value); }

// The theorem exercises: the pupil builds the third vertex as the statement asks, the radius
// typed as the statement writes the length.
inline void buildRightVertex(ExerciseForm *form)
{
    GP0Ctl *f = plane(form);
    const exercises::TheoremExerciseData &d = theoremData(form->formName());
    const QString radius = typedNumber(exercises::theoremExpected(d, setOf(form), d.askedBlank));
    switch (d.placement) {
    case exercises::TheoremExerciseData::Placement::LegAtA: // the perpendicular at A, the circle of centre A
        perpendicular(f, "(AB)", "A");
        circle(f, "A", radius);
        meeting(f, "d1", "c1", "C");
        break;
    case exercises::TheoremExerciseData::Placement::HypotenuseFromB: // the perpendicular at A, the circle of centre B
        perpendicular(f, "(AB)", "A");
        circle(f, "B", radius);
        meeting(f, "d1", "c1", "C");
        break;
    case exercises::TheoremExerciseData::Placement::OnDiameter: // the circle of diameter [DR], the circle of centre D
        circleOfDiameter(f, "D", "R");
        circle(f, "D", radius);
        meeting(f, "c1", "c2", "S");
        break;
    }
}

inline QStringList rightLetters(const QString &form)
{
    return form == "ex13" ? QStringList{"S", "DR", "SD", "SR"} : QStringList{"A", "BC", "AB", "AC"};
}

// The numbers of Text1(16), (17), (24), (25), (30), (33) as the pupil types them.
inline QStringList rightNumbers(const QString &form, int set = 0)
{
    QStringList out;
    for (int blank : exercises::kTheoremNumberBlanks)
        out << typedNumber(exercises::theoremExpected(theoremData(form), set, blank));
    return out;
}

inline QStringList rightNumbers(ExerciseForm *form) { return rightNumbers(form->formName(), setOf(form)); }

// The converse exercises.
// The triangle of a window: the first vertex is a free point, the second lies on the circle of
// centre the first and radius `longest`, the third where two circles meet.
struct Triangle {
    QString first, second, third;
    QString longest, firstToThird, secondToThird; // radii as the pupil types them
};

// The first vertex is the end the longest side shares with the first other side (B in ex21),
// the second the other end of the longest side (C), the third the right-angle vertex (A).
inline Triangle triangleOf(const QString &form, int set = 0)
{
    const exercises::ConverseExerciseData &d = converseData(form);
    const exercises::ConverseNumbers &n = exercises::converseNumbers(d, set);
    return {d.points[1], d.points[0], d.points[2], typedNumber(n.longest), typedNumber(n.firstOther),
            typedNumber(n.secondOther)};
}

inline Triangle triangleOf(ExerciseForm *form) { return triangleOf(form->formName(), setOf(form)); }

// The pupil clicks the first vertex at (-4, -1) and the second to its right on the circle, so the
// triangle stands above its longest side, inside the view.
inline void build(ExerciseForm *form, const Triangle &t)
{
    GP0Ctl *f = plane(form);
    const pytha::figure::Point first{-4, -1};
    whenDialogOpens([&](QDialog *d) {
        type(d, "name", t.first);
        pressOk(d);
    });
    f->runTool(ToolId::FreePoint, f->view().toPixel(first));
    QVERIFY(hasObject(form, qPrintable(t.first)));
    circle(f, t.first, t.longest);              // c1
    whenDialogOpens([&](QDialog *d) {
        QCOMPARE(d->findChild<QComboBox *>("choice1")->currentText(), QString("c1"));
        type(d, "name", t.second);
        pressOk(d);
    });
    f->runTool(ToolId::PointOnCircle, f->view().toPixel({first.x + 20, first.y}));
    QVERIFY(hasObject(form, qPrintable(t.second)));
    circle(f, t.first, t.firstToThird);         // c2
    circle(f, t.second, t.secondToThird);       // c3
    meeting(f, "c2", "c3", t.third);
}

// The six blanks in the order Text1(3), (16), (5), (17), (24), (30).
inline QStringList rightAnswers(const QString &form, int set = 0)
{
    const exercises::ConverseExerciseData &d = converseData(form);
    const exercises::ConverseNumbers &n = exercises::converseNumbers(d, set);
    return {d.longestLabel, typedNumber(n.longest), typedNumber(n.square), typedNumber(n.firstOther),
            typedNumber(n.secondOther), typedNumber(n.square)};
}

inline QStringList rightAnswers(ExerciseForm *form) { return rightAnswers(form->formName(), setOf(form)); }
