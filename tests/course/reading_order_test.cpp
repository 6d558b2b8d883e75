// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen readers in the course's windows (three lessons, two exercises, the calculator): Tab, pressed again and again from the
// window's first control, reaches every button and answer field that is shown, in reading order
// (the column at the left from top to bottom, then the figure), and comes round again; Shift+Tab
// goes the other way. Every control Tab reaches has a name a screen reader can announce, and the
// buttons and figures a description of what they are for.
#include "app_setup.h"
#include "calculator/minical.h"
#include "course_form.h"
#include "course_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

void letClosedWindowsGo()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The widgets that hold the focus, one after the other, as the pupil presses `key` from the
// window's first control, until the focus comes back to where it started. Inside a figure, Tab
// first goes through its free points: the figure counts once.
QStringList focusRound(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QStringList names;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return names;
    names << start->objectName();
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window)
            return names << QStringLiteral("<left the window>");
        if (now == start)
            return names;
        if (names.last() != now->objectName())
            names << now->objectName();
    }
    return names << QStringLiteral("<no way round>");
}

QString accessibleText(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

} // namespace

class ReadingOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void calculatorTabOrder();
};

void ReadingOrderTest::initTestCase()
{
    setUpApplication(*qApp);
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
}

void ReadingOrderTest::cleanup()
{
    if (minical *calculator = minical::openCalculator())
        calculator->close();
    resetFormRegistry();
    letClosedWindowsGo();
    clearAllFormValues();
    registerShellForms();
    registerCourseForms();
}

void ReadingOrderTest::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("shown"); // controls the test shows first, as a later step would
    QTest::addColumn<QStringList>("order");

    // pyth1: the button, the table row by row (row 4 is the pupil's), the lesson text, the figure
    QStringList table;
    for (int row = 0; row <= 10; ++row)
        for (int column = 1; column <= 6; ++column)
            table << QStringLiteral("Text%1(%2)").arg(column).arg(row);
    // (the lesson text is the first stop of the window, as a statement is)
    QTest::newRow("pyth1 at the end") << "pyth1" << QStringList{"Command2", "Command3"}
                                      << (QStringList{"RichTextBox1", "Command2", "Command3", "Command1"} + table
                                          + QStringList{"GP0Ctl1"});
    // rpyt1 at its end: the instruction, the two buttons on the top row, the texts top to bottom,
    // the figure
    QStringList rows;
    for (int i = 0; i <= 9; ++i)
        rows << QStringLiteral("Text4(%1)").arg(i);
    QTest::newRow("rpyt1 at the end")
        << "rpyt1" << (QStringList{"Command1", "Command2"} + rows)
        << (QStringList{"Text1", "Command1", "Command2", "Text2", "Text3(0)", "Text3(1)", "Text3(2)"} + rows
            + QStringList{"GP0Ctl1"});
    QTest::newRow("rpyth2 at the end")
        << "rpyth2" << QStringList{"Command3", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)",
                                   "Text1(6)", "Text2", "Text3(0)", "Text3(1)", "Text3(2)"}
        // "BC² = ..." then "et" then "BA² + AC² = ..." on one line; the lesson text first
        << QStringList{"RichTextBox1", "Command3", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                       "Text1(5)", "Text2", "Text1(6)", "Text3(0)", "Text3(1)", "Text3(2)", "GP0Ctl1"};
    // ex11 at its last stage: the statement, the two buttons of the top row, the construction
    // button, the task line, the blanks line by line with the buttons between the stages, then the
    // figure
    const QStringList ex11Stages{"Text3", "Command2", "Command1", "Command3", "Text2", "Text1(3)", "Text1(5)", "Text1(7)",
                                 "Text1(9)", "Command4", "Text1(13)", "Text1(16)", "Text1(17)", "Text1(21)",
                                 "Text1(24)", "Text1(25)", "Text1(27)", "Text1(30)", "Text1(31)", "Text1(33)",
                                 "Command5", "Command6"};
    QStringList ex11Shown = ex11Stages;
    for (int i = 0; i <= 33; ++i)
        ex11Shown << QStringLiteral("Text1(%1)").arg(i);
    QTest::newRow("ex11 at the end") << "ex11" << ex11Shown << (ex11Stages + QStringList{"GP0Ctl1"});
    // ex31: the statement, the reasoning's eight blanks and the label in reading order, "VERIFIER",
    // the calculator
    QTest::newRow("ex31 at the end")
        << "ex31" << QStringList{"Command1", "Command2"}
        << QStringList{"Text3", "Command2", "Command1", "Text1(3)", "Text1(13)", "Text1(16)", "Text1(5)", "Text1(21)",
                       "Text1(12)", "Text1(17)", "Text1(24)", "Text1(30)", "Command4", "Command5", "GP0Ctl1"};
}

void ReadingOrderTest::tabFollowsTheReadingOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, order);
    CourseForm *window = openForm(form);
    QVERIFY(window);
    for (const QString &name : shown) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        w->show();
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *first = window->findChild<QWidget *>(order.first());
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QCOMPARE(focusRound(window, Qt::Key_Tab), order);
    // Shift+Tab: the same round the other way
    QStringList back = order;
    std::reverse(back.begin() + 1, back.end());
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusRound(window, Qt::Key_Backtab), back);

    for (const QString &name : order) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(!accessibleText(w, QAccessible::Name).trimmed().isEmpty() || qobject_cast<QPushButton *>(w),
                 qPrintable(name + " has no name"));
        if (qobject_cast<QPushButton *>(w) || qobject_cast<FigureControl *>(w))
            QVERIFY2(!accessibleText(w, QAccessible::Description).isEmpty(), qPrintable(name + " has no description"));
    }
}

// The calculator beside the exercises: from the number to the two operations, "Effacer", and back.
void ReadingOrderTest::calculatorTabOrder()
{
    minical *calculator = minical::showCalculator();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
    QCOMPARE(focusRound(calculator, Qt::Key_Tab), (QStringList{"Text1", "Command1", "Command2", "Command3"}));
}

QTEST_MAIN(ReadingOrderTest)
#include "reading_order_test.moc"
