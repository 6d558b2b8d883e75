// SPDX-License-Identifier: GPL-3.0-or-later
// The course's windows as a screen reader reads them, through Qt's accessibility (what the
// accessibility bus hands to Orca), and worked from the keyboard only: the figure's objects in
// ex11 as the pupil builds C and takes it back, a keyboard move in ex31 heard, ex34 answered from
// the keyboard to its conclusion, each window's statement heard with its caption and reached by
// Tab, Return on a focused button, blanks that show their selection only while focused, and the
// names of the calculator's boxes, pyth3's first button, the table of contents' picture, the
// message box, the windows and the editable labels.
#include "app_setup.h"
#include "calculator/minical.h"
#include "course_form.h"
#include "course_forms.h"
#include "ex34.h"
#include "exercise_test_support.h"
#include "figure_accessibility.h"
#include "figure_message_box.h"
#include "form_registry.h"
#include "form_values.h"
#include "gp0ctl.h"
#include "heard_events.h"
#include "lessons/pyth1.h"
#include "lessons/pyth3.h"
#ifdef PYTHA_HAVE_PUPIL
#include "pupil_exercises.h"
#include "pupil_lessons.h"
#include "pupil_others.h"
#endif
#include "screen_reader.h"
#include "sommaire.h"
#include "text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

void letClosedWindowsGo()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QAccessibleInterface *faceOf(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

template <class T = QWidget> T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The names of the figure's objects, as a screen reader lists them.
QStringList objectNames(QWidget *figure)
{
    QStringList names;
    QAccessibleInterface *face = faceOf(figure);
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface *child = face->child(i); child->role() == QAccessible::Graphic)
            names << child->text(QAccessible::Name);
    return names;
}

CourseForm *openWindow(const QString &name)
{
    CourseForm *window = openForm(name);
    if (window) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
    return window;
}

// Tab pressed from the focused control until `target` has the focus; false when it never comes.
bool tabTo(QWidget *target, int most = 60)
{
    for (int i = 0; i < most && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void ex11FigureFollowsTheConstruction();
    void ex31KeyboardMoveIsHeard();
    void ex34AnsweredFromTheKeyboard();
    void statementIsHeardAndReached_data();
    void statementIsHeardAndReached();
    void lessonTextIsHeardFirst_data();
    void lessonTextIsHeardFirst();
    void returnPressesTheFocusedButton();
    void blankShowsItsSelectionOnlyWhileFocused();
    void namesThatWereMissing();
    void menuKeyOpensTheFigureMenu();
    void f10OpensTheMenuOnItsFirstEntry_data();
    void f10OpensTheMenuOnItsFirstEntry();
    void proofStepsAreToldInSentences();
    void lessonIsHeardBeforeTheCalculatorLeftOpen();
#ifdef PYTHA_HAVE_PUPIL
    void resultIsHeardWithTheMessage_data();
    void resultIsHeardWithTheMessage();
    void pyth1RowsAreHeard();
#endif
};

void ScreenReaderTest::initTestCase()
{
    setUpApplication(*qApp);
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
    FigureAccessibility::setEventSeam(&hear);
}

void ScreenReaderTest::cleanup()
{
    heard().clear();
    if (minical *calculator = minical::openCalculator())
        calculator->close();
    resetFormRegistry();
    letClosedWindowsGo();
    clearAllFormValues();
    registerShellForms();
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
}

// ex11: A, B and [AB] (the unit marks are out of reach); then the perpendicular, the circle and C,
// as the pupil builds them; "Annuler" takes C back.
void ScreenReaderTest::ex11FigureFollowsTheConstruction()
{
    auto *form = dynamic_cast<ExerciseForm *>(openWindow("ex11"));
    QVERIFY(form);
    QCOMPARE(objectNames(form->figure()), (QStringList{"point A", "point B", "segment [AB]"}));
    buildRightVertex(form);
    QCOMPARE(objectNames(form->figure()),
             (QStringList{"point A", "point B", "segment [AB]", "droite d1", "cercle c1", "point C"}));
    undo(plane(form));
    QCOMPARE(objectNames(form->figure()), (QStringList{"point A", "point B", "segment [AB]", "droite d1", "cercle c1"}));
}

// ex31: Tab from the last button enters the figure on A (its child gets the focus); an arrow
// moves A and its new place is heard, once.
void ScreenReaderTest::ex31KeyboardMoveIsHeard()
{
    CourseForm *window = openWindow("ex31");
    QVERIFY(window);
    QWidget *figure = control(window, "GP0Ctl1");
    QWidget *before = control(window, "Command5");
    before->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), figure);
    QTRY_VERIFY2(!heard().filter(QRegularExpression("^focus point A: A : ")).isEmpty(), qPrintable(heard().join('\n')));
    const QString placeBefore = faceOf(figure)->focusChild()->text(QAccessible::Description);
    heard().clear();
    QTest::keyClick(figure, Qt::Key_Right, Qt::ShiftModifier);
    const QStringList moved = heard().filter("description point A");
    QCOMPARE(moved.size(), 1);
    QVERIFY2(moved[0] != QStringLiteral("description point A: ") + placeBefore, qPrintable(moved[0]));
    QCOMPARE(faceOf(figure)->focusChild()->text(QAccessible::Name), QString("point A"));
}

// ex34: the instruction, then the value cells by Tab, each a button with a press action; Space on
// the first deciding cell, Return on the second: the conclusion is written and takes the focus.
void ScreenReaderTest::ex34AnsweredFromTheKeyboard()
{
    CourseForm *window = openWindow("ex34");
    QVERIFY(window);
    auto *instruction = control<TextBox>(window, "Text1");
    instruction->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), instruction);
    // the cells in reading order, from left to right
    QStringList round;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        round << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(round.mid(0, 9), (QStringList{"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text3(5)",
                                           "Text3(6)", "Text3(7)", "Text3(8)"}));

    auto *cell = control<TextBox>(window, "Text3(3)");
    QAccessibleInterface *face = faceOf(cell);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QString("a² : 54,76")); // told with a decimal comma
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // the focus shows on the cell
    cell->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(cell->hasFocus());
    const QImage focused = cell->grab().toImage();
    control(window, "Text3(4)")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!cell->hasFocus());
    QVERIFY(cell->grab().toImage() != focused);

    auto *conclusion = control<TextBox>(window, "Text4");
    cell->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell, Qt::Key_Space);
    QVERIFY(conclusion->text().isEmpty()); // one of the two cells
    auto *other = control<TextBox>(window, "Text3(7)");
    QVERIFY(tabTo(other));
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(conclusion->text(), others::ex34::kNotRightAngled);
    QVERIFY(conclusion->hasFocus());
    QCOMPARE(faceOf(conclusion)->text(QAccessible::Name), QString("Conclusion"));
    QVERIFY(control(window, "Command1")->isVisible()); // "UN AUTRE"

    // the press action of a screen reader clicks as well (a cell that decides nothing)
    face = faceOf(control(window, "Text3(0)"));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(conclusion->text(), others::ex34::kNotRightAngled);
}

void ScreenReaderTest::statementIsHeardAndReached_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("statement");
    for (const char *form : {"ex11", "ex12", "ex13", "ex21", "ex22", "ex23", "ex31", "ex32"})
        QTest::newRow(form) << form << "Text3";
    QTest::newRow("ex33") << "ex33" << "Text1(0)";
    QTest::newRow("ex34") << "ex34" << "Text1";
    QTest::newRow("rpyt1") << "rpyt1" << "Text1";
}

// The window's accessible description is its statement (a screen reader says it with the caption
// when the window opens); the statement is a window, read-only, that Tab reaches.
void ScreenReaderTest::statementIsHeardAndReached()
{
    QFETCH(QString, form);
    QFETCH(QString, statement);
    CourseForm *window = openWindow(form);
    QVERIFY(window);
    auto *box = control<TextBox>(window, statement);
    QVERIFY(box);
    QAccessibleInterface *face = faceOf(window);
    QCOMPARE(face->role(), QAccessible::Window);
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    QVERIFY(!box->text().trimmed().isEmpty());
    // told with its numbers as a French voice reads them; the box's own text stays as written
    QCOMPARE(face->text(QAccessible::Description), screen_reader::spoken(box->text().simplified()));
    QVERIFY(box->isReadOnly());
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    QVERIFY(!faceOf(box)->text(QAccessible::Name).isEmpty());
    // typing into it changes nothing
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    const QString text = box->text();
    QTest::keyClicks(box, "xyz");
    QCOMPARE(box->text(), text);
}

void ScreenReaderTest::lessonTextIsHeardFirst_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"pyth1", "pyth2", "pyth3", "rpyth2"})
        QTest::newRow(form) << form;
}

// A lesson's window is described by its task (the lesson text's first paragraph), and its lesson
// text is the first control Tab reaches.
void ScreenReaderTest::lessonTextIsHeardFirst()
{
    QFETCH(QString, form);
    CourseForm *window = openWindow(form);
    QVERIFY(window);
    auto *text = control<QTextEdit>(window, "RichTextBox1");
    QVERIFY(text);
    const QString task = faceOf(window)->text(QAccessible::Description);
    QVERIFY2(task.size() > 20 && text->toPlainText().simplified().startsWith(task.left(10)), qPrintable(task));
    // the window's focus chain starts with it
    QWidget *first = window->nextInFocusChain();
    while (first != window && (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisibleTo(window)))
        first = first->nextInFocusChain();
    QCOMPARE(first, text);
}

// "VERIFIER" with the focus: Return presses it, as in a dialog (Space as well).
void ScreenReaderTest::returnPressesTheFocusedButton()
{
    QStringList messages;
    FigureControl::setMessageHook([&](FigureControl *, const QString &, const QString &, const QString &text) {
        messages << text;
    });
    CourseForm *window = openWindow("ex31");
    QVERIFY(window);
    auto *check = control<QPushButton>(window, "Command4");
    check->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(check->hasFocus());
    QTest::keyClick(check, Qt::Key_Return);
    QCOMPARE(messages.size(), 1);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(messages.size(), 2);
    CourseForm *pyth3 = openWindow("pyth3");
    auto *next = control<QPushButton>(pyth3, "Command1");
    next->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Enter);
    QVERIFY(!next->text().isEmpty()); // the first animation's caption
}

// Tab into a blank selects its "?"; once Tab has gone on, nothing shows selected there.
void ScreenReaderTest::blankShowsItsSelectionOnlyWhileFocused()
{
    CourseForm *window = openWindow("ex31");
    QVERIFY(window);
    auto *blank = control<TextBox>(window, "Text1(3)");
    control(window, "Text3")->setFocus(Qt::TabFocusReason);
    QVERIFY(tabTo(blank));
    QVERIFY(blank->textCursor().hasSelection());
    QTest::keyClick(blank, Qt::Key_Tab);
    QVERIFY(!blank->hasFocus());
    QVERIFY(!blank->textCursor().hasSelection());
}

void ScreenReaderTest::namesThatWereMissing()
{
    // the calculator's boxes
    minical *calculator = minical::showCalculator();
    QVERIFY(calculator);
    QStringList boxes;
    for (const char *name : {"Text1", "Text2", "Text3", "Text4"})
        boxes << faceOf(control(calculator, name))->text(QAccessible::Name);
    QCOMPARE(boxes, (QStringList{"Nombre", "Carré", "Racine carrée", "Message"}));
    QCOMPARE(faceOf(calculator)->role(), QAccessible::Window);

    // pyth3's button without its caption, then with it
    CourseForm *pyth3 = openWindow("pyth3");
    auto *next = control<QPushButton>(pyth3, "Command1");
    QVERIFY(next->text().isEmpty());
    QCOMPARE(faceOf(next)->text(QAccessible::Name), QString("Animation suivante"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(faceOf(next)->text(QAccessible::Name), next->text());

    // the table of contents' picture
    CourseForm *contents = openWindow("sommaire");
    QVERIFY(contents);
    QAccessibleInterface *picture = faceOf(control(contents, "Image1"));
    QCOMPARE(picture->text(QAccessible::Name), QString("Une salle de classe"));
    QVERIFY(picture->text(QAccessible::Description).contains("tableau"));

    // the figure's message box is an alert that says its message
    CourseForm *ex31 = openWindow("ex31");
    FigureMessageBox box(control(ex31, "GP0Ctl1"), "OK,en haut,à droite", "TEST", " Compléter ou corriger");
    QCOMPARE(faceOf(&box)->role(), QAccessible::AlertMessage);
    QCOMPARE(faceOf(&box)->text(QAccessible::Description), QString("Compléter ou corriger"));

    // ex31's editable "AB" is not a blank; the line's blanks count only blanks
    QCOMPARE(faceOf(control(ex31, "Text1(21)"))->text(QAccessible::Name), QString("AB, texte modifiable"));
    QVERIFY2(faceOf(control(ex31, "Text1(12)"))->text(QAccessible::Name).endsWith("case 1 sur 4"),
             qPrintable(faceOf(control(ex31, "Text1(12)"))->text(QAccessible::Name)));
    CourseForm *ex33 = openWindow("ex33");
    QCOMPARE(faceOf(control(ex33, "Text3(6)"))->text(QAccessible::Name), QString("=, texte modifiable"));
}

// The menu key opens the figure's first menu with its first entry chosen, as F10 does.
void ScreenReaderTest::menuKeyOpensTheFigureMenu()
{
    for (const Qt::Key key : {Qt::Key_Menu, Qt::Key_F10}) {
        CourseForm *window = openWindow("ex11");
        QWidget *figure = control(window, "GP0Ctl1");
        figure->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(figure->hasFocus());
        QTest::keyClick(figure, key);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu->activeAction());
        QVERIFY(menu->activeAction()->isEnabled());
        QCOMPARE(menu->activeAction(), [&] {
            for (QAction *a : menu->actions())
                if (a->isEnabled() && a->isVisible() && !a->isSeparator())
                    return a;
            return static_cast<QAction *>(nullptr);
        }());
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        window->close();
        letClosedWindowsGo();
    }
}

void ScreenReaderTest::f10OpensTheMenuOnItsFirstEntry_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("child"); // "" for the window itself
    QTest::newRow("table of contents") << "sommaire" << "";
    QTest::newRow("space figure") << "ex33" << "GE0Ctl1";
}

// F10 opens a menu with its first entry chosen, in the table of contents as Alt does, and in the
// space figure.
void ScreenReaderTest::f10OpensTheMenuOnItsFirstEntry()
{
    QFETCH(QString, form);
    QFETCH(QString, child);
    CourseForm *window = openWindow(form);
    QVERIFY(window);
    QWidget *target = child.isEmpty() ? window : control(window, child);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QString chosen;
    const QAction *chosenAction = nullptr, *firstAction = nullptr; // compared, never followed
    bool seen = false, enabled = false;
    int looks = 0;
    // a menu may run its own loop: it is looked at, then closed, from within (closed also when it
    // never chooses an entry, so that the test fails rather than waits)
    const std::function<void()> look = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->activeAction()) {
            if (++looks < 100)
                QTimer::singleShot(20, window, look);
            else
                while (QWidget *open = QApplication::activePopupWidget())
                    open->close();
            return;
        }
        seen = true;
        chosen = menu->activeAction()->text();
        enabled = menu->activeAction()->isEnabled();
        chosenAction = menu->activeAction();
        firstAction = menu->actions().first();
        menu->close(); // before any check: a check that fails must not leave the menu's loop running
    };
    QTimer::singleShot(20, window, look);
    QTest::keyClick(target, Qt::Key_F10);
    QTRY_VERIFY(seen);
    QVERIFY(!chosen.isEmpty());
    QVERIFY(enabled);
    QCOMPARE(chosenAction, firstAction);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// pyth3: each press plays an animation; its frames tell nothing, and when it ends the button
// (which has the focus) says in one sentence what moved and what stays equal, and the figure's
// objects that changed tell it once. The hatched triangle is named by points the figure draws.
void ScreenReaderTest::proofStepsAreToldInSentences()
{
    pyth3::setFramePause(0);
    auto *window = dynamic_cast<pyth3 *>(openWindow("pyth3"));
    QVERIFY(window);
    auto *figure = qobject_cast<GP0Ctl *>(window->GP0Ctl2);
    QVERIFY(figure);
    int toldDuringFrames = 0;
    qsizetype atStart = 0;
    pyth3::setFrameObserver([&](const QString &, double) {
        toldDuringFrames += int(heard().size() - atStart);
        atStart = heard().size();
    });
    // at each step's end: the moving triangle at its place of rest, and the one it became
    const QStringList hatched[4] = {{"triangle hachuré CDA", "triangle hachuré CFH"},
                                    {"triangle hachuré BCD", "triangle hachuré CDA"},
                                    {"triangle hachuré BCD", "triangle hachuré CAF"},
                                    {"triangle hachuré CAF", "triangle hachuré CFH"}};
    QStringList sentences;
    for (int step = 0; step < 4; ++step) {
        heard().clear();
        atStart = 0;
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(toldDuringFrames, 0);
        const QString sentence = faceOf(window->Command1)->text(QAccessible::Description);
        QVERIFY2(sentence.contains("hachuré") && sentence.contains("aire"), qPrintable(sentence));
        QVERIFY(!sentences.contains(sentence));
        sentences << sentence;
        QStringList triangles = objectNames(figure).filter("hachuré");
        QVERIFY2(triangles == hatched[step], qPrintable(QString::number(step) + ": " + triangles.join(" | ")));
        QVERIFY(objectNames(figure).filter("T10").isEmpty());
    }
    pyth3::setFrameObserver({});
    pyth3::setFramePause(30);
}

#ifdef PYTHA_HAVE_PUPIL
void ScreenReaderTest::resultIsHeardWithTheMessage_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("news"); // heard with the last "Très bien"
    QTest::newRow("ex21") << "ex21"
                          << "Donc BC² = BA² + AC² et, d'après la réciproque du théorème de Pythagore, le triangle ABC "
                             "est rectangle en A. Nouveaux boutons : %1.";
    QTest::newRow("ex31") << "ex31"
                          << "Donc AC² = AB² + BC² et, d'après la réciproque du théorème de Pythagore, le triangle ABC "
                             "est rectangle en B. Nouveaux boutons : %1.";
    QTest::newRow("ex32") << "ex32"
                          << "Donc KM² <> KL² + LM² et, d'après le théorème de Pythagore, le triangle KLM n' est pas "
                             "rectangle. Nouveaux boutons : %1.";
}

// The step that ends with "Très bien" shows its conclusion and new buttons: a screen reader hears
// them with the message, without a key press (the box's accessible description); the box shows
// the message alone.
void ScreenReaderTest::resultIsHeardWithTheMessage()
{
    QFETCH(QString, form);
    QFETCH(QString, news);
    QStringList told;
    FigureControl::setMessageHook([&](FigureControl *figure, const QString &, const QString &, const QString &text) {
        told << text.trimmed() + QStringLiteral(" | ") + figure->messageNews();
    });
    CourseForm *window = openWindow(form);
    QVERIFY(window);
    window = form.startsWith("ex2") ? pupil::playConverseExercise(window) : pupil::playRightAngleExercise(window);
    QVERIFY(window);
    QVERIFY2(!told.isEmpty(), "no message");
    // the new buttons in reading order
    QStringList shown;
    QList<QPushButton *> buttons;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->isVisible() && QStringList{"SUITE", "REFAIRE", "UN AUTRE"}.contains(b->text().simplified()))
            buttons << b;
    std::sort(buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    for (QPushButton *b : buttons)
        if (form != "ex21" || b->text() != "REFAIRE") // shown from the start in ex21
            shown << b->text().simplified();
    QCOMPARE(told.last(), QStringLiteral("Très bien | ") + news.arg(shown.join(", ")));
}

// pyth1: each new row of the table (after the three tests, then the fourth figure's seven) is
// heard once when it is written (the focus stays on the
// figure, where the arrows move the points); the button without a caption still has a name.
void ScreenReaderTest::pyth1RowsAreHeard()
{
    auto *window = dynamic_cast<pyth1 *>(openWindow("pyth1"));
    QVERIFY(window);
    window = dynamic_cast<pyth1 *>(pupil::playPyth1(window));
    QVERIFY(window);
    QTest::qWait(20); // what is told once the focus has settled
    QStringList rows;
    for (const QString &event : heard())
        if (const QRegularExpressionMatch m = QRegularExpression(": Ligne (\\d+) du tableau : BC = [0-9,]+ ; BA = ").match(event);
            m.hasMatch())
            rows << m.captured(1);
    QCOMPARE(rows, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QVERIFY(!faceOf(window->Command1)->text(QAccessible::Name).isEmpty());
}
#endif

namespace {
// What a screen reader is told of each change of the focus (Qt sends its Focus event from there;
// offscreen it drops the event itself), as "<window title>: <accessible name>".
QStringList &focusHeard()
{
    static QStringList events;
    return events;
}

void hearFocus(QWidget *, QWidget *now)
{
    if (QAccessibleInterface *face = now ? QAccessible::queryAccessibleInterface(now) : nullptr)
        focusHeard() << QStringLiteral("%1: %2").arg(now->window()->windowTitle(), face->text(QAccessible::Name));
}
} // namespace

// ex32's calculator left open, ex32 closed: the table of contents comes back, and its item opens
// ex31. The table of contents closes first; a window manager then hands the focus to the window
// left on the screen, as openbox does (here: each visible window is asked to take it when the
// table of contents hides). The calculator refuses it until ex31 is active, so ex31 is the first
// window heard; afterwards the calculator takes the focus again.
void ScreenReaderTest::lessonIsHeardBeforeTheCalculatorLeftOpen()
{
    CourseForm *ex32 = openWindow("ex32");
    QVERIFY(ex32);
    auto *button = control<QPushButton>(ex32, "Command5");
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QString("MINICALCULATRICE"));
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<minical> calculator = minical::openCalculator();
    QVERIFY(calculator);
    QTRY_VERIFY(calculator->isActiveWindow());
    ex32->close();
    letClosedWindowsGo();
    QPointer<sommaire> toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    QVERIFY(toc);
    toc->activateWindow();
    QTRY_VERIFY(toc->isActiveWindow());
    QVERIFY(calculator && calculator->isVisible()); // nothing of the course closes it

    struct WindowManager : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w != watched && w->isVisible() && w->windowHandle())
                        w->windowHandle()->requestActivate();
            return false;
        }
    } windowManager;
    toc->installEventFilter(&windowManager);
    // Qt itself says that the calculator refused
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("requestActivate\\(\\) called for .*WindowDoesNotAcceptFocus"));

    focusHeard().clear();
    const QMetaObject::Connection listening = connect(qApp, &QApplication::focusChanged, &hearFocus);
    auto listenNoMore = qScopeGuard([listening] { disconnect(listening); });
    QAction *item = toc->findChild<QAction *>(QStringLiteral("exercice31"));
    QVERIFY(item);
    item->trigger();
    CourseForm *ex31 = openedForm("ex31");
    QVERIFY(ex31);
    QTRY_VERIFY(ex31->isActiveWindow());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY2(!focusHeard().isEmpty(), "nothing was heard");
    QVERIFY2(focusHeard().first().startsWith(ex31->windowTitle() + ": "), qPrintable(focusHeard().join('\n')));
    QVERIFY2(focusHeard().filter(QStringLiteral("MINICALCULATRICE: ")).isEmpty(), qPrintable(focusHeard().join('\n')));
    QVERIFY(calculator && calculator->isVisible());

    // the change over, the calculator takes the focus again when the pupil goes to it
    QVERIFY(!(calculator->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus));
    focusHeard().clear();
    calculator->activateWindow();
    QTRY_VERIFY(calculator->isActiveWindow());
    QTRY_COMPARE(focusHeard().value(0), QString("MINICALCULATRICE: Nombre"));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
