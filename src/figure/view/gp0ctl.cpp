// SPDX-License-Identifier: GPL-3.0-or-later
#include "gp0ctl.h"

#include "construction_tools.h"
#include "fitted_dialog.h"
#include "figure_painter.h"
#include "help_text.h"
#include "hit_testing.h"
#include "tool_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <variant>

using namespace pytha::figure;

namespace {
constexpr double kGrabRadius = 10; // pixels around a point that pick it up
}

GP0Ctl::GP0Ctl(const QString &figureText, QWidget *parent) : GP0Ctl(figureText.toUtf8(), parent) {}

GP0Ctl::GP0Ctl(const QByteArray &utf8FigureText, QWidget *parent)
    : FigureControl(parent), figure_(std::string_view(utf8FigureText.constData(), static_cast<std::size_t>(utf8FigureText.size())))
{
    init();
}

GP0Ctl::~GP0Ctl()
{
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

void GP0Ctl::init()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setFocusPolicy(Qt::NoFocus);
    rebuildMenus();
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    figure_accessibility::install();
    objectsChanged();
}

void GP0Ctl::styleMenuBar()
{
    const double k = drawingScale();
    menuBar_->setStyleSheet(QStringLiteral("QMenuBar { background: #f1f4f8; border-bottom: %1px solid #d5dbe3; }"
                                           "QMenuBar::item { padding: %2px %3px; background: transparent; }"
                                           "QMenuBar::item:selected { background: #dbe6f5; }")
                                .arg(std::max(1L, std::lround(k)))
                                .arg(std::lround(3 * k))
                                .arg(std::lround(10 * k)));
    // The bar and its menus in the application's menu font, magnified as the window's controls
    // are (their points become pixels at the logical dpi already). The menus are windows of their
    // own and would not take a font from the bar.
    QFont font = QApplication::font(menuBar_);
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    const double points = font.pointSizeF() * (k * 96.0 / dpi);
    if (k != 1.0 || menuBar_->testAttribute(Qt::WA_SetFont)) {
        font.setPointSizeF(points);
        menuBar_->setFont(font);
        for (QMenu *menu : menuBar_->findChildren<QMenu *>()) {
            QFont menuFont = QApplication::font(menu);
            menuFont.setPointSizeF(menuFont.pointSizeF() * (k * 96.0 / dpi));
            menu->setFont(menuFont);
        }
    }
}

void GP0Ctl::setDrawingScale(double scale)
{
    if (scale == drawingScale())
        return;
    FigureControl::setDrawingScale(scale);
    styleMenuBar();
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    fitView();
}

void GP0Ctl::rebuildMenus()
{
    buildToolMenuBar(menuBar_, figure_.withheldOptions(), [this](ToolId id) { runTool(id); });
    menuBar_->setVisible(!menuBar_->actions().isEmpty());
    for (QAction *top : menuBar_->actions())
        if (QMenu *menu = top->menu())
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateUndoEntry(menu); });
    // Going from one menu of the bar to the next, Qt gives the focus to the bar, or to the menu
    // an arrow went through, and back to the figure: a screen reader would hear the figure
    // between two menus. While a menu opened from the figure is open, the bar and the menus stand
    // for the figure, so the focus does not move (a menu is read through its own events).
    for (QMenu *menu : menuBar_->findChildren<QMenu *>()) {
        const bool top = menu->parent() == menuBar_;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, top] {
            if (QApplication::focusWidget() != this)
                return;
            menu->setFocusProxy(this);
            if (top)
                menuBar_->setFocusProxy(this);
        });
        connect(menu, &QMenu::aboutToHide, this, [this, menu, top] {
            menu->setFocusProxy(nullptr);
            if (top)
                menuBar_->setFocusProxy(nullptr);
        });
    }
    styleMenuBar();
}

// --- Component operations -------------------------------------------------------------------------

void GP0Ctl::ExecuteCommand(const QString &line)
{
    const std::vector<int> inView = carriedPointsInView();
    figure_.executeCommand(line.toStdString());
    keepInView(inView);
    objectsChanged();
    repaint();
}

void GP0Ctl::DefineObject(const QString &line)
{
    figure_.defineObject(line.toStdString());
    objectsChanged();
    update();
}

double GP0Ctl::ObjectValue(const QString &name, int)
{
    return figure_.objectValue(name.toStdString()).value_or(0.0);
}

int GP0Ctl::RunTest(const QString &line) { return figure_.runTest(line.toStdString()); }

void GP0Ctl::SetFreeReal(double value, const QString &name)
{
    figure_.setFreeReal(value, name.toStdString());
    objectsChanged();
    repaint();
}

namespace {
bool onACarrier(Construction c)
{
    return c == Construction::PointOnLine || c == Construction::PointOnCircle || c == Construction::PointOnSegment;
}
} // namespace

std::vector<int> GP0Ctl::carriedPointsInView() const
{
    std::vector<int> shown;
    if (!isVisible())
        return shown;
    ensureFitted();
    const QRectF inside = QRectF(visibleArea());
    for (std::size_t i = 0; i < figure_.objects().size(); ++i) {
        const Object &o = figure_.objects()[i];
        const Point *p = std::get_if<Point>(&o.value);
        if (p && !o.appearance.hidden && onACarrier(o.definition.construction) && figure_.isPupilMovable(int(i)) &&
            inside.contains(view_.toPixel(*p)))
            shown.push_back(int(i));
    }
    return shown;
}

// A point that a move or a line took out of view goes to the place of its line or circle nearest
// to where it left the view, or else nearest to the middle of the view; it stays where it is when
// neither is in view.
void GP0Ctl::keepInView(const std::vector<int> &wereInView, const std::string &moved)
{
    if (wereInView.empty())
        return;
    const double margin = 12 * drawingScale();
    const QRectF inside = QRectF(visibleArea()).adjusted(margin, margin, -margin, -margin);
    if (inside.isEmpty())
        return;
    for (int i : wereInView) {
        const Object &o = figure_.objects()[static_cast<std::size_t>(i)];
        const Point *p = std::get_if<Point>(&o.value);
        if (!p || o.name == moved)
            continue;
        const QPointF at = view_.toPixel(*p);
        if (inside.contains(at) || !std::isfinite(at.x()) || !std::isfinite(at.y()))
            continue;
        const Point before = *p;
        const QPointF edge(std::clamp(at.x(), inside.left(), inside.right()), std::clamp(at.y(), inside.top(), inside.bottom()));
        bool back = false;
        for (const QPointF &target : {edge, inside.center()}) {
            if (!figure_.placeMovablePoint(i, view_.toWorld(target)))
                break;
            const Point *now = std::get_if<Point>(&figure_.objects()[static_cast<std::size_t>(i)].value);
            if ((back = now && inside.contains(view_.toPixel(*now))))
                break;
        }
        if (!back)
            figure_.placeMovablePoint(i, before);
    }
}

QString GP0Ctl::MovedObjectName() const { return QString::fromStdString(figure_.movedObjectName()); }

void GP0Ctl::tellScreenReader(const QString &news)
{
    // during a move (or its end), told with what the move changed once it ends; else after the
    // focus a caller may just have given (focusInEvent's queued call)
    if (drag_.active() || endingMove_) {
        access_.holdNews(news);
        return;
    }
    QMetaObject::invokeMethod(this, [this, news] { access_.announce(news); }, Qt::QueuedConnection);
}

void GP0Ctl::holdScreenReaderNews(bool hold)
{
    if (hold == newsHeld_)
        return;
    newsHeld_ = hold;
    if (!hold)
        objectsChanged();
}

void GP0Ctl::setDesignSize(QSize size)
{
    designSize_ = size;
    fitView();
    update();
}

// --- View ----------------------------------------------------------------------------------------

QRect GP0Ctl::visibleArea() const
{
    const int top = (menuBar_ && !menuBar_->isHidden()) ? menuBar_->height() : 0;
    int bottom = height();
    QWidget *win = window();
    if (win && win != this) {
        const int y = mapTo(win, QPoint(0, 0)).y();
        const int clientBottom = win->height() - y;
        if (clientBottom - top >= 60)
            bottom = std::min(bottom, clientBottom);
    }
    return QRect(0, top, width(), std::max(1, bottom - top));
}

void GP0Ctl::fitView() const
{
    fittedArea_ = visibleArea();
    view_ = fitFigure(figure_, designSize_, QRectF(fittedArea_));
}

void GP0Ctl::ensureFitted() const
{
    if (visibleArea() != fittedArea_)
        fitView();
}

const ViewTransform &GP0Ctl::view() const
{
    ensureFitted();
    return view_;
}

void GP0Ctl::recentre()
{
    fitView();
    update();
}

void GP0Ctl::paintEvent(QPaintEvent *event)
{
    ensureFitted();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect area = visibleArea();
    const QRect all = rect();
    if (area.top() > 0)
        painter.fillRect(QRect(0, 0, width(), area.top()), Qt::white);
    if (area.bottom() < all.bottom())
        painter.fillRect(QRect(0, area.bottom() + 1, width(), all.bottom() - area.bottom()), Qt::white);
    PaintHighlights highlights;
    highlights.selected = hasFocus() ? QString::fromStdString(selected_) : QString();
    highlights.hovered = QString::fromStdString(drag_.active() ? drag_.name() : hovered_);
    paintFigure(painter, figure_, view_, QRectF(area), highlights, drawingScale());
}

void GP0Ctl::resizeEvent(QResizeEvent *event)
{
    FigureControl::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    fitView();
}

void GP0Ctl::showEvent(QShowEvent *event)
{
    FigureControl::showEvent(event);
    QWidget *win = window();
    if (win != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = win != this ? win : nullptr;
        if (watchedWindow_)
            watchedWindow_->installEventFilter(this);
    }
    fitView();
}

bool GP0Ctl::eventFilter(QObject *watched, QEvent *event)
{
    // The window's client area decides how much of the component is seen: refit when it changes.
    if (watched == watchedWindow_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        !drag_.active()) {
        fitView();
        update();
    }
    return FigureControl::eventFilter(watched, event);
}

// --- Mouse ---------------------------------------------------------------------------------------

void GP0Ctl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        FigureControl::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    ensureFitted();
    const int index = movablePointAt(figure_, view_, event->position(), kGrabRadius * drawingScale());
    if (index < 0)
        return;
    const Object &o = figure_.objects()[static_cast<std::size_t>(index)];
    const Point at = std::get<Point>(o.value);
    const Point pointer = view_.toWorld(event->position());
    if (drag_.active())
        endMove();
    drag_.begin(o.name, {at.x - pointer.x, at.y - pointer.y});
    keyboardMove_ = false;
    selected_ = o.name;
    access_.focus(selected_);
    setCursor(Qt::ClosedHandCursor);
    update();
}

void GP0Ctl::mouseMoveEvent(QMouseEvent *event)
{
    if (drag_.active() && !keyboardMove_ && !(event->buttons() & Qt::LeftButton)) {
        // The button was released where this widget could not see it (a message box opened by a
        // move handler took the release): the move is over.
        endMove();
        setCursor(Qt::ArrowCursor);
        update();
    }
    if (drag_.active() && !keyboardMove_) {
        const std::vector<int> inView = carriedPointsInView();
        if (drag_.follow(figure_, view_.toWorld(event->position()))) {
            keepInView(inView, selected_);
            objectsChanged();
            update();
            emit EventMobileBougeGP(16);
        }
        return;
    }
    ensureFitted();
    const int index = movablePointAt(figure_, view_, event->position(), kGrabRadius * drawingScale());
    const std::string hovered = index < 0 ? std::string() : figure_.objects()[static_cast<std::size_t>(index)].name;
    if (hovered != hovered_) {
        hovered_ = hovered;
        setCursor(hovered_.empty() ? Qt::ArrowCursor : Qt::OpenHandCursor);
        update();
    }
}

void GP0Ctl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && drag_.active() && !keyboardMove_) {
        endMove();
        setCursor(hovered_.empty() ? Qt::ArrowCursor : Qt::OpenHandCursor);
        update();
        return;
    }
    FigureControl::mouseReleaseEvent(event);
}

void GP0Ctl::leaveEvent(QEvent *event)
{
    if (!hovered_.empty() && !drag_.active()) {
        hovered_.clear();
        unsetCursor();
        update();
    }
    FigureControl::leaveEvent(event);
}

void GP0Ctl::endMove()
{
    const bool byPointer = !keyboardMove_;
    keyboardMove_ = false;
    if (drag_.end()) {
        // what the form does at the end of the move is told with it, once
        endingMove_ = true;
        emit EventMobileBougeGP(0);
        // a drag tells its end, with what the form wrote meanwhile; the keyboard what it has not
        // told yet (the steps of a repeating key)
        access_.moveEnded(byPointer);
        endingMove_ = false;
    }
}

// --- Keyboard ------------------------------------------------------------------------------------

std::vector<std::string> GP0Ctl::tabPoints() const
{
    std::vector<std::string> names;
    const auto &objects = figure_.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object &o = objects[i];
        if (o.kind == Kind::Point && !o.appearance.hidden && isDefined(o.value) && figure_.isPupilMovable(static_cast<int>(i)))
            names.push_back(o.name);
    }
    return names;
}

bool GP0Ctl::selectNext(bool forward, bool tell)
{
    const std::vector<std::string> names = tabPoints();
    if (names.empty())
        return false;
    const auto at = std::find(names.begin(), names.end(), selected_);
    if (at == names.end()) {
        selected_ = forward ? names.front() : names.back();
    } else {
        const auto k = at - names.begin();
        const auto next = forward ? k + 1 : k - 1;
        if (next < 0 || next >= static_cast<long>(names.size()))
            return false; // past the last point: on to the next control
        selected_ = names[static_cast<std::size_t>(next)];
    }
    if (tell)
        access_.focus(selected_);
    update();
    return true;
}

bool GP0Ctl::focusNextPrevChild(bool next)
{
    if (hasFocus() && selectNext(next))
        return true;
    selected_.clear();
    access_.focus({});
    update();
    return FigureControl::focusNextPrevChild(next);
}

void GP0Ctl::focusInEvent(QFocusEvent *event)
{
    FigureControl::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        selected_.clear();
        if (!selectNext(event->reason() == Qt::TabFocusReason, false))
            access_.focus({});
    }
    // Qt tells a screen reader that the component has the focus after this handler: the point
    // chosen (or just built) is told afterwards, so that it is the one heard (once: not when it
    // was told meanwhile, as a tool does when its dialog has closed).
    const long told = access_.focusTells();
    QMetaObject::invokeMethod(
        this, [this, told] {
            if (hasFocus() && access_.focusTells() == told)
                access_.focus(access_.focusSerial() >= 0 ? access_.focusName() : selected_);
        },
        Qt::QueuedConnection);
    update();
}

void GP0Ctl::focusOutEvent(QFocusEvent *event)
{
    if (drag_.active() && keyboardMove_)
        endMove();
    access_.forgetToldNote();
    FigureControl::focusOutEvent(event);
    update();
}

void GP0Ctl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_F10 || key == Qt::Key_Menu) && openMenuFromKeyboard())
        return;
    double dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = 1; break;
    case Qt::Key_Down: dy = -1; break;
    default: FigureControl::keyPressEvent(event); return;
    }
    const int index = figure_.find(selected_);
    if (index < 0 || !figure_.isPupilMovable(index) || (drag_.active() && !keyboardMove_)) {
        event->ignore();
        return;
    }
    ensureFitted();
    const Object &o = figure_.objects()[static_cast<std::size_t>(index)];
    // A whole-coordinate point moves by one unit; any other by one pixel (ten with Shift).
    double step = o.definition.construction == Construction::IntegerPoint ? 1.0 : 1.0 / view_.scale;
    if (o.definition.construction != Construction::IntegerPoint && (event->modifiers() & Qt::ShiftModifier))
        step *= 10;
    // A key held down: X may send the repeated presses without their releases, and without the
    // repeat flag; a press while the key's move goes on is a repeat all the same.
    const bool repeating = event->isAutoRepeat() || (drag_.active() && keyboardMove_);
    if (!drag_.active()) {
        drag_.begin(selected_);
        keyboardMove_ = true;
    }
    const std::vector<int> inView = carriedPointsInView();
    if (drag_.nudge(figure_, {dx * step, dy * step})) {
        keepInView(inView, selected_);
        objectsChanged();
        update();
        emit EventMobileBougeGP(16);
        access_.stepped(repeating);
    }
}

void GP0Ctl::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && !event->isAutoRepeat() && drag_.active() && keyboardMove_) {
        endMove();
        return;
    }
    FigureControl::keyReleaseEvent(event);
}

// --- Menus and tools -----------------------------------------------------------------------------

bool GP0Ctl::openMenuFromKeyboard()
{
    const QList<QAction *> tops = menuBar_->actions();
    if (tops.isEmpty())
        return false;
    menuBar_->setActiveAction(tops.first()); // opens its menu
    if (QMenu *menu = tops.first()->menu()) {
        for (QAction *entry : menu->actions())
            if (entry->isEnabled() && entry->isVisible() && !entry->isSeparator()) {
                menu->setActiveAction(entry);
                break;
            }
    }
    return true;
}

void GP0Ctl::contextMenuEvent(QContextMenuEvent *event)
{
    if (drag_.active())
        return;
    // the menu key (where it comes as a context menu): the menu bar, as F10
    if (event->reason() == QContextMenuEvent::Keyboard && openMenuFromKeyboard())
        return;
    QMenu menu(this);
    const QPointF click = event->pos();
    buildContextMenu(&menu, figure_.withheldOptions(), [this, click](ToolId id) { runTool(id, click); });
    if (menu.isEmpty())
        return;
    updateUndoEntry(&menu);
    menu.exec(event->globalPos());
}

void GP0Ctl::runTool(ToolId id, std::optional<QPointF> click)
{
    if (!toolEntry(id) || isWithheld(QString::fromLatin1(toolEntry(id)->path), figure_.withheldOptions()))
        return;
    if (drag_.active())
        endMove();
    switch (id) {
    case ToolId::Undo: {
        access_.dropNote();
        // what goes is said: the last construction (with what was built on it)
        QString removed;
        const auto &objects = figure_.objects();
        for (std::size_t i = objects.size(); i-- > 0;)
            if (objects[i].origin == Origin::PupilTool) {
                removed = figure_accessibility::removedNote(figure_, static_cast<int>(i));
                break;
            }
        if (figure_.undoLastPupilObject()) {
            if (figure_.find(selected_) < 0)
                selected_.clear();
            if (figure_.find(hovered_) < 0)
                hovered_.clear();
            objectsChanged();
            repaint();
            if (!removed.isEmpty())
                tellScreenReader(removed);
            emit constructionUndone();
        }
        return;
    }
    case ToolId::Recentre:
        recentre();
        return;
    case ToolId::Help:
        showHelp();
        return;
    default:
        break;
    }
    ensureFitted();
    ToolContext context;
    context.figure = &figure_;
    context.parent = this;
    context.view = view_;
    context.visiblePixels = QRectF(visibleArea());
    context.click = click;
    context.drawingScale = drawingScale();
    context.lines = &pupilLines_;
    const QString built = runConstructionTool(id, context);
    if (!built.isEmpty()) {
        if (figure_.find(selected_) < 0) // a renamed point
            selected_.clear();
        if (figure_.find(hovered_) < 0)
            hovered_.clear();
        objectsChanged();
        const int index = figure_.find(built.toStdString());
        if (id != ToolId::RenameObject && index >= 0) {
            // the new object is heard once, by giving it the focus; a new free point is the one
            // the arrows move
            selected_ = figure_.isPupilMovable(index) && figure_.objects()[static_cast<std::size_t>(index)].kind == Kind::Point
                            ? built.toStdString()
                            : std::string();
            access_.setOnceNote(built.toStdString(), figure_accessibility::builtNote(figure_, index));
            access_.focus(built.toStdString());
        }
        repaint();
    }
}

bool GP0Ctl::hasPupilConstruction() const
{
    for (const Object &o : figure_.objects())
        if (o.origin == Origin::PupilTool)
            return true;
    return false;
}

void GP0Ctl::updateUndoEntry(QMenu *menu)
{
    for (QAction *a : menu->actions())
        if (a->data().toString() == QLatin1String("1-1"))
            a->setEnabled(hasPupilConstruction());
}

void GP0Ctl::showHelp()
{
    // As wide as 34 rows of its magnified font allow on the screen, scrolled when taller than it.
    FittedDialog box(this);
    box.setObjectName(QStringLiteral("figureHelp"));
    box.setWindowTitle(QStringLiteral("Aide"));
    box.setTextWidthInRows(34);
    auto *text = new QLabel(figureHelpText(), &box);
    text->setObjectName(QStringLiteral("helpText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    box.body()->addWidget(text);
    auto *ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.buttonRow()->addWidget(ok, 0, Qt::AlignHCenter);
    box.exec();
}
