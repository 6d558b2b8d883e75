// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_others.h"

#include "calculator/minical.h"
#include "ex33.h"
#include "ex34.h"
#include "others_test_support.h"
#include "right_angle_exercise.h"

#include <QtTest>

namespace pupil {

namespace {
// Lets the closed windows go (the support's settle() has other bodies in other test helpers).
void letClosedWindowsGo()
{
    // A first pass deletes the windows already marked for deletion, the events in between may mark
    // more, and the second pass deletes those before the function returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void activate(QWidget *window)
{
    window->activateWindow();
    // A window that stays inactive gives only a warning, so the play goes on and later checks
    // decide.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
}
} // namespace

const QList<int> &rightAngleBlanks()
{
    // Position i here pairs with position i of rightAngleAnswers(): in ex31 Text1(3) gets "CA" and
    // Text1(30), the last, gets "79.21".
    static const QList<int> blanks{3, 13, 16, 5, 12, 17, 24, 30};
    return blanks;
}

QStringList rightAngleAnswers(const QString &form)
{
    // The squares add up here: 8² + 3.9² = 64 + 15.21 = 79.21, which is 8.9².
    if (form == "ex31")
        return {"CA", "CA", "8.9", "79.21", "BC", "8", "3.9", "79.21"};
    // Any name but "ex31" ends here. The squares do not add up: 8.5² + 6.2² = 72.25 + 38.44 =
    // 110.69, while 10.5² = 110.25.
    return {"KM", "MK", "10.5", "110.25", "LM", "8.5", "6.2", "110.69"};
}

void clickCell(CourseForm *window, int index)
{
    auto *form = dynamic_cast<others::ex34 *>(window);
    QVERIFY(form);
    others::TextBox *cell = form->Text3.at(index);
    // The click goes to the viewport, the child widget that receives a scroll area's mouse events.
    QTest::mouseClick(cell->viewport(), Qt::LeftButton, {}, cell->viewport()->rect().center());
}

CourseForm *playRightAngleExercise(CourseForm *window)
{
    auto *form = dynamic_cast<others::RightAngleExercise *>(window);
    // QVERIFY fails with a bare return, which a function returning a value cannot contain, so a
    // lambda holds it. The failure leaves only the lambda, hence the separate null test below.
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    activate(form);
    click(form->Command5); // "MINICALCULATRICE"
    // Opening the calculator may take the activation, so the exercise takes it back before the
    // typing.
    activate(form);
    const QStringList answers = rightAngleAnswers(form->formName());
    for (int i = 0; i < rightAngleBlanks().size(); ++i)
        typeInto(form->Text1.at(rightAngleBlanks()[i]), answers[i]);
    click(form->Command4); // "VERIFIER"
    [&] { QVERIFY(form->Command1->isVisible() && form->Command2->isVisible()); }();
    return form;
}

CourseForm *playEx33(CourseForm *window)
{
    auto *form = dynamic_cast<others::ex33 *>(window);
    [&] { QVERIFY(form); }();
    if (!form)
        return window;
    activate(form);
    click(form->Command1); // the plane of ACG facing the pupil
    typeInto(form->Text3.at(0), "C");
    typeInto(form->Text3.at(1), "GA²");
    typeInto(form->Text3.at(3), "AC²");
    click(form->Command2); // the plane of ABC
    typeInto(form->Text3.at(10), "B");
    typeInto(form->Text3.at(4), "CA²");
    typeInto(form->Text3.at(5), "AB²");
    typeInto(form->Text3.at(7), "CB²");
    click(form->Command3); // back to the first view
    click(form->Command6); // the letters
    click(form->Command8); // "Minicalculatrice"
    activate(form);
    typeInto(form->Text3.at(8), "17");
    // 4.12 is the square root of 17 to two decimals.
    typeInto(form->Text3.at(9), "4.12");
    click(form->Command7); // the numbers
    [&] { QVERIFY(form->Command4->isVisible() && form->Command5->isVisible()); }();
    return form;
}

CourseForm *playEx34(CourseForm *window)
{
    auto *form = dynamic_cast<others::ex34 *>(window);
    for (int n = 1; n <= 12; ++n) {
        [&] { QVERIFY2(form, qPrintable(QString("triangle %1").arg(n))); }();
        // Stops after the failure recorded above, since the steps below dereference the form.
        if (!form)
            return nullptr;
        activate(form);
        for (int i = 0; i < 9; ++i)
            clickCell(form, i);
        [&] {
            QVERIFY(!form->Text4->text().isEmpty());
            QCOMPARE(form->Command1->isVisible(), n < 12);
            QCOMPARE(form->Command2->isVisible(), n == 12);
        }();
        // A failed check above leaves only its lambda, so the visibility is tested again before
        // the button is pressed.
        if (n == 12 || !form->Command1->isVisible())
            break;
        click(form->Command1); // "UN AUTRE"
        // The old and the new window share the name "ex34", so the closed one goes before the
        // search.
        letClosedWindowsGo();
        form = qobject_cast<others::ex34 *>(openedForm("ex34"));
    }
    return form;
}

} // namespace pupil
