// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_form.h"

#include "course_fonts.h"
#include "form_registry.h"
#include "frame_layout.h"
#include "rich_text_pane.h"
#include "screen_scale.h"
#include "platform.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTimer>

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
    return pane;
}

void LessonForm::layOutFrame()
{
    const TwipsSize screen = screenTwips();
    const double dpi = screenDpi();
    const QRect window = twipsToPixels(windowLoadLayout(screen), dpi);
    m_restoredPos = window.topLeft();
    resize(window.size());
    move(m_restoredPos);
    for (const Figure &figure : std::as_const(m_figures))
        figure.widget->setGeometry(twipsToPixels(figureLoadLayout(screen, m_k, figure.design.top), dpi));
    applyScale();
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
    const QSize screen = screenPixels();
    int figureLeft = screen.width();
    for (const Figure &figure : std::as_const(m_figures))
        figureLeft = std::min(figureLeft, figure.widget->x());
    const double unzoomed = layoutFactorFor(screenDpi(), screenScale(), 1.0);
    return controls().columnFits(factor, unzoomed, figureLeft, screen.height());
}

void LessonForm::load()
{
    layOutFrame();
    onLoad();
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
