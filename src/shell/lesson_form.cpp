// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_form.h"

#include "available_area.h"
#include "course_fonts.h"
#include "drawn_region.h"
#include "form_registry.h"
#include "frame_layout.h"
#include "rich_text_pane.h"
#include "screen_reader.h"
#include "screen_scale.h"
#include "platform.h"
#include "text_box.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

LessonForm::LessonForm(const QString &formName, const QString &caption, float figureWidthFactor, bool movable,
                       QWidget *parent)
    : CourseForm(formName, parent), m_k(figureWidthFactor), m_movable(movable)
{
    setWindowTitle(caption);
}

QFont LessonForm::lessonFont()
{
    return courseFont(9.6);
}

void LessonForm::addFigure(QWidget *figure, const TwipsRect &design)
{
    figure->setParent(this);
    placeAtTwips(figure, design);
    m_figures.append({figure, design});
}

void LessonForm::place(QWidget *control, const TwipsRect &design)
{
    control->setParent(this);
    controls().place(control, design);
}

void LessonForm::setControlFont(QWidget *control, const QFont &design)
{
    controls().setFont(control, design);
}

RichTextPane *LessonForm::addLessonText(const QString &bareFileName, const TwipsRect &design)
{
    auto *pane = new RichTextPane(bareFileName, this);
    controls().place(pane, design);
    screen_reader::setLessonText(this, pane);
    return pane;
}

void LessonForm::layOutFrame()
{
    // Restored, the window takes the screen's free area, its frame included; shown, it is
    // maximised there (CourseForm::present).
    const QRect area = availableArea();
    m_restoredPos = area.topLeft();
    resize(largestClientSize(this));
    // Once the native window exists (its frame was asked of it), QWidget::move() offsets the client
    // area by the frame Qt knows of, none before the window manager has drawn it: the title bar
    // would then be above the screen. The client area is placed inside the frame that the area's
    // corner holds.
    if (windowHandle()) {
        const QMargins frame = windowFrame(this);
        setGeometry(QRect(m_restoredPos + QPoint(frame.left(), frame.top()), size()));
    } else {
        move(m_restoredPos);
    }
    layOutFigures();
    applyScale();
}

void LessonForm::layOutFigures()
{
    // The figures take their share k of the screen's width while the window spans the free area
    // (maximised, or restored at its load size), of the window's own width when it was given a
    // narrower one; they are as tall as the screen, their tops kept.
    const double dpi = screenDpi();
    const int spanned = width() >= largestClientSize(this).width() ? screenPixels().width() : width();
    const TwipsSize across = screenSizeInTwips(QSize(spanned, screenPixels().height()), dpi);
    for (const Figure &figure : std::as_const(m_figures)) {
        const QRect place = twipsToPixels(figureLoadLayout(across, m_k, figure.design.top), dpi);
        if (figure.widget->geometry() != place)
            figure.widget->setGeometry(place);
    }
}

void LessonForm::resizeEvent(QResizeEvent *event)
{
    CourseForm::resizeEvent(event);
    // A window given a new size (maximised, restored, or resized by the window manager) is laid
    // out again across: no strip is left beside the figures and no part of them hangs outside.
    layOutFigures();
}

void LessonForm::applyScale()
{
    CourseForm::applyScale();
    // The figures keep their share of the screen; their marks, lines and letters follow the factor.
    const double factor = controls().factor();
    for (const Figure &figure : std::as_const(m_figures))
        figure.widget->setProperty("drawingScale", factor);
}

bool LessonForm::fitsAtFactor(double factor) const
{
    // The client area of the maximised window: the screen's free area less the window's frame.
    const QSize client = largestClientSize(this);
    int figureLeft = client.width();
    for (const Figure &figure : std::as_const(m_figures))
        figureLeft = std::min(figureLeft, figure.widget->x());
    const double unzoomed = layoutFactorFor(screenDpi(), screenScale(), 1.0);
    return controls().columnFits(factor, unzoomed, figureLeft, client.height());
}

QRegion LessonForm::occupiedArea() const
{
    // The whole column, with the controls that later steps show.
    QRegion taken = QRegion(controls().controlsAt(controls().factor()).translated(mapToGlobal(QPoint(0, 0))));
    const int cell = std::max(4, int(std::lround(8 * controls().factor())));
    for (const Figure &figure : std::as_const(m_figures)) {
        if (!figure.widget->isVisible())
            continue;
        const QRect shown = figure.widget->rect().intersected(QRect(figure.widget->mapFrom(this, QPoint(0, 0)), size()));
        taken += drawnRegion(figure.widget, shown, cell).translated(figure.widget->mapToGlobal(QPoint(0, 0)));
    }
    return taken;
}

void LessonForm::load()
{
    layOutFrame();
    onLoad();
    (void)takeShownNews(); // what a window shows at its opening is no news
}

QString LessonForm::takeShownNews(const QString &between)
{
    const QList<QWidget *> controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const auto isNew = [this](const QWidget *w) { return !w->isHidden() && !m_shownBefore.count(w); };
    QList<const TextBox *> boxes;
    for (const QWidget *w : controls)
        if (auto *box = qobject_cast<const TextBox *>(w); box && isNew(box))
            boxes << box;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox *a, const TextBox *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList words;
    for (const TextBox *box : boxes) {
        const QString text = box->text().simplified();
        if (!box->isFixed() && (text.isEmpty() || box->text() == kBlank))
            words << QStringLiteral("…");
        else if (!text.isEmpty())
            words << text;
    }
    QString said = words.join(between).replace(QStringLiteral(" ²"), QStringLiteral("²"));
    QList<const QPushButton *> buttons;
    for (const QWidget *w : controls)
        if (auto *b = qobject_cast<const QPushButton *>(w); b && isNew(b) && !b->text().simplified().isEmpty())
            buttons << b;
    std::sort(buttons.begin(), buttons.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList captions;
    for (const QPushButton *b : buttons)
        captions << b->text().simplified();
    if (!captions.isEmpty()) {
        if (!said.isEmpty() && !said.endsWith(QLatin1Char('.')))
            said += QLatin1Char('.');
        said += (said.isEmpty() ? QString() : QStringLiteral(" ")) +
                (captions.size() == 1 ? QStringLiteral("Nouveau bouton : ") : QStringLiteral("Nouveaux boutons : ")) +
                captions.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    m_shownBefore.clear();
    for (const QWidget *w : controls)
        if (!w->isHidden())
            m_shownBefore.insert(w);
    return said;
}

void LessonForm::suite(const QString &target)
{
    close();
    openForm(target.isEmpty() ? QString(kTableOfContents) : target);
}

void LessonForm::refaire(const QString &target)
{
    const QString again = target.isEmpty() ? formName() : target;
    close();
    openForm(again);
}

// A form that cannot be moved tells the window manager so at each show (its Motif hints leave
// out the move).
void LessonForm::showEvent(QShowEvent *event)
{
    CourseForm::showEvent(event);
    if (!m_movable)
        platform::forbidWindowMove(this);
}

// A form that cannot be moved, under a window manager that ignores the hint: when such a window is moved in its restored state it puts itself back at its
// place once the move is done. If the window manager insists on another place (a panel, say),
// that place is kept rather than fought over. Maximised windows are not moved by the window
// manager in any case.
void LessonForm::moveEvent(QMoveEvent *event)
{
    CourseForm::moveEvent(event);
    if (m_movable || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    if (pos() == m_restoredPos) {
        m_snapIssued = false;
        return;
    }
    if (m_snapIssued) {
        m_snapIssued = false;
        m_restoredPos = pos();
        return;
    }
    if (m_snapPending)
        return;
    m_snapPending = true;
    QTimer::singleShot(0, this, [this] {
        m_snapPending = false;
        if (windowState() == Qt::WindowNoState && pos() != m_restoredPos) {
            m_snapIssued = true;
            move(m_restoredPos);
        }
    });
}

void LessonForm::closeEvent(QCloseEvent *event)
{
    CourseForm::closeEvent(event);
    onUnload();
    showTableOfContents();
}
