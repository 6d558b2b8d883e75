// SPDX-License-Identifier: GPL-3.0-or-later
#include "ge0ctl.h"

#include "space_accessibility.h"
#include "space_painter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QToolButton>

#include <cmath>
#include <functional>

using namespace pytha::space;

namespace {

// On a menu opened from the keyboard: its first entry is chosen once it shows, as Down would
// choose it (a submenu is not opened), and it stays chosen when the pointer, which the pupil did
// not move, leaves the menu (Qt would clear it).
class FirstEntryChosen : public QObject {
public:
    explicit FirstEntryChosen(QMenu *menu) : QObject(menu), menu_(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (menu_->isVisible() && !menu_->activeAction()) {
                    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                    QCoreApplication::sendEvent(menu_, &down);
                }
            });
        return event->type() == QEvent::Leave;
    }

private:
    QMenu *menu_;
};

int &pauseSetting()
{
    static int pause = 40; // milliseconds each step of a turn stays on the screen
    return pause;
}

QString viewCommandLabel(const SpaceFigure &figure, const SpaceObject &command)
{
    QString what;
    if (command.storedView) {
        what = QStringLiteral("vue mémorisée");
    } else {
        const auto &plane = figure.objects()[command.plane];
        QString points;
        for (int p : plane.points)
            points += QString::fromStdString(figure.objects()[p].name);
        what = QStringLiteral("vue de face du plan %1 (%2)")
                   .arg(QString::fromStdString(plane.name), points);
    }
    return QStringLiteral("Touche %1 : %2").arg(command.key).arg(what);
}

// What a screen reader calls the view a command shows.
QString viewCommandName(const SpaceFigure &figure, const SpaceObject &command)
{
    if (command.storedView)
        return QStringLiteral("vue mémorisée");
    if (command.plane < 0)
        return {};
    QString points;
    for (int p : figure.objects()[static_cast<std::size_t>(command.plane)].points)
        points += QString::fromStdString(figure.objects()[static_cast<std::size_t>(p)].name);
    return QStringLiteral("vue de face du plan %1").arg(points);
}

// A view the pupil turned to: its turn about oz and its tilt, in whole degrees.
QString turnedViewName(const ViewAngles &view)
{
    const long about = std::lround(degrees(view.vertical));
    const long tilt = std::lround(degrees(view.horizontal));
    return QStringLiteral("vue tournée : %1° autour de oz, inclinaison %2°").arg(about).arg(tilt);
}

} // namespace

GE0Ctl::GE0Ctl(const QString &figureText, QWidget *parent) : FigureControl(parent)
{
    space_accessibility::install();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    menuButton_ = new QToolButton(this);
    menuButton_->setText(QStringLiteral("≡"));
    menuButton_->setToolTip(QStringLiteral("Menu de la figure"));
    menuButton_->setAutoRaise(true);
    QFont big = menuButton_->font();
    big.setPixelSize(20);
    menuButton_->setFont(big);
    menuButton_->setFocusPolicy(Qt::NoFocus);
    menuButton_->move(4, 4);
    connect(menuButton_, &QToolButton::clicked, this, [this] {
        showMenuAt(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
    });
    setFigureText(figureText);
}

GE0Ctl::~GE0Ctl() = default;

void GE0Ctl::setDrawingScale(double scale)
{
    FigureControl::setDrawingScale(scale);
    QFont big = menuButton_->font();
    big.setPixelSize(int(std::lround(20 * drawingScale())));
    menuButton_->setFont(big);
    menuButton_->adjustSize();
    const int margin = int(std::lround(4 * drawingScale()));
    menuButton_->move(viewArea().topLeft() + QPoint(margin, margin));
}

void GE0Ctl::setFigureText(const QString &text)
{
    text_ = text;
    const QByteArray utf8 = text.toUtf8();
    figure_ = SpaceFigure::fromText(std::string_view(utf8.constData(), size_t(utf8.size())),
                                    &diagnostics_);
    sceneStale_ = true;
    update();
}

const Scene &GE0Ctl::scene() const
{
    const QRect area = viewArea();
    const ViewAngles view = figure_.view();
    if (!sceneStale_ && area == sceneArea_ && view.vertical == sceneView_.vertical &&
        view.horizontal == sceneView_.horizontal && view.frontal == sceneView_.frontal)
        return scene_;
    scene_ = buildScene(figure_, projectionFor(figure_, QRectF(area)));
    sceneStale_ = false;
    sceneView_ = view;
    sceneArea_ = area;
    ++sceneBuilds_;
    return scene_;
}

void GE0Ctl::setStepPause(int milliseconds) { pauseSetting() = std::max(0, milliseconds); }

int GE0Ctl::stepPause() { return pauseSetting(); }

void GE0Ctl::ExecuteCommand(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    const LineOutcome outcome =
        figure_.execute(std::string_view(utf8.constData(), size_t(utf8.size())));
    lastError_ = QString::fromStdString(outcome.reason);
    if (outcome.kind != LineOutcome::Kind::Rejected)
        sceneStale_ = true;
    switch (outcome.kind) {
    case LineOutcome::Kind::Rejected:
        return;
    case LineOutcome::Kind::KeyCommand:
        runKey(outcome.key, outcome.times);
        return;
    case LineOutcome::Kind::Appearance:
    case LineOutcome::Kind::Definition:
        update();
        return;
    }
}

void GE0Ctl::runKey(int key, int times)
{
    if (turning_)
        return;
    const std::vector<int> commands = figure_.commandsForKey(key);
    turnTo(figure_.pressSteps(key, times));
    if (times > 0 && !commands.empty()) // the view the last command turned to
        setViewName(viewCommandName(figure_, figure_.objects()[static_cast<std::size_t>(commands.back())]));
}

void GE0Ctl::turnByArrow(int key)
{
    const ViewAngles from = figure_.view();
    const double step = radians(kArrowTurnDegrees);
    // as a drag of the pointer that way: right turns about oz, down tilts about the horizontal axis
    double dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return;
    }
    ViewAngles to = from;
    to.vertical = wrapAngle(from.vertical + dx * step);
    to.horizontal = std::clamp(from.horizontal + dy * step, -kPi / 2, kPi / 2);
    if (turnAngle(from, to) < 1e-9)
        return; // tilted as far as it goes
    turnTo(turnSteps(from, to, kArrowTurnSteps));
    setViewName(turnedViewName(figure_.view()));
}

void GE0Ctl::setViewName(const QString &name)
{
    viewName_ = name;
    space_accessibility::viewChanged(this);
}

// A turn is synchronous: each view is painted at once and held until its time (one step pause
// after the one before); no event is handled meanwhile, so the pupil's clicks and keys wait until
// the turn is over and the next run-time line sees the finished view. A press has at most
// kMaxPressSteps views; when a paint takes longer than the pause, the turn goes on at the view due
// by then, so it never lasts more than its views' pauses and one paint.
void GE0Ctl::turnTo(const std::vector<ViewAngles> &steps)
{
    turning_ = true;
    const qint64 pause = isVisible() ? pauseSetting() : 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastPaint = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (pause > 0) {
            i = std::max(i, std::min(std::size_t(clock.elapsed() / pause), steps.size() - 1));
            // A view whose paint would end after the last one is due is passed over: the turn never
            // holds the window longer than its pauses and one paint.
            if (clock.elapsed() + lastPaint > qint64(steps.size() - 1) * pause)
                i = steps.size() - 1;
        }
        figure_.setView(steps[i]);
        const qint64 paintStart = clock.elapsed();
        repaint();
        lastPaint = clock.elapsed() - paintStart;
        if (pause > 0) {
            const qint64 wait = qint64(i + 1) * pause - clock.elapsed();
            if (wait > 0)
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }
    turning_ = false;
}

QRect GE0Ctl::viewArea() const
{
    QRect area = rect();
    const QWidget *w = this;
    QPoint origin(0, 0); // origin of `w` in this component's coordinates
    while (!w->isWindow() && w->parentWidget()) {
        origin -= w->pos();
        w = w->parentWidget();
        area &= QRect(origin, w->size());
    }
    return area.isEmpty() ? rect() : area;
}

void GE0Ctl::paintEvent(QPaintEvent *)
{
    ++paintCount_;
    QPainter painter(this);
    const QRect area = viewArea();
    if (area != rect())
        painter.fillRect(rect(), Qt::white);
    paintFigure(painter, figure_, area, drawingScale());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(120, 150, 200), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
}

void GE0Ctl::resizeEvent(QResizeEvent *event)
{
    FigureControl::resizeEvent(event);
    const int margin = int(std::lround(4 * drawingScale()));
    menuButton_->move(viewArea().topLeft() + QPoint(margin, margin));
}

void GE0Ctl::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && !figure_.commandsForKey(k - Qt::Key_0).empty() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        runKey(k - Qt::Key_0);
        event->accept();
        return;
    }
    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        turnByArrow(k);
        event->accept();
        return;
    }
    if (k == Qt::Key_F10 || k == Qt::Key_Menu) {
        showMenuAt(mapToGlobal(viewArea().center()), true);
        event->accept();
        return;
    }
    FigureControl::keyPressEvent(event);
}

void GE0Ctl::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // The right button turns the figure (the exercise's hint says so); the left one too, for a
    // pupil who tries it first.
    if (!dragging_ && (event->button() == Qt::RightButton || event->button() == Qt::LeftButton)) {
        dragButton_ = event->button();
        dragging_ = true;
        dragMoved_ = false;
        dragStart_ = dragLast_ = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    FigureControl::mousePressEvent(event);
}

void GE0Ctl::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !(event->buttons() & dragButton_)) {
        FigureControl::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if ((p - dragStart_).manhattanLength() > 3)
        dragMoved_ = true;
    if (dragMoved_) {
        const QPoint d = p - dragLast_;
        figure_.setView(draggedView(figure_.view(), d.x(), d.y()));
        dragLast_ = p;
        update();
    }
    event->accept();
}

void GE0Ctl::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragging_ && event->button() == dragButton_) {
        dragging_ = false;
        unsetCursor();
        // A right click without a drag opens the menu.
        if (!dragMoved_ && dragButton_ == Qt::RightButton)
            showMenuAt(event->globalPosition().toPoint());
        if (dragMoved_)
            setViewName(turnedViewName(figure_.view()));
        event->accept();
        return;
    }
    FigureControl::mouseReleaseEvent(event);
}

void GE0Ctl::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button turns the figure; the menu opens on its release without a drag.
    if (event->reason() != QContextMenuEvent::Mouse)
        showMenuAt(event->globalPos(), true);
    event->accept();
}

QMenu *GE0Ctl::createMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    auto allowed = [this](const QString &path) {
        return figure_.isOptionAllowed(path.toStdString());
    };
    auto setPath = [](QAction *a, const QString &path) { a->setData(path); };

    // 1 Affichage: the view commands by key, back to the initial view.
    if (allowed(QStringLiteral("1"))) {
        QMenu *view = menu->addMenu(QStringLiteral("Affichage"));
        setPath(view->menuAction(), QStringLiteral("1"));
        if (allowed(QStringLiteral("1-1"))) {
            QMenu *views = view->addMenu(QStringLiteral("Vues"));
            setPath(views->menuAction(), QStringLiteral("1-1"));
            int n = 0;
            for (int key = 0; key <= 9; ++key) {
                for (int c : figure_.commandsForKey(key)) {
                    const QString path = QStringLiteral("1-1-%1").arg(++n);
                    if (!allowed(path))
                        continue;
                    QAction *a = views->addAction(viewCommandLabel(figure_, figure_.objects()[c]));
                    setPath(a, path);
                    connect(a, &QAction::triggered, this,
                            [this, c] { turnTo(figure_.commandSteps(c)); });
                }
            }
            if (views->isEmpty())
                views->menuAction()->setEnabled(false);
        }
        if (allowed(QStringLiteral("1-2"))) {
            QAction *a = view->addAction(QStringLiteral("Revenir à la vue initiale"));
            setPath(a, QStringLiteral("1-2"));
            connect(a, &QAction::triggered, this,
                    [this] { turnTo(turnSteps(figure_.view(), figure_.initialView(), 10)); });
        }
    }
    // 6 Options.
    if (allowed(QStringLiteral("6")) && allowed(QStringLiteral("6-1"))) {
        QMenu *options = menu->addMenu(QStringLiteral("Options"));
        setPath(options->menuAction(), QStringLiteral("6"));
        QAction *a = options->addAction(QStringLiteral("Parties cachées en pointillé"));
        setPath(a, QStringLiteral("6-1"));
        a->setCheckable(true);
        a->setChecked(figure_.hiddenPartsDotted());
        connect(a, &QAction::toggled, this, [this](bool on) {
            figure_.setHiddenPartsDotted(on);
            sceneStale_ = true;
            update();
        });
    }
    // 7 Aide.
    if (allowed(QStringLiteral("7")) && allowed(QStringLiteral("7-1"))) {
        QMenu *help = menu->addMenu(QStringLiteral("Aide"));
        setPath(help->menuAction(), QStringLiteral("7"));
        QAction *a = help->addAction(QStringLiteral("Tourner la figure"));
        setPath(a, QStringLiteral("7-1"));
        connect(a, &QAction::triggered, this, &GE0Ctl::showHelp);
    }
    return menu;
}

QStringList GE0Ctl::menuPaths()
{
    QStringList paths;
    QMenu *menu = createMenu();
    std::function<void(QMenu *)> walk = [&](QMenu *m) {
        for (QAction *a : m->actions()) {
            if (a->data().isValid())
                paths << a->data().toString();
            if (a->menu())
                walk(a->menu());
        }
    };
    walk(menu);
    delete menu;
    return paths;
}

void GE0Ctl::showMenuAt(const QPoint &globalPos, bool onFirstEntry)
{
    QMenu *menu = createMenu(this);
    if (onFirstEntry)
        new FirstEntryChosen(menu);
    if (!menu->isEmpty())
        menu->exec(globalPos);
    menu->deleteLater();
}

void GE0Ctl::showHelp()
{
    QString keys;
    for (int key = 0; key <= 9; ++key)
        for (int c : figure_.commandsForKey(key))
            keys += QStringLiteral("\n") + viewCommandLabel(figure_, figure_.objects()[c]);
    FigureMessage(QStringLiteral("OK,en haut"), QStringLiteral("Aide"),
                  QStringLiteral("Pour tourner la figure, déplacer la souris avec le bouton droit "
                                 "enfoncé, ou, au clavier, appuyer sur les flèches.") +
                      (keys.isEmpty() ? QString()
                                      : QStringLiteral("\nLes touches du clavier :") + keys));
}
