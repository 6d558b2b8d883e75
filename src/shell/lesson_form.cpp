// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_form.h"

#include "course_fonts.h"
#include "form_registry.h"
#include "frame_layout.h"
#include "rich_text_pane.h"
#include "screen_scale.h"
#include "platform.h"
#include "text_box.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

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
    (void)takeShownNews(); // what a window shows at its opening is no news
}

QString LessonForm::takeShownNews()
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
    QString said = words.join(QLatin1Char(' ')).replace(QStringLiteral(" ²"), QStringLiteral("²"));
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
