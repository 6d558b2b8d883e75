// SPDX-License-Identifier: GPL-3.0-or-later
// The whole course as a pupil meets it, in one run of the program: from the table of contents,
// through its menu only, every item opened in turn and played to its last step (each construction
// exercise once more with other numbers after "UN AUTRE"), back to the table of contents each time
// by "SUITE" or the close box, which then checks the items finished so far; the jumps between forms ("SUITE" of rpyt1,
// the fifth press of pyth3, "REFAIRE" of ex13, "UN AUTRE" of ex34) with the table of contents left
// open behind; a second lesson opened from it; the calculator outliving the exercises; the end of
// the program with its last window. After every step the set of open windows is checked, and every
// message the figures show is compared with the lesson's own text.
#include "app_setup.h"
#include "calculator/minical.h"
#include "course_form.h"
#include "course_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "pupil_exercises.h"
#include "pupil_lessons.h"
#include "pupil_others.h"
#include "sommaire.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Message {
    QString window; // the form whose figure showed it
    QString spec;
    QString title;
    QString text;
};

QList<Message> &messages()
{
    static QList<Message> seen;
    return seen;
}

QStringList textsShownBy(const QString &window)
{
    QStringList out;
    for (const Message &m : messages())
        if (m.window == window)
            out << m.text;
    return out;
}

void letClosedWindowsGo()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The windows the pupil can see: visible top-level windows, menus and tool tips aside.
QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        names << w->objectName();
    }
    names.sort();
    return names;
}

// Every window of a form still alive, shown or not (a closed form must be destroyed).
int livingWindows(const QString &form)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<CourseForm *>(w); c && c->formName() == form)
            ++n;
    return n;
}

// Every window of the course still alive, shown or hidden.
QStringList livingCourseWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<CourseForm *>(w))
            names << c->formName();
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// The pupil opens the drop-down menu of the table of contents and clicks the item.
void chooseFromTheMenu(const QString &item)
{
    auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    QVERIFY2(toc, "the table of contents is not open");
    QVERIFY(toc->isVisible());
    if (!toc->isActiveWindow()) {
        toc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(toc));
    }
    QAction *action = toc->findChild<QAction *>(item);
    QVERIFY2(action, qPrintable(item));
    QVERIFY2(action->isEnabled(), qPrintable(item + " is disabled"));
    QMenu *drop = nullptr;
    for (QMenu *menu : toc->menuBar()->findChildren<QMenu *>())
        if (menu->actions().contains(action))
            drop = menu;
    if (!drop) { // "A propos", a command on the bar itself
        QTest::mouseClick(toc->menuBar(), Qt::LeftButton, {}, toc->menuBar()->actionGeometry(action).center());
        return;
    }
    QTest::mouseClick(toc->menuBar(), Qt::LeftButton, {}, toc->menuBar()->actionGeometry(drop->menuAction()).center());
    // a click that only took the menu bar out of its previous state: the keyboard's way in
    if (!QTest::qWaitFor([drop] { return drop->isVisible(); }, 500))
        toc->menuBar()->setActiveAction(drop->menuAction());
    QTRY_VERIFY(drop->isVisible());
    QTest::mouseClick(drop, Qt::LeftButton, {}, drop->actionGeometry(action).center());
}

// The visible button captioned `caption` in a window.
QPushButton *visibleButton(QWidget *window, const QString &caption)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->isVisible() && b->text() == caption)
            return b;
    return nullptr;
}

using Player = std::function<CourseForm *(CourseForm *)>;

struct Item {
    const char *item;          // the menu item's control name
    const char *form;
    const char *caption;
    Player play;
    QStringList messages;      // what the figures say, in order, as the lesson's text has it
    const char *next;          // the form the last step leads to, besides the table of contents
    bool another = false;      // played again after "UN AUTRE", with the same messages
};

const QString kExerciseSpec = QStringLiteral("OK,en haut,à droite");

const QList<Item> &items()
{
    static const QList<Item> list = {
        {"introduction", "pyth1", "PYTHAGORE 1", pupil::playPyth1,
         {" Très bien", " Il faut construire un point B", " Très bien", " Il faut construire un point A", " Très bien"},
         nullptr},
        {"démonstration", "pyth3", "PYTHAGORE 2", pupil::playPyth3, {}, "pyth2"},
        {"énoncé", "pyth2", "PYTHAGORE 2", pupil::playPyth2, {}, nullptr},
        {"exercice1", "ex11", "Exercice 1-1", pupil::playTheoremExercise, {"Très bien", "Très bien", "Très bien "}, nullptr, true},
        {"exercice2", "ex12", "Exercice 1-2", pupil::playTheoremExercise,
         {"Très bien", "Très bien", "Résultat exact "}, nullptr, true},
        {"exercice3", "ex13", "Exercice 1-3", pupil::playTheoremExercise,
         {"Très bien", "Très bien", "Résultat exact "}, nullptr, true},
        {"introduction2", "rpyt1", "RECIPROQUE 1", pupil::playRpyt1, {}, "rpyth2"},
        {"énoncé2", "rpyth2", "RECIPROQUE 2", pupil::playRpyth2, {}, nullptr},
        {"exercice21", "ex21", "Exercice 2-1", pupil::playConverseExercise, {"Très bien", "Très bien"}, nullptr, true},
        {"exercice22", "ex22", "Exercice 2-2", pupil::playConverseExercise, {"Très bien", "Très bien"}, nullptr, true},
        {"exercice23", "ex23", "Exercice 2-3", pupil::playConverseExercise, {"Très bien", "Très bien"}, nullptr, true},
        {"exercice31", "ex31", "Exercice 3-1", pupil::playRightAngleExercise, {"Très bien"}, nullptr},
        {"exercice32", "ex32", "Exercice 3-2", pupil::playRightAngleExercise, {"Très bien"}, nullptr},
        {"exercice33", "ex33", "Exercice 3-3", pupil::playEx33, {"Très bien", "Très bien "}, nullptr},
        {"exercice34", "ex34", "ex3-4", pupil::playEx34, {}, nullptr},
    };
    return list;
}

bool isExercise(const QString &form) { return form.startsWith("ex"); }

// With PYTHA_WALK_PICTURES set to a folder, the walk also keeps pictures of what the pupil sees
// at a few moments (the README's pictures): the window drawn by the program itself, offscreen.
void keepPicture(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("PYTHA_WALK_PICTURES");
    if (folder.isEmpty() || !window)
        return;
    letClosedWindowsGo();
    const QString file = folder + "/" + name + ".png";
    if (!window->grab().save(file))
        qWarning("could not write %s", qPrintable(file));
}

// The moments kept: the table of contents, the statement lesson and the first exercise at
// their last step.
const QStringList kPictured{"pyth2", "ex11"};

// ... and the table of contents with a drop-down menu open, as the pupil sees it: the menu drawn
// over the window at its place.
void keepMenuPicture(const QString &menuName, const QString &name)
{
    const QString folder = qEnvironmentVariable("PYTHA_WALK_PICTURES");
    auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    if (folder.isEmpty() || !toc)
        return;
    QMenu *drop = toc->menuBar()->findChild<QMenu *>(menuName);
    if (!drop)
        return;
    const QRect item = toc->menuBar()->actionGeometry(drop->menuAction());
    drop->popup(toc->menuBar()->mapToGlobal(item.bottomLeft()));
    QCoreApplication::processEvents();
    QPixmap picture = toc->grab();
    QPainter painter(&picture);
    painter.drawPixmap(toc->mapFromGlobal(drop->mapToGlobal(QPoint(0, 0))), drop->grab());
    painter.end();
    const QRect menu(toc->mapFromGlobal(drop->mapToGlobal(QPoint(0, 0))), drop->size());
    picture = picture.copy(QRect(0, 0, menu.right() + 240, menu.bottom() + 120).intersected(picture.rect()));
    drop->hide();
    if (!picture.save(folder + "/" + name + ".png"))
        qWarning("could not write %s", qPrintable(name));
}

} // namespace

class CourseWalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startShowsOnlyTheTableOfContents();
    void aboutOpensBesideTheTableOfContents();
    void everyItemPlayedToItsLastStep_data();
    void everyItemPlayedToItsLastStep();
    void refaireOfEx13OpensEx11AndASecondLessonMayOpen();
    void calculatorOutlivesTheExercises();
    void programEndsWithItsLastWindow();

private:
    QPointer<minical> m_calculator;
};

void CourseWalkTest::initTestCase()
{
    // the program's own start: set-up, every form registered, the table of contents shown
    setUpApplication(*qApp);
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *figure, const QString &spec, const QString &title,
                                     const QString &text) {
        messages().append({figure->window()->objectName(), spec, title, text});
    });
    showTableOfContents();
    QWidget *toc = openedForm(kTableOfContents);
    QVERIFY(toc);
    QVERIFY(QTest::qWaitForWindowExposed(toc));
    keepPicture(toc, "sommaire");
}

void CourseWalkTest::startShowsOnlyTheTableOfContents()
{
    QCOMPARE(visibleWindows(), QStringList{"sommaire"});
    QWidget *toc = openedForm(kTableOfContents);
    QCOMPARE(toc->windowTitle(), QString("SOMMAIRE"));
    QVERIFY(toc->isMaximized());
    // every item of the menu leads to a form of the program
    for (const sommaire::MenuItem &item : sommaire::menuItems())
        QVERIFY2(isFormRegistered(item.form), item.form);
    QCOMPARE(sommaire::menuItems().size(), items().size());
}

void CourseWalkTest::aboutOpensBesideTheTableOfContents()
{
    chooseFromTheMenu("apropos");
    QTRY_VERIFY(openedForm("apytha"));
    QCOMPARE(visibleWindows(), (QStringList{"apytha", "sommaire"}));
    // a lesson chosen meanwhile: the table of contents closes, "A propos" stays
    chooseFromTheMenu("énoncé");
    letClosedWindowsGo();
    QCOMPARE(visibleWindows(), (QStringList{"apytha", "pyth2"}));
    QCOMPARE(livingWindows(kTableOfContents), 0);
    openedForm("pyth2")->close();
    openedForm("apytha")->close();
    letClosedWindowsGo();
    QCOMPARE(visibleWindows(), QStringList{"sommaire"});
    QCOMPARE(livingWindows("apytha"), 0);
    QCOMPARE(livingWindows("pyth2"), 0);
}

void CourseWalkTest::everyItemPlayedToItsLastStep_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < items().size(); ++i)
        QTest::newRow(items()[i].form) << i;
}

void CourseWalkTest::everyItemPlayedToItsLastStep()
{
    QFETCH(int, index);
    const Item &item = items()[index];
    const QString form = QString::fromUtf8(item.form);
    const QStringList before = visibleWindows();
    QCOMPARE(before, m_calculator ? (QStringList{"minical", "sommaire"}) : (QStringList{"sommaire"}));
    messages().clear();

    // the menu closes the table of contents and opens the form
    chooseFromTheMenu(QString::fromUtf8(item.item));
    letClosedWindowsGo();
    CourseForm *window = openedForm(form);
    QVERIFY2(window, item.form);
    QCOMPARE(livingWindows(kTableOfContents), 0);
    QCOMPARE(window->windowTitle(), QString::fromUtf8(item.caption));
    QVERIFY(window->isMaximized());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    CourseForm *last = item.play(window);
    if (QTest::currentTestFailed())
        return;
    if (kPictured.contains(form))
        keepPicture(last, (isExercise(form) ? "exercice-" : "lecon-") + form);
    QStringList said = item.messages;
    if (item.another) {
        // "UN AUTRE": the same window again, with other numbers, the table of contents behind
        QPointer<CourseForm> first = last;
        CourseForm *again = pupil::pressAnother(last);
        QVERIFY(again);
        letClosedWindowsGo();
        QVERIFY(!first);
        QCOMPARE(livingWindows(form), 1);
        QVERIFY(openedForm(kTableOfContents));
        QCOMPARE(again->windowTitle(), QString::fromUtf8(item.caption));
        last = item.play(again);
        if (QTest::currentTestFailed())
            return;
        said += item.messages;
        if (form == "ex12")
            keepPicture(last, "exercice-ex12-autre");
    }

    // the messages, exactly as the lesson's text has them, with their title and placement
    QCOMPARE(textsShownBy(form), said);
    QCOMPARE(messages().size(), said.size()); // no other window spoke
    for (const Message &m : messages()) {
        QCOMPARE(m.title, QString("TEST"));
        QCOMPARE(m.spec, form == "pyth1" ? QString("OK,en haut") : kExerciseSpec);
    }

    if (isExercise(form) && form != "ex34" && !m_calculator) {
        m_calculator = minical::openCalculator();
        QVERIFY(m_calculator);
    }
    const QStringList calculator = m_calculator ? QStringList{"minical"} : QStringList{};

    if (item.next) {
        // the jumps: the next form opens, the table of contents behind it
        if (last) {
            QPushButton *suite = visibleButton(last, "SUITE");
            QVERIFY(suite);
            QTest::mouseClick(suite, Qt::LeftButton);
            letClosedWindowsGo();
        }
        QCOMPARE(livingWindows(form), 0);
        QWidget *next = openedForm(QString::fromUtf8(item.next));
        QVERIFY(next);
        QCOMPARE(visibleWindows(), sorted(calculator + QStringList{item.next, "sommaire"}));
        QTRY_VERIFY(next->isActiveWindow()); // in front of the table of contents
        next->close(); // the close box
        letClosedWindowsGo();
    } else {
        QVERIFY(last);
        if (form == "ex34") // "UN AUTRE" kept the table of contents open behind the exercise
            QVERIFY(openedForm(kTableOfContents));
        QPushButton *suite = visibleButton(last, "SUITE");
        QVERIFY2(suite, "no SUITE at the last step");
        QTest::mouseClick(suite, Qt::LeftButton);
        letClosedWindowsGo();
    }
    // back at the table of contents, nothing left behind
    QCOMPARE(livingWindows(form), 0);
    QCOMPARE(visibleWindows(), sorted(calculator + QStringList{"sommaire"}));
    QCOMPARE(livingCourseWindows(), QStringList{"sommaire"}); // no hidden window left alive either

    // the items finished so far carry a check mark, the others none, every caption as it was
    QStringList finished, checked;
    for (int i = 0; i <= index; ++i)
        finished << QString::fromUtf8(items()[i].item);
    QWidget *toc = openedForm(kTableOfContents);
    for (const sommaire::MenuItem &menuItem : sommaire::menuItems()) {
        QAction *action = toc->findChild<QAction *>(QString::fromUtf8(menuItem.name));
        QVERIFY(action);
        QCOMPARE(action->text(), QString::fromUtf8(menuItem.caption));
        if (action->isChecked())
            checked << QString::fromUtf8(menuItem.name);
    }
    QCOMPARE(checked, finished);
    if (form == "ex23")
        keepMenuPicture("réciproque", "sommaire-progres");
}

// "REFAIRE" of ex13 opens ex11, the table of contents stays open behind it, and the pupil may
// open a second lesson from it; closing each brings the table of contents back.
void CourseWalkTest::refaireOfEx13OpensEx11AndASecondLessonMayOpen()
{
    chooseFromTheMenu("exercice3");
    letClosedWindowsGo();
    CourseForm *ex13 = pupil::playTheoremExercise(openedForm("ex13"));
    QVERIFY(ex13);
    if (QTest::currentTestFailed())
        return;
    QPushButton *refaire = visibleButton(ex13, "REFAIRE");
    QVERIFY(refaire);
    QTest::mouseClick(refaire, Qt::LeftButton);
    letClosedWindowsGo();
    QCOMPARE(livingWindows("ex13"), 0);
    CourseForm *ex11 = openedForm("ex11");
    QVERIFY(ex11);
    QCOMPARE(ex11->windowTitle(), QString("Exercice 1-1"));
    // a fresh ex11 at its first stage
    QVERIFY(!visibleButton(ex11, "SUITE"));
    QVERIFY(visibleButton(ex11, "CONSTRUIRE ET TESTER "));
    QCOMPARE(visibleWindows(), (QStringList{"ex11", "minical", "sommaire"}));

    // a second lesson from the table of contents behind
    chooseFromTheMenu("énoncé2");
    letClosedWindowsGo();
    QCOMPARE(visibleWindows(), (QStringList{"ex11", "minical", "rpyth2"}));
    openedForm("rpyth2")->close();
    letClosedWindowsGo();
    QCOMPARE(visibleWindows(), (QStringList{"ex11", "minical", "sommaire"}));
    openedForm("ex11")->close();
    letClosedWindowsGo();
    QCOMPARE(visibleWindows(), (QStringList{"minical", "sommaire"}));
    QCOMPARE(livingWindows("ex11"), 0);
}

void CourseWalkTest::calculatorOutlivesTheExercises()
{
    // one calculator since the first exercise opened it, still open after all of them
    QVERIFY(m_calculator);
    QCOMPARE(minical::openCalculator(), m_calculator.data());
    QVERIFY(m_calculator->isVisible());
    QCOMPARE(m_calculator->windowTitle(), QString("MINICALCULATRICE"));
}

// Run as the program runs, in its event loop: closing the table of contents while the calculator
// is open does not end it; closing the calculator, its last window, does.
void CourseWalkTest::programEndsWithItsLastWindow()
{
    QStringList leftAfterTheTable;
    bool calculatorClosed = false;
    QTimer::singleShot(0, qApp, [] { openedForm(kTableOfContents)->close(); }); // its close box
    QTimer::singleShot(200, qApp, [&] {
        leftAfterTheTable = visibleWindows();
        calculatorClosed = true;
        m_calculator->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    const int code = QApplication::exec();
    QCOMPARE(leftAfterTheTable, QStringList{"minical"});
    QVERIFY(calculatorClosed);
    QCOMPARE(code, 0); // ended by its last window, not by the watchdog
    letClosedWindowsGo();
    QVERIFY(visibleWindows().isEmpty());
}

QTEST_MAIN(CourseWalkTest)
#include "course_walk_test.moc"
