// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the course at the size of the screen it is shown on. Run once for each screen
// size (800 x 600, 1366 x 768, 1920 x 1080, 2560 x 1440, 3840 x 2160, set by the offscreen
// platform's configuration file), it opens every window, at its load and at its last step (played
// with the pupil's gestures), and checks against the same window laid out for 800 x 600:
// - each control laid out from its twips is s times its 800 x 600 rectangle within a pixel, and
//   each figure keeps its share of the screen;
// - every text fits its control, and no text wraps onto more rows than at 800 x 600;
// - no two controls overlap, no control runs into a figure or off the screen, unless the window's
//   twips place them so at 800 x 600.
#include "app_setup.h"
#include "available_area.h"
#include "calculator/minical.h"
#include "control_layout.h"
#include "course_form.h"
#include "course_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "fitted_dialog.h"
#include "frame_layout.h"
#include "gp0ctl.h"
#include "lesson_form.h"
#include "pupil_exercises.h"
#include "pupil_lessons.h"
#include "pupil_others.h"
#include "screen_scale.h"
#include "sommaire.h"
#include "text_box.h"
#include "twips.h"
#include "view_test_support.h"
#include "window_factor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QToolButton>
#include <QDir>
#include <QFontMetricsF>
#include "test_fonts.h"
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

#include <functional>

namespace {

using Player = std::function<CourseForm *(CourseForm *)>;

struct Window {
    const char *form;
    Player play; // to its last step; nullptr: the window has no steps
};

const QList<Window> &windows()
{
    static const QList<Window> list = {
        {"sommaire", nullptr},
        {"apytha", nullptr},
        {"pyth1", pupil::playPyth1},
        {"pyth2", pupil::playPyth2},
        {"pyth3", nullptr}, // its last step closes it; every control is checked at load, shown or not
        {"rpyt1", pupil::playRpyt1},
        {"rpyth2", pupil::playRpyth2},
        {"ex11", pupil::playTheoremExercise},
        {"ex12", pupil::playTheoremExercise},
        {"ex13", pupil::playTheoremExercise},
        {"ex21", pupil::playConverseExercise},
        {"ex22", pupil::playConverseExercise},
        {"ex23", pupil::playConverseExercise},
        {"ex31", pupil::playRightAngleExercise},
        {"ex32", pupil::playRightAngleExercise},
        {"ex33", pupil::playEx33},
        {"ex34", pupil::playEx34},
    };
    return list;
}

void letClosedWindowsGo()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The factor of this screen, and the dpi at which the windows' twips were laid out at 800 x 600.
double factor() { return layoutFactor(); }
constexpr double kDesignDpi = 96.0;

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 in %2").arg(w->objectName(), w->window()->objectName());
}

// How many rows a text takes in a box of `width` pixels in `font`, wrapped as the box wraps it.
int rowsOf(const TextBox *box, const QFont &font, qreal width)
{
    QString text = box->toPlainText();
    int rows = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (box->lineWrapMode() == QPlainTextEdit::NoWrap) {
            ++rows;
            continue;
        }
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(box->wordWrapMode());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            ++rows;
        }
        layout.endLayout();
    }
    return rows;
}

// A button's caption is whole when it is narrower than the button less its frame.
bool captionFits(const QPushButton *button, const QFont &font, int width)
{
    const qreal text = QFontMetricsF(font).horizontalAdvance(button->text().trimmed());
    return text + 4 <= width;
}

// How far a text's row may be from s times its 800 x 600 height: a pixel, or 5 % of a tall row.
qreal rowTolerance(qreal row) { return std::max<qreal>(1.0, 0.05 * row); }

QRect designPixels(const TwipsRect &design) { return twipsToPixels(design, kDesignDpi); }

// The figures of a lesson window and their rectangles at 800 x 600.
struct FigureRects {
    QList<QRect> now;
    QList<QRect> atDesign;
};

FigureRects figuresOf(CourseForm *form)
{
    FigureRects out;
    auto *lesson = qobject_cast<LessonForm *>(form);
    if (!lesson)
        return out;
    for (FigureControl *figure : form->findChildren<FigureControl *>(Qt::FindDirectChildrenOnly)) {
        out.now << figure->geometry();
        const TwipsSize screen = screenSizeInTwips(QSize(800, 600), kDesignDpi);
        const int top = pixelsToTwips(figure->y(), screenDpi());
        out.atDesign << twipsToPixels(figureLoadLayout(screen, lesson->figureWidthFactor(), top), kDesignDpi);
    }
    return out;
}

bool overlaps(const QRect &a, const QRect &b) { return a.intersects(b); }

// With PYTHA_SCREEN_PICTURES set to a folder, each window is also kept as a picture, drawn by the
// program itself: <folder>/<width>x<height>/<form>-<moment>.png (docs/screens holds them).
void keepPicture(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("PYTHA_SCREEN_PICTURES");
    if (folder.isEmpty() || !window)
        return;
    letClosedWindowsGo();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QString sizeName = QStringLiteral("%1x%2").arg(qRound(screen.width() * ratio)).arg(qRound(screen.height() * ratio));
    if (ratio != 1)
        sizeName += QStringLiteral("-qt-scale-%1").arg(ratio);
    QDir().mkpath(folder + QLatin1Char('/') + sizeName);
    const QString file = folder + QLatin1Char('/') + sizeName + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window->grab().save(file))
        qWarning("could not write %s", qPrintable(file));
}

// The screen's free area with a 40-pixel panel along its bottom, as a desktop keeps one: set
// through the one function the program reads it with (offscreen screens have no panel).
QRect areaWithPanel()
{
    QRect area = QGuiApplication::primaryScreen()->geometry();
    area.setBottom(area.bottom() - 40);
    return area;
}

struct PanelOnScreen {
    PanelOnScreen() { setAvailableAreaSource(areaWithPanel); }
    ~PanelOnScreen() { setAvailableAreaSource(nullptr); }
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Ctrl + "+" in `window` until the zoom's bound; the number of steps taken.
int zoomToBound(QWidget *window)
{
    int steps = 0;
    for (; steps < 30; ++steps) {
        const double before = layoutFactor();
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        if (layoutFactor() == before)
            break;
    }
    return steps;
}

// A window of the course (a dialog, a menu, the calculator), frame included, whole inside the
// free area; its font magnified with the window it opens from.
void checkWhole(QWidget *window, const QString &what)
{
    const QRect frame = frameRect(window);
    QVERIFY2(availableArea().contains(frame),
             qPrintable(what + QStringLiteral(": %1 outside %2").arg(rectText(frame), rectText(availableArea()))));
}

void checkMagnified(QWidget *window, const QFont &design, double scale, const QString &what)
{
    const double expected = design.pointSizeF() * scale;
    QVERIFY2(qAbs(QFontInfo(window->font()).pointSizeF() - expected) < 0.6,
             qPrintable(what + QStringLiteral(": %1 pt, %2 expected").arg(QFontInfo(window->font()).pointSizeF()).arg(expected)));
}

// A dialog whole, its buttons in view, at least as wide as its title needs, in the magnified font.
void checkDialog(QDialog *dialog, double scale, const QString &what)
{
    checkWhole(dialog, what);
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        const QRect place(button->mapTo(dialog, QPoint(0, 0)), button->size());
        QVERIFY2(dialog->rect().contains(place), qPrintable(what + ": \"" + button->text() + "\" out of view"));
    }
    if (auto *fitted = qobject_cast<FittedDialog *>(dialog))
        QVERIFY2(fitted->width() >= std::min(fitted->titleWidth(), largestClientSize(fitted).width()),
                 qPrintable(what + QStringLiteral(": %1 px for a title of %2").arg(fitted->width()).arg(fitted->titleWidth())));
    checkMagnified(dialog, QApplication::font(), scale, what);
}

// Runs `open`, which opens a pop-up menu and returns when it closes, and checks the menu shown.
void checkPopup(const std::function<void()> &open, double scale, const QString &what)
{
    bool seen = false;
    QTimer::singleShot(20, [&] {
        QWidget *popup = QApplication::activePopupWidget();
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            seen = true;
            checkWhole(menu, what);
            checkMagnified(menu, QApplication::font(menu), scale, what);
        }
        if (popup)
            popup->close();
    });
    open();
    QVERIFY2(seen, qPrintable(what + " did not open"));
}

} // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screenScaleAsDesigned();
    void everyWindowAtThisScreen_data();
    void everyWindowAtThisScreen();
    void calculatorAtThisScreen();
    void teacherZoom();
    void dialogsAndMenusWhole_data();
    void dialogsAndMenusWhole();
    void calculatorWholeAtEachZoomStep();
    void newSizeLaidOutAgain();

private:
    void checkWindow(CourseForm *form, const QString &moment);
    void checkControls(QWidget *window, const ControlLayout &layout, const FigureRects &figures,
                       const QString &moment);
};

void ScreenSizesTest::initTestCase()
{
    PYTHA_REQUIRE_COURSE_FONTS();
    setUpApplication(*qApp);
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
    qInfo("screen %dx%d, factor %.3f", screenPixels().width(), screenPixels().height(), factor());
}

void ScreenSizesTest::screenScaleAsDesigned()
{
    const QSize screen = screenPixels();
    const double s = std::max(1.0, std::min(screen.width() / 800.0, screen.height() / 600.0));
    QCOMPARE(screenScale(), s);
    QCOMPARE(factor(), std::max(screenDpi() / 96.0, s));
}

void ScreenSizesTest::everyWindowAtThisScreen_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < windows().size(); ++i)
        QTest::newRow(windows()[i].form) << i;
}

void ScreenSizesTest::everyWindowAtThisScreen()
{
    QFETCH(int, index);
    const Window &window = windows()[index];
    CourseForm *form = openForm(QString::fromLatin1(window.form));
    QVERIFY(form);
    QPointer<CourseForm> guard(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    checkWindow(form, QStringLiteral("at load"));
    keepPicture(form, form->formName() + QStringLiteral("-debut"));
    if (QTest::currentTestFailed())
        return;
    if (window.play) {
        CourseForm *last = window.play(form);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(last);
        checkWindow(last, QStringLiteral("at its last step"));
        keepPicture(last, last->formName() + QStringLiteral("-fin"));
        guard = last;
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("minical"))
            w->close();
    letClosedWindowsGo();
}

void ScreenSizesTest::calculatorAtThisScreen()
{
    // opened afresh with no window beneath it (the exercises opened one over their figures)
    if (minical *open = minical::openCalculator())
        open->close();
    letClosedWindowsGo();
    minical *calculator = minical::showCalculator();
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    const QSize design = calculator->controls().fixedWindowSizeAt(1.0);
    QVERIFY(qAbs(calculator->width() - design.width() * factor()) <= 1.0 + factor() / 2);
    QVERIFY(qAbs(calculator->height() - design.height() * factor()) <= 1.0 + factor() / 2);
    checkControls(calculator, calculator->controls(), {}, QStringLiteral("open"));
    calculator->Text1->setText(QStringLiteral("123456789"));
    calculator->Command1->click();
    calculator->Text1->setText(QStringLiteral("3"));
    calculator->Command2->click();
    checkControls(calculator, calculator->controls(), {}, QStringLiteral("with its results"));
    keepPicture(calculator, QStringLiteral("minical"));
    // Its messages fit their line, its captions their buttons.
    PYTHA_VERIFY_FONT(calculator->Text4->font());
    for (const QString &message : {minical::kEnterNumber, minical::kNegativeNumber, minical::kNumberTooLarge})
        QVERIFY2(QFontMetricsF(calculator->Text4->font()).horizontalAdvance(message) + 4 <= calculator->Text4->width(),
                 qPrintable(message));
    // It opens inside the screen's free part, at its bottom right.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(calculator->geometry()));
    QVERIFY(calculator->geometry().center().x() > available.center().x());
    QVERIFY(calculator->geometry().center().y() > available.center().y());
    calculator->close();
    letClosedWindowsGo();
}

// Ctrl + "+" multiplies the factor by 1.1 while the column reaches into the figure no further than
// unzoomed and ends above the screen's bottom, Ctrl + "-" divides it down to 0.8, Ctrl + "0" goes
// back; the open window follows at once, and so do the windows opened later.
void ScreenSizesTest::teacherZoom()
{
    const double unzoomed = factor();
    auto *form = qobject_cast<LessonForm *>(openForm(QStringLiteral("ex11")));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto key = [form](Qt::Key k) { QTest::keyClick(form, k, Qt::ControlModifier); };
    const QRect column = form->controls().controlsAt(unzoomed);
    const int figureLeft = form->findChild<FigureControl *>()->x();
    const int intoFigure = std::max(0, column.x() + column.width() - figureLeft);

    int steps = 0;
    for (; steps < 30; ++steps) {
        const double before = factor();
        key(Qt::Key_Plus);
        if (factor() == before)
            break;
        QCOMPARE(factor(), before * 1.1);
        checkControls(form, form->controls(), figuresOf(form), QStringLiteral("zoomed"));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(steps < 30);
    qInfo("ex11: %d steps of zoom, up to factor %.3f", steps, factor());
    // At the largest zoom the column is within its bounds; one more step would pass them.
    const QRect largest = form->controls().controlsAt(factor());
    QVERIFY(std::max(0, largest.x() + largest.width() - figureLeft) <= intoFigure);
    // (the bottom is now the client area's in the screen's free part, title bar and frame taken off)
    const int bottom = largestClientSize(form).height();
    QVERIFY(largest.bottom() < bottom);
    const QRect beyond = form->controls().controlsAt(factor() * 1.1);
    QVERIFY(std::max(0, beyond.x() + beyond.width() - figureLeft) > intoFigure || beyond.bottom() >= bottom);

    // A window opened now is zoomed too.
    if (steps > 0) {
        CourseForm *other = openForm(QStringLiteral("pyth2"));
        QVERIFY(QTest::qWaitForWindowExposed(other));
        checkControls(other, other->controls(), figuresOf(other), QStringLiteral("opened zoomed"));
        // As far as its own column allows: the zoom, or the largest step under it that fits.
        const double otherFactor = other->controls().factor();
        QVERIFY(otherFactor > unzoomed);
        QVERIFY(otherFactor <= factor() * 1.0001);
        QVERIFY(otherFactor * 1.1 > factor() * 1.0001 || !other->fitsAtFactor(otherFactor * 1.1));
        other->close();
        letClosedWindowsGo();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    key(Qt::Key_0);
    QCOMPARE(factor(), unzoomed);
    // (the floor is now max(1, 0.8 s): no text below its 800 x 600 size, so fewer steps on small screens)
    const double smallest = std::max(1.0, 0.8 * unzoomed) - 1e-9;
    const double once = unzoomed / 1.1 >= smallest ? unzoomed / 1.1 : unzoomed;
    key(Qt::Key_Minus);
    QCOMPARE(factor(), once);
    const double twice = once / 1.1 >= smallest ? once / 1.1 : once;
    key(Qt::Key_Minus);
    QCOMPARE(factor(), twice);
    key(Qt::Key_Minus); // 0.75: below the bound
    QCOMPARE(factor(), twice);
    checkControls(form, form->controls(), figuresOf(form), QStringLiteral("zoomed out"));
    key(Qt::Key_0);
    QCOMPARE(factor(), unzoomed);
    form->close();
    letClosedWindowsGo();
}

void ScreenSizesTest::dialogsAndMenusWhole_data()
{
    QTest::addColumn<bool>("atBound");
    QTest::newRow("without zoom") << false;
    QTest::newRow("at the zoom's bound") << true;
}

// With a panel on the screen, unzoomed and at the zoom's bound: the figure's help, each
// construction dialog, the message box, the figure's menus and its right-click menu, the space
// figure's menu, each whole inside the free area and magnified with its window.
void ScreenSizesTest::dialogsAndMenusWhole()
{
    QFETCH(bool, atBound);
    PanelOnScreen panel;
    // rpyt1 withholds no tool: every construction dialog is there.
    auto *form = qobject_cast<LessonForm *>(openForm(QStringLiteral("rpyt1")));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (atBound)
        qInfo("rpyt1: %d steps to the zoom's bound", zoomToBound(form));
    const double scale = fontScaleOf(form);
    QVERIFY(qAbs(scale - form->controls().factor() * 96.0 / screenDpi()) < 1e-9);
    auto *figure = form->findChild<GP0Ctl *>();
    QVERIFY(figure);

    int dialogs = 0;
    for (QAction *tool : toolActions(*figure)) {
        const QString path = tool->data().toString();
        if (path == QLatin1String("1-1") || path == QLatin1String("1-2"))
            continue; // no dialog: undo, recentre
        bool opened = false;
        whenDialogOpens([&](QDialog *d) {
            opened = true;
            checkDialog(d, scale, path + QLatin1Char(' ') + d->windowTitle());
            d->reject();
        });
        tool->trigger();
        QVERIFY2(opened, qPrintable(path + " opened no dialog"));
        if (QTest::currentTestFailed())
            break;
        ++dialogs;
    }
    QVERIFY(dialogs >= 10);

    // The message box of a figure, with a text long enough to wrap.
    FigureControl::setMessageHook(nullptr);
    bool boxSeen = false;
    whenDialogOpens([&](QDialog *d) {
        boxSeen = true;
        checkDialog(d, scale, QStringLiteral("the message box"));
        d->accept();
    });
    figure->FigureMessage(QStringLiteral("OK,en haut,à droite"), QStringLiteral("TEST"),
                          QStringLiteral(" Le triangle ABC n'est pas rectangle en A : compléter ou corriger la figure, "
                                         "puis appuyer encore sur le bouton"));
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
    QVERIFY(boxSeen);

    // The figure's menus, each sub-menu too, and its right-click menu.
    QList<QMenu *> menus = figure->toolMenuBar()->findChildren<QMenu *>();
    QVERIFY(!menus.isEmpty());
    for (QMenu *menu : std::as_const(menus)) {
        const QPoint at = figure->toolMenuBar()->mapToGlobal(QPoint(0, figure->toolMenuBar()->height()));
        checkPopup([&] { menu->exec(at); }, scale, QStringLiteral("menu ") + menu->title());
        if (QTest::currentTestFailed())
            return;
    }
    const QPoint click = figure->visibleArea().center();
    checkPopup([&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, click, figure->mapToGlobal(click));
        QApplication::sendEvent(figure, &event);
    }, scale, QStringLiteral("right-click menu"));
    // A right-click near the screen's bottom right still opens whole, above the panel.
    const QPoint corner = figure->mapFromGlobal(availableArea().bottomRight() - QPoint(2, 2));
    checkPopup([&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, corner, figure->mapToGlobal(corner));
        QApplication::sendEvent(figure, &event);
    }, scale, QStringLiteral("right-click menu in the corner"));
    form->close();
    letClosedWindowsGo();

    // The space figure's menu, opened by its button.
    CourseForm *ex33 = openForm(QStringLiteral("ex33"));
    QVERIFY(QTest::qWaitForWindowActive(ex33));
    auto *button = ex33->findChild<QToolButton *>();
    QVERIFY(button);
    checkPopup([&] { button->click(); }, fontScaleOf(ex33), QStringLiteral("space figure's menu"));
    ex33->close();
    teacher_zoom::setSteps(0);
    letClosedWindowsGo();
}

// The calculator grows with each step of the zoom and stays whole inside the free area, panel
// taken off; opened over an exercise, it covers none of its column nor what its figure draws
// where a free band exists.
void ScreenSizesTest::calculatorWholeAtEachZoomStep()
{
    PanelOnScreen panel;
    if (minical *open = minical::openCalculator())
        open->close();
    letClosedWindowsGo();
    CourseForm *form = openForm(QStringLiteral("ex13"));
    QVERIFY(QTest::qWaitForWindowActive(form));
    QPushButton *opener = nullptr;
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("MINICALCULATRICE"))
            opener = b;
    QVERIFY(opener);
    QTest::mouseClick(opener, Qt::LeftButton);
    minical *calculator = minical::openCalculator();
    QVERIFY(calculator);
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    checkWhole(calculator, QStringLiteral("calculator opened"));
    auto *lesson = qobject_cast<LessonForm *>(form);
    const QRegion occupied = lesson->occupiedArea();
    const QPoint free = minical::openingPlace(frameRect(calculator).size(), availableArea(), occupied);
    const bool bandFree = !occupied.intersects(QRect(free, frameRect(calculator).size()));
    if (bandFree)
        QVERIFY2(!occupied.intersects(frameRect(calculator)), qPrintable(rectText(frameRect(calculator))));
    qInfo("calculator at %s over ex13 (a free band: %s)", qPrintable(rectText(frameRect(calculator))), bandFree ? "yes" : "no");
    for (int step = 1; step < 30; ++step) {
        const QSize before = calculator->size();
        QTest::keyClick(calculator, Qt::Key_Plus, Qt::ControlModifier);
        if (calculator->size() == before)
            break;
        QVERIFY(calculator->width() > before.width());
        checkWhole(calculator, QStringLiteral("calculator after %1 steps").arg(step));
        if (QTest::currentTestFailed())
            break;
    }
    QVERIFY(calculator->fitsAtFactor(calculator->controls().factor()));
    teacher_zoom::setSteps(0);
    calculator->close();
    form->close();
    letClosedWindowsGo();
}

// A lesson window given another size by the window manager is laid out again across: its
// figures take their share of the new width, with no strip beside them; maximised again, they
// take their share of the screen.
void ScreenSizesTest::newSizeLaidOutAgain()
{
    auto *form = qobject_cast<LessonForm *>(openForm(QStringLiteral("ex11")));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *figure = form->findChild<FigureControl *>();
    const double k = form->figureWidthFactor();
    form->showNormal();
    const QSize smaller(screenPixels().width() * 5 / 8, screenPixels().height() * 3 / 4);
    form->resize(smaller);
    QTRY_COMPARE(form->size(), smaller);
    QVERIFY2(qAbs(figure->x() - (1 - k) * smaller.width()) <= 1.0, qPrintable(QString::number(figure->x())));
    QVERIFY2(qAbs(figure->x() + figure->width() - smaller.width()) <= 1.0, qPrintable(QString::number(figure->width())));
    form->showMaximized();
    QTRY_VERIFY(form->isMaximized());
    QTRY_VERIFY(qAbs(figure->width() - k * screenPixels().width()) <= 1.0);
    form->close();
    letClosedWindowsGo();
}

void ScreenSizesTest::checkWindow(CourseForm *form, const QString &moment)
{
    const QSize screen = screenPixels();
    const FigureRects figures = figuresOf(form);
    // The figures keep their share of the screen's width.
    if (auto *lesson = qobject_cast<LessonForm *>(form)) {
        for (const QRect &figure : figures.now) {
            QVERIFY2(qAbs(figure.width() - lesson->figureWidthFactor() * screen.width()) <= 1.0,
                     qPrintable(form->objectName()));
            QVERIFY2(qAbs(figure.left() - (1 - lesson->figureWidthFactor()) * screen.width()) <= 1.0,
                     qPrintable(form->objectName()));
        }
    }
    if (auto *toc = qobject_cast<sommaire *>(form)) {
        // The menu's captions, magnified, fit across the screen.
        QVERIFY(toc->menuBar()->sizeHint().width() <= screen.width());
        const QFont app = QApplication::font(toc->menuBar());
        QVERIFY(qAbs(QFontInfo(toc->menuBar()->font()).pointSizeF() - app.pointSizeF() * fontScale()) < 0.6);
        for (QMenu *drop : toc->menuBar()->findChildren<QMenu *>())
            QVERIFY(qAbs(QFontInfo(drop->font()).pointSizeF() - QApplication::font(drop).pointSizeF() * fontScale()) < 0.6);
    }
    if (form->formName() == QLatin1String("apytha")) {
        QVERIFY2(qAbs(form->width() - 4932 * form->controls().factor() / 15) <= 1.0, qPrintable(QString::number(form->width())));
        QVERIFY2(qAbs(form->height() - 2196 * form->controls().factor() / 15) <= 1.0, qPrintable(QString::number(form->height())));
    }
    checkControls(form, form->controls(), figures, form->objectName() + QLatin1Char(' ') + moment);
}

void ScreenSizesTest::checkControls(QWidget *window, const ControlLayout &layout, const FigureRects &figures,
                                    const QString &moment)
{
    const double f = layout.factor();
    const QSize screen = screenPixels();
    const QList<ControlLayout::Placed> placed = layout.placed();
    for (int i = 0; i < placed.size(); ++i) {
        QWidget *control = placed[i].control;
        const QString what = describe(control) + QLatin1Char(' ') + moment;
        const QRect now = control->geometry();
        const QRect atDesign = designPixels(placed[i].design);
        // s times its 800 x 600 rectangle, within a pixel (of the rectangle's exact size: the
        // 800 x 600 pixels are themselves rounded from twips).
        const TwipsRect &t = placed[i].design;
        const double px = f * kDesignDpi / kTwipsPerInch;
        QVERIFY2(qAbs(now.width() - t.width * px) <= 1.0 && qAbs(now.height() - t.height * px) <= 1.0 &&
                     qAbs(now.left() - t.left * px) <= 1.0 && qAbs(now.top() - t.top * px) <= 1.0,
                 qPrintable(what + QStringLiteral(": %1,%2 %3x%4")
                                       .arg(now.left()).arg(now.top()).arg(now.width()).arg(now.height())));
        // Not into a figure, nor off the screen, unless so at 800 x 600.
        for (int k = 0; k < figures.now.size(); ++k)
            if (overlaps(now, figures.now[k]))
                QVERIFY2(overlaps(atDesign, figures.atDesign[k]), qPrintable(what + " runs into the figure"));
        if (window->isWindow() && qobject_cast<CourseForm *>(window) && window->isMaximized()) {
            const bool insideNow = now.right() < screen.width() && now.bottom() < screen.height();
            const bool insideAtDesign = atDesign.right() < 800 && atDesign.bottom() < 600;
            QVERIFY2(insideNow || !insideAtDesign, qPrintable(what + " runs off the screen"));
        }
        // No two controls overlap that do not at 800 x 600.
        for (int j = i + 1; j < placed.size(); ++j) {
            if (!overlaps(now, placed[j].control->geometry()))
                continue;
            QVERIFY2(overlaps(atDesign, designPixels(placed[j].design)),
                     qPrintable(what + " overlaps " + placed[j].control->objectName()));
        }
        if (!control->isVisible())
            continue;
        // Texts whole, wrapped no more than at 800 x 600.
        if (auto *box = qobject_cast<TextBox *>(control)) {
            QVERIFY2(box->textFits(), qPrintable(what + ": \"" + box->text() + "\" is cut"));
            // Wide enough for its text at every scale: not set smaller than its magnified font
            // unless its text does not fit it at 800 x 600 either; then its rows are s times as
            // tall as there, within a pixel (5 % on the largest screens, where the whole pixels the
            // 800 x 600 sizes are rounded to are magnified too).
            const QFont magnified = scaledFont(box->designFont(), box->fontScale());
            if (box->font().pointSizeF() < magnified.pointSizeF() - 1e-6 && !box->text().isEmpty()) {
                const QFontMetricsF design(box->designFont());
                qreal widest = 0;
                for (const QString &row : box->toPlainText().split(QLatin1Char('\n')))
                    widest = std::max(widest, design.horizontalAdvance(row));
                const bool fitsAtDesign = box->lineWrapMode() == QPlainTextEdit::NoWrap
                                              ? widest <= atDesign.width()
                                              : rowsOf(box, box->designFont(), atDesign.width()) * design.lineSpacing() <= atDesign.height();
                QVERIFY2(!fitsAtDesign, qPrintable(what + QStringLiteral(": \"%1\" set at %2 pt, %3 pt magnified")
                                                               .arg(box->text()).arg(box->font().pointSizeF()).arg(magnified.pointSizeF())));
            } else if (!box->text().isEmpty()) {
                const qreal rowNow = QFontMetricsF(box->font()).lineSpacing();
                const qreal rowAtDesign = QFontMetricsF(box->designFont()).lineSpacing();
                QVERIFY2(qAbs(rowNow - box->fontScale() * rowAtDesign) <= rowTolerance(rowNow),
                         qPrintable(what + QStringLiteral(": rows of %1 px, %2 x %3 px at 800 x 600")
                                               .arg(rowNow).arg(box->fontScale()).arg(rowAtDesign)));
            }
            const qreal margin = 2 * box->document()->documentMargin();
            const int rowsNow = rowsOf(box, box->font(), box->viewport()->width() - margin);
            const int rowsAtDesign = rowsOf(box, box->designFont(), atDesign.width() - margin);
            QVERIFY2(rowsNow <= rowsAtDesign,
                     qPrintable(what + QStringLiteral(": \"%1\" on %2 rows, %3 at 800 x 600")
                                           .arg(box->text()).arg(rowsNow).arg(rowsAtDesign)));
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            // Its caption's rows s times as tall as at 800 x 600, within a pixel.
            QFont designFont = button->font();
            designFont.setPointSizeF(designFont.pointSizeF() / fontScale());
            const qreal rowNow = QFontMetricsF(button->font()).lineSpacing();
            QVERIFY2(qAbs(rowNow - fontScale() * QFontMetricsF(designFont).lineSpacing()) <= rowTolerance(rowNow),
                     qPrintable(what + ": its caption's rows"));
            PYTHA_VERIFY_FONT(button->font());
            if (!button->text().trimmed().isEmpty() && !captionFits(button, button->font(), now.width())) {
                QFont design = button->font();
                design.setPointSizeF(design.pointSizeF() / fontScale());
                QVERIFY2(!captionFits(button, design, atDesign.width()),
                         qPrintable(what + ": \"" + button->text() + "\" is cut"));
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
            PYTHA_VERIFY_FONT(line->font());
            if (!line->text().isEmpty())
                QVERIFY2(QFontMetricsF(line->font()).horizontalAdvance(line->text()) + 4 <= now.width(),
                         qPrintable(what + ": \"" + line->text() + "\" is cut"));
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
            // The About window's text: every row within the box's height.
            const qreal rows = plain->document()->size().height(); // a plain text's layout counts rows
            QVERIFY2(rows * QFontMetricsF(plain->font()).lineSpacing() <= plain->viewport()->height() + 1,
                     qPrintable(what + " is cut"));
        }
    }
}

QTEST_MAIN(ScreenSizesTest)
#include "screen_sizes_test.moc"
