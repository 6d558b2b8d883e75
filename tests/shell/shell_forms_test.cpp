// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the shell as a pupil meets them: the table of contents and its menu, the About
// window, and the frame of the lesson windows (opening, closing, SUITE, REFAIRE, layout, values).
#include "app_setup.h"
#include "apytha.h"
#include "form_registry.h"
#include "frame_layout.h"
#include "available_area.h"
#include "lesson_form.h"
#include "sommaire.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTimer>

#include <memory>

namespace {
// Drives the shell's windows through the form registry: a test registers small lessons, opens,
// closes or replaces windows by name, and checks which windows exist, how they are laid out and in
// what order their hooks ran. That order is read from this shared log, to which TestLesson adds a
// line at each load, activation and unload. Closed windows are destroyed only once pending events
// are handled, so tests call settle() before they check for that. init() empties the registry, the
// form values and the log before each test, because all three outlive a window.
QStringList &events()
{
    static QStringList log;
    return log;
}

// What a lesson keeps between its windows, as the lesson forms declare it.
struct TestValues {
    // onLoad leaves this and the message alone, so tests can see them survive a closed window.
    int step = 0;
    // Raised by each onLoad, so it counts how many windows of the form were loaded since the
    // values were last cleared.
    int openings = 0;
    QString message;
};

// A small lesson with a figure, a text box and the frame's hooks, logging what happens.
class TestLesson : public LessonForm {
public:
    // Places are design places in twips. The figure is handed over by addFigure, which puts it
    // under the layout computed from k, while the text box goes through place() and keeps its
    // design place. figureTop lets a test give the figure a top other than 0.
    TestLesson(const QString &name, float k, bool movable, int figureTop = 0)
        : LessonForm(name, "LEÇON " + name, k, movable)
    {
        figure = new QWidget;
        figure->setObjectName("GP0Ctl1");
        addFigure(figure, TwipsRect{5640, figureTop, 3732, 2532});
        text = new QLineEdit;
        text->setObjectName("Text1");
        place(text, TwipsRect{120, 360, 3372, 372});
    }

    QWidget *figure;
    QLineEdit *text;
    // Starts as true, so finding false proves both that onLoad ran and that the window was still
    // hidden then.
    bool visibleAtLoad = true;

protected:
    // Sets the text box afresh each time but only adds to the stored values, which lets a test
    // tell what a reopened lesson resets from what it keeps. The log line also records whether the
    // table of contents was open at that moment.
    void onLoad() override
    {
        visibleAtLoad = isVisible();
        text->setText("?");
        values<TestValues>().openings += 1;
        events() << "load " + formName() + (openedForm(kTableOfContents) ? " with sommaire" : "");
    }
    void onActivate() override { events() << "activate " + formName(); }
    // The suffix shows whether the table of contents was there already while the lesson was
    // closing, or came only afterwards.
    void onUnload() override
    {
        events() << "unload " + formName() + (openedForm(kTableOfContents) ? " with sommaire" : "");
    }
};

// The arguments are captured by value, as the factory runs later, when the form is opened, and may
// run again for each new window.
void registerTestLesson(const QString &name, float k = 0.5f, bool movable = true, int figureTop = 0)
{
    registerForm(name, [=] { return new TestLesson(name, k, movable, figureTop); });
}

// TestLesson has no Q_OBJECT of its own, so qobject_cast could not single it out. Null when the
// form is not open or is of another class.
TestLesson *lesson(const QString &name)
{
    return dynamic_cast<TestLesson *>(openedForm(name));
}

// Null while the table of contents is closed, which tests use as the check that it is gone.
sommaire *tableOfContents()
{
    return qobject_cast<sommaire *>(openedForm(kTableOfContents));
}

// Searches the menu bar and everything below it by object name, so it finds entries inside the
// menus as well as the command on the bar. Null when the table of contents is closed or has no
// such entry.
QAction *menuAction(const QString &name)
{
    sommaire *toc = tableOfContents();
    return toc ? toc->menuBar()->findChild<QAction *>(name) : nullptr;
}

// Lets closed windows be destroyed.
void settle()
{
    // processEvents() alone leaves deferred deletions waiting when no event loop is running, so
    // they are sent by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // A second round for objects whose deletion was asked for while the events above were handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts windows by object name, which a form shares with its registered name; a result above 1
// means the same form was opened twice.
int visibleWindowsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            ++count;
    return count;
}
}

// Each test starts from init(): only the shell's own forms are registered, and a test adds the
// lessons it needs, normally before it shows the table of contents.
class ShellFormsTest : public QObject {
    Q_OBJECT
private slots:
    // Done once, before any window is built: the style and the font substitutions checked below
    // belong to the whole application.
    void initTestCase() { setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance())); }

    void init()
    {
        resetFormRegistry();
        settle();
        clearAllFormValues();
        // Cleared after settle(), so that lines logged by windows going away do not end up in the
        // next test's log.
        events().clear();
        // Has to follow resetFormRegistry(), which would take these forms away again.
        registerShellForms();
    }

    // A display name set on the application would be appended by the window system to every
    // caption ("SOMMAIRE — ..."): the captions must stay exactly as the forms set them.
    void captionsCarryNoApplicationName()
    {
        // Qt returns the application name when no display name was set, so equal names mean that
        // none was.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void cleanupTestCase() { resetFormRegistry(); }

    // The program's style reads a standard icon when it is first drawn: it must draw the same
    // pixels as the platform's style does, in either direction.
    void standardIconsAreThePlatformStyles_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("menu bar arrow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("menu bar arrow, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning) << false;
        QTest::newRow("message box question") << int(QStyle::SP_MessageBoxQuestion) << false;
    }

    // Builds a second, plain instance of the style that the program's style wraps and compares the
    // icons of both, pixel by pixel.
    void standardIconsAreThePlatformStyles()
    {
        QFETCH(int, icon);
        QFETCH(bool, rightToLeft);
        const auto pixmap = QStyle::StandardPixmap(icon);
        QStyleOption option;
        // The arrow is drawn mirrored for right-to-left, so a style that ignored the option would
        // fail in one of the two rows.
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        // The program's style has to be a proxy: its base style gives the name from which the
        // reference is created.
        const auto *course = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(course);
        std::unique_ptr<QStyle> platform(QStyleFactory::create(course->baseStyle()->name()));
        QVERIFY(platform);
        const QIcon expected = platform->standardIcon(pixmap, &option);
        const QIcon deferred = QApplication::style()->standardIcon(pixmap, &option);
        QVERIFY(!expected.isNull());
        QVERIFY(!deferred.isNull());
        for (const int side : {16, 32}) {
            const QImage want = expected.pixmap(side).toImage();
            // Two null images are equal, so without this check the comparison could pass with
            // nothing drawn.
            QVERIFY(!want.isNull());
            QCOMPARE(deferred.pixmap(side).toImage(), want);
            QCOMPARE(deferred.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
        }
    }


    void msSansSerifIsSubstituted()
    {
        // QFontInfo tells which font is really used; QFont itself would just repeat the name that
        // was asked for.
        const QString family = QFontInfo(QFont("MS Sans Serif", 8)).family();
        QCOMPARE(family, QString(kSansSerifSubstitutes[0]));
        QCOMPARE(QFontInfo(LessonForm::lessonFont()).family(), QString(kSansSerifSubstitutes[0]));
        QCOMPARE(LessonForm::lessonFont().pointSizeF(), 9.6);
    }

    void tableOfContentsWindow()
    {
        showTableOfContents();
        sommaire *toc = tableOfContents();
        QVERIFY(toc);
        QCOMPARE(toc->windowTitle(), QString("SOMMAIRE"));
        QVERIFY(toc->isMaximized());
        // The picture is stretched to the whole screen, whatever the picture's own size.
        QCOMPARE(toc->image()->objectName(), QString("Image1"));
        QVERIFY(toc->image()->hasScaledContents());
        QCOMPARE(toc->image()->size(), screenPixels());
        QCOMPARE(toc->image()->pos(), QPoint(0, 0));
        QCOMPARE(toc->image()->parentWidget()->palette().color(QPalette::Window), QColor(Qt::black));
        // Without it a child widget does not paint its background, and the black set in the
        // palette would not appear.
        QVERIFY(toc->image()->parentWidget()->autoFillBackground());
        // Restored state: as large as the screen, centred.
        // (the screen's free area less the window's frame, no longer the whole screen)
        QCOMPARE(toc->normalGeometry().size(), largestClientSize(toc));
    }

    void menuBarEntries()
    {
        showTableOfContents();
        const QList<QAction *> top = tableOfContents()->menuBar()->actions();
        QStringList captions;
        for (QAction *a : top)
            captions << a->text();
        // The parentheses keep the commas of the list from being taken for further arguments of
        // the macro.
        QCOMPARE(captions, (QStringList{"Théorème de Pythagore", "Réciproque", "Autres exercices", "A propos"}));
        QCOMPARE(top[0]->menu()->objectName(), QString("théorème"));
        QCOMPARE(top[1]->menu()->objectName(), QString("réciproque"));
        QCOMPARE(top[2]->menu()->objectName(), QString("autres"));
        // "A propos" is a command on the bar itself.
        QVERIFY(!top[3]->menu());
        QCOMPARE(top[3]->objectName(), QString("apropos"));
    }

    // Each row gives a menu's index on the bar, the object names by which menuAction() finds its
    // entries, and the captions a pupil reads. Captions are compared character by character,
    // blanks included.
    void menuItems_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        // The names carry a suffix in the next menus, as in "énoncé2": menuAction() searches all
        // menus at once, so a name shared by two of them would be ambiguous.
        QTest::newRow("théorème") << 0
                                  << QStringList{"introduction", "démonstration", "énoncé", "exercice1", "exercice2",
                                                 "exercice3"}
                                  << QStringList{"Introduction", "Démonstration", "Enoncé", "Exercice 1", "Exercice 2",
                                                 "Exercice 3"};
        QTest::newRow("réciproque") << 1
                                    << QStringList{"introduction2", "énoncé2", "exercice21", "exercice22", "exercice23"}
                                    << QStringList{"Intoduction", "Enoncé", "Exercice 1", "Exercice 2", "Exercice 3"};
        QTest::newRow("autres") << 2 << QStringList{"exercice31", "exercice32", "exercice33", "exercice34"}
                                << QStringList{"Exercice 1", "Exercice 2", "Exercice3 ", "Exercice 4"};
    }

    void menuItems()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        showTableOfContents();
        const QList<QAction *> items = tableOfContents()->menuBar()->actions().at(entry)->menu()->actions();
        QStringList gotNames, gotCaptions;
        for (QAction *a : items) {
            gotNames << a->objectName();
            gotCaptions << a->text();
            QVERIFY(a->shortcut().isEmpty());
            // An ampersand would be taken for a mnemonic mark and underline a letter instead of
            // being shown.
            QVERIFY(!a->text().contains('&'));
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotCaptions, captions);
    }

    void itemsOfMissingFormsAreDisabled()
    {
        // Both lessons are registered before the table of contents is shown, so that it finds them
        // when it is built; all its other items lead to forms nobody registered.
        registerTestLesson("pyth1");
        registerTestLesson("ex34");
        showTableOfContents();
        for (const sommaire::MenuItem &item : sommaire::menuItems()) {
            QAction *a = menuAction(QString::fromUtf8(item.name));
            QVERIFY(a);
            const bool expected = QString(item.form) == "pyth1" || QString(item.form) == "ex34";
            QCOMPARE(a->isEnabled(), expected);
        }
        // Its form comes with registerShellForms(), so it works without any lesson.
        QVERIFY(menuAction("apropos")->isEnabled());
    }

    void itemClosesTableOfContentsThenOpensItsForm_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form");
        // The rows come from the program's own list, so an item added there is tested without a
        // change here.
        for (const sommaire::MenuItem &item : sommaire::menuItems())
            QTest::newRow(item.name) << QString::fromUtf8(item.name) << QString::fromUtf8(item.form);
    }

    void itemClosesTableOfContentsThenOpensItsForm()
    {
        QFETCH(QString, item);
        QFETCH(QString, form);
        registerTestLesson(form);
        showTableOfContents();
        // A QPointer turns null when its object is destroyed, which the last check of this test
        // relies on.
        QPointer<sommaire> toc = tableOfContents();
        // Runs the connected code before it returns, so the checks that follow see its result
        // without waiting.
        menuAction(item)->trigger();
        // The table of contents is closed before the form's Load runs.
        QVERIFY(!openedForm(kTableOfContents));
        // The whole log is compared: one load, without the suffix " with sommaire", proves that
        // the table of contents was already closed when the form loaded.
        QCOMPARE(events(), QStringList{"load " + form});
        TestLesson *opened = lesson(form);
        QVERIFY(opened);
        QVERIFY(!opened->visibleAtLoad);
        QVERIFY(opened->isVisible());
        QVERIFY(opened->isMaximized());
        QVERIFY(!opened->isModal());
        settle();
        // Closed and destroyed are two steps: the form left the registry at once, but its window
        // goes only with the deferred deletions.
        QVERIFY(toc.isNull()); // its window and menu are destroyed
    }

    void oneAboutWindowBroughtToFront()
    {
        showTableOfContents();
        menuAction("apropos")->trigger();
        apytha *first = qobject_cast<apytha *>(openedForm("apytha"));
        QVERIFY(first && first->isVisible());
        QVERIFY(tableOfContents() && tableOfContents()->isVisible());
        // Sent behind the others, so the second command has to find the existing window again
        // rather than build one.
        first->lower();
        menuAction("apropos")->trigger();
        QCOMPARE(openedForm("apytha"), first);
        QCOMPARE(visibleWindowsNamed("apytha"), 1);
        QVERIFY(!first->isMaximized());
    }

    void aboutOutlivesTableOfContents()
    {
        registerTestLesson("pyth2");
        showTableOfContents();
        menuAction("apropos")->trigger();
        // Watched through a QPointer, so a window destroyed along with the table of contents would
        // show as null and not as a dangling pointer.
        QPointer<CourseForm> about = openedForm("apytha");
        menuAction("énoncé")->trigger();
        settle();
        QVERIFY(about && about->isVisible());
        QVERIFY(lesson("pyth2"));
        // Closing the lesson brings the table of contents back; closing it leaves the About window.
        lesson("pyth2")->close();
        settle();
        QVERIFY(tableOfContents());
        // With the lesson gone too, the About window is the only one left and must stay open by
        // itself.
        tableOfContents()->close();
        settle();
        QVERIFY(about && about->isVisible());
        QVERIFY(!openedForm(kTableOfContents));
    }

    void aboutWindow()
    {
        apytha *about = qobject_cast<apytha *>(openForm("apytha"));
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("A propos"));
        // A twip is 1/1440 inch: at 96 dpi 15 twips make a pixel, so 4932 twips are 328.8 pixels.
        // The test uses the program's own conversion to get the same rounding.
        const QSize client = twipsToPixels(TwipsSize{4932, 2196}, screenDpi());
        QCOMPARE(about->size(), client);
        // Equal minimum and maximum sizes are what keeps the window from being resized.
        QCOMPARE(about->minimumSize(), client);
        QCOMPARE(about->maximumSize(), client);
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);

        QPlainTextEdit *text1 = about->text1();
        QCOMPARE(text1->objectName(), QString("Text1"));
        QCOMPARE(text1->geometry(), twipsToPixels(TwipsRect{240, 120, 4572, 1932}, screenDpi()));
        QVERIFY(text1->geometry().right() < about->width());
        QVERIFY(text1->isReadOnly());
        QCOMPARE(text1->frameShape(), QFrame::NoFrame);
        QVERIFY(text1->textInteractionFlags() & Qt::TextSelectableByMouse);

        const QStringList lines = apytha::text().split("\r\n");
        QCOMPARE(lines.size(), 10); // nine lines, each ended by a line break
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], QString(" "));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QString("Ce programme utilise des composants de géométrie dynamique"));
        QCOMPARE(lines[3], QString("Critiques et propositions bienvenues"));
        QCOMPARE(lines[4], QString("Informations et développements sur"));
        // An address under a domain reserved for examples, which nobody can own.
        QCOMPARE(lines[5], QString("https://pythagore.example.org"));
        // Exactly one blank at the end, which has to survive in the text.
        QVERIFY(lines[6].endsWith(' ') && !lines[6].endsWith("  "));
        QVERIFY(QRegularExpression("^\\d{5} \\S").match(lines[7]).hasMatch());
        QCOMPARE(lines[8], QString("02/01"));
        // Shown as lines, and the whole text fits the box without scrolling.
        QCOMPARE(text1->document()->blockCount(), 10);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(text1->document()->findBlockByNumber(i).text(), lines[i]);
        QCOMPARE(QFontInfo(text1->font()).family(), QString(kSansSerifSubstitutes[0]));
        // Row counts and cursor places depend on the final width, so the window has to be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Each line on one row: the third, the longest, is not broken.
        for (int i = 0; i < 9; ++i)
            QVERIFY2(text1->document()->findBlockByNumber(i).lineCount() == 1, qPrintable(lines[i]));
        // Block 8 is the ninth line, the last with any text; the empty block after it may fall
        // outside the box.
        QTextCursor end(text1->document()->findBlockByNumber(8));
        end.movePosition(QTextCursor::EndOfBlock);
        // The rectangle is in viewport coordinates, so a bottom edge within the viewport's height
        // means that the line shows in full.
        const QRect lastLine = text1->cursorRect(end);
        QVERIFY2(lastLine.bottom() < text1->viewport()->height(),
                 qPrintable(QString("%1 >= %2").arg(lastLine.bottom()).arg(text1->viewport()->height())));
    }

    // Opening an open form returns the same window, restored if it was minimized, and does not run
    // Load again, hence the single line in the log.
    void atMostOneWindowPerForm()
    {
        registerTestLesson("ex11");
        CourseForm *first = openForm("ex11");
        QCOMPARE(openForm("ex11"), first);
        first->showMinimized();
        QCOMPARE(openForm("ex11"), first);
        QVERIFY(!first->isMinimized());
        QCOMPARE(events(), QStringList{"load ex11"});
        QCOMPARE(visibleWindowsNamed("ex11"), 1);
        // A name that was never registered gives null and opens nothing.
        QVERIFY(!openForm("nothing"));
    }

    void closingALessonShowsTheTableOfContents_data()
    {
        QTest::addColumn<bool>("tocOpen");
        QTest::newRow("table of contents closed: built afresh") << false;
        QTest::newRow("table of contents open: brought to the front") << true;
    }

    void closingALessonShowsTheTableOfContents()
    {
        QFETCH(bool, tocOpen);
        registerTestLesson("rpyt1", 0.6f);
        // In the row without it, the table of contents has never been opened, so closing the
        // lesson has to build one.
        QPointer<CourseForm> before = tocOpen ? openForm(kTableOfContents) : nullptr;
        openForm("rpyt1");
        QCOMPARE(tableOfContents() != nullptr, tocOpen);
        lesson("rpyt1")->close(); // the close box
        // When it was closed before, the unload line has no suffix: the lesson's onUnload runs
        // first and the table of contents appears after it.
        QCOMPARE(events().last(), QString("unload rpyt1") + (tocOpen ? " with sommaire" : ""));
        settle();
        QVERIFY(!openedForm("rpyt1"));
        QVERIFY(tableOfContents() && tableOfContents()->isVisible());
        // The very same window, not a new one that took its place.
        if (tocOpen)
            QCOMPARE(tableOfContents(), before.data());
    }

    void suite_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        // An empty target stands for the table of contents.
        QTest::newRow("to the table of contents") << QString() << QString(kTableOfContents);
        QTest::newRow("rpyt1 to rpyth2") << QString("rpyth2") << QString("rpyth2");
    }

    void suite()
    {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        registerTestLesson("rpyt1", 0.6f);
        registerTestLesson("rpyth2");
        openForm("rpyt1");
        // The lesson closes as it would by its close box, which brings up the table of contents,
        // and then the target opens on top.
        lesson("rpyt1")->suite(target);
        settle();
        QVERIFY(!openedForm("rpyt1"));
        QVERIFY(openedForm(shown) && openedForm(shown)->isVisible());
        // The table of contents stays open behind the new lesson.
        QVERIFY(tableOfContents());
        if (!target.isEmpty()) {
            lesson(target)->close();
            settle();
            QVERIFY(tableOfContents());
        }
    }

    void refaireReopensWithFreshControls()
    {
        registerTestLesson("ex21");
        openForm("ex21");
        // The pointers to the window and its text box show later that refaire() built new controls
        // instead of clearing the old ones.
        QPointer<TestLesson> first = lesson("ex21");
        QPointer<QLineEdit> firstText = first->text;
        first->text->setText("AB");
        first->values<TestValues>().step = 3;
        first->values<TestValues>().message = "Très bien";
        first->refaire();
        settle();
        QVERIFY(first.isNull() && firstText.isNull());
        TestLesson *again = lesson("ex21");
        QVERIFY(again);
        QCOMPARE(again->text->text(), QString("?"));
        // Values the Load handler does not set keep what they held; the rest is set again.
        QCOMPARE(again->values<TestValues>().step, 3);
        QCOMPARE(again->values<TestValues>().message, QString("Très bien"));
        // One load for each of the two windows: the values belong to the form's name, not to a
        // window.
        QCOMPARE(again->values<TestValues>().openings, 2);
        // Activation lines are filtered out, as their moment depends on the window system. The
        // rest shows the order: the lesson unloads, the table of contents appears, then the new
        // window loads.
        QCOMPARE(events().filter(QRegularExpression("^(load|unload)")),
                 (QStringList{"load ex21", "unload ex21", "load ex21 with sommaire"}));
        QVERIFY(tableOfContents());
        QCOMPARE(visibleWindowsNamed("ex21"), 1);
    }

    void refaireToAnotherForm()
    {
        registerTestLesson("ex11");
        registerTestLesson("ex13");
        openForm("ex13");
        // With a name, refaire() opens that form instead of its own, and the closed lesson does
        // not come back.
        lesson("ex13")->refaire("ex11");
        settle();
        QVERIFY(!openedForm("ex13"));
        QVERIFY(lesson("ex11"));
        QVERIFY(tableOfContents());
    }

    void formValuesAreEmptyFirstAndKeptAfterClosing()
    {
        registerTestLesson("ex34");
        openForm("ex34");
        QCOMPARE(lesson("ex34")->values<TestValues>().step, 0);
        QCOMPARE(lesson("ex34")->values<TestValues>().message, QString());
        // Changed through the open window and read again through the next one, after the first has
        // been destroyed.
        lesson("ex34")->values<TestValues>().step = 7;
        lesson("ex34")->close();
        settle();
        openForm("ex34");
        QCOMPARE(lesson("ex34")->values<TestValues>().step, 7);
        QCOMPARE(lesson("ex34")->values<TestValues>().openings, 2);
        // Another form has its own values.
        QCOMPARE(formValues<TestValues>("ex33").step, 0);
    }

    void loadLayout_data()
    {
        QTest::addColumn<float>("k");
        QTest::addColumn<int>("figureTop");
        QTest::newRow("right half") << 0.5f << 0;
        QTest::newRow("right 60 %") << 0.6f << 0;
        QTest::newRow("ex34 top kept") << 0.5f << 120;
    }

    // The figure is checked twice: against figureLoadLayout(), then against the screen itself, so
    // an error in that function would not go unseen. It always reaches the right edge and is as
    // tall as the screen.
    void loadLayout()
    {
        QFETCH(float, k);
        QFETCH(int, figureTop);
        registerTestLesson("pyth1", k, false, figureTop);
        openForm("pyth1");
        TestLesson *form = lesson("pyth1");
        QCOMPARE(form->windowTitle(), QString("LEÇON pyth1"));
        QVERIFY(form->isMaximized());
        const TwipsSize screen = screenTwips();
        QCOMPARE(form->figure->geometry(), twipsToPixels(figureLoadLayout(screen, k, figureTop), screenDpi()));
        // A top of 120 twips is 8 pixels at 96 dpi. The height stays that of the screen, so such a
        // figure runs 8 pixels past its lower edge.
        QCOMPARE(form->figure->y(), twipsToPixels(figureTop, screenDpi()));
        QCOMPARE(form->figure->height(), screenPixels().height());
        QCOMPARE(form->figure->x() + form->figure->width(), screenPixels().width());
        // Other controls stay at their design place, unscaled.
        QCOMPARE(form->text->geometry(), twipsToPixels(TwipsRect{120, 360, 3372, 372}, screenDpi()));
        // restored, the window takes the screen's free area with its frame, no longer the whole screen
        QCOMPARE(form->normalGeometry().size(), largestClientSize(form));
    }

    void activateOnEachChangeOfWindow()
    {
        registerTestLesson("pyth3");
        openForm("pyth3");
        TestLesson *form = lesson("pyth3");
        // Activation comes from the window system a little later than the opening, so the log is
        // read only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(events(), (QStringList{"load pyth3", "activate pyth3"}));
        CourseForm *about = openForm("apytha");
        QVERIFY(QTest::qWaitForWindowActive(about));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Coming back from another window activates the lesson again but does not load it a second
        // time.
        QCOMPARE(events(), (QStringList{"load pyth3", "activate pyth3", "activate pyth3"}));
    }

    void programEndsWithItsLastWindowOnly()
    {
        // Run the real event loop: choosing a lesson closes the only window before the lesson
        // shows, and that must not end the program; closing the last window must.
        registerTestLesson("pyth1");
        showTableOfContents();
        QStringList seen;
        bool timedOut = false;
        // Timers fire only inside exec(), so the lesson is chosen with the real event loop
        // running.
        QTimer::singleShot(0, [] { menuAction("introduction")->trigger(); });
        // Later than the step before, to leave time for a wrong end of the program: the loop would
        // then stop with "seen" still short.
        QTimer::singleShot(50, [&] {
            seen << (lesson("pyth1") ? "lesson" : "no lesson");
            lesson("pyth1")->close();
        });
        QTimer::singleShot(100, [&] {
            // Closing the lesson brought the table of contents back, and it is now the only
            // window; closing it has to end the loop.
            seen << (tableOfContents() ? "sommaire" : "no sommaire");
            tableOfContents()->close();
        });
        // Ends the loop with code 1 after five seconds, so a program that does not stop makes the
        // test fail instead of hang.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(5000);
        // Code 0 means that the loop ended by itself when the last window closed.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        // Proves that both steps ran, and therefore that the loop outlived the moment with no
        // window between the table of contents and the lesson.
        QCOMPARE(seen, (QStringList{"lesson", "sommaire"}));
    }

    void unmovableWindowStaysInPlace_data()
    {
        QTest::addColumn<bool>("movable");
        QTest::newRow("cannot be moved") << false;
        QTest::newRow("can be moved") << true;
    }

    void unmovableWindowStaysInPlace()
    {
        QFETCH(bool, movable);
        registerTestLesson("pyth2", 0.6f, movable);
        openForm("pyth2");
        TestLesson *form = lesson("pyth2");
        // Lessons open maximized, and only a restored window has a place of its own to be moved
        // from.
        form->showNormal();
        QTRY_VERIFY(!form->isMaximized());
        const QPoint home = form->pos();
        form->move(home + QPoint(40, 30));
        if (movable) {
            // Gives the form time to jump back, which here would be wrong; checking at once could
            // miss it.
            QTest::qWait(50);
            QCOMPARE(form->pos(), home + QPoint(40, 30));
        } else {
            // The move may take effect first and be undone afterwards, so the place is polled
            // until the window is home again.
            QTRY_COMPARE(form->pos(), home);
        }
    }
};

QTEST_MAIN(ShellFormsTest)
#include "shell_forms_test.moc"
