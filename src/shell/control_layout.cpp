// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_layout.h"

#include "rich_text_pane.h"
#include "screen_scale.h"
#include "text_box.h"
#include "window_factor.h"

#include <QApplication>

// Finds the control's entry or appends an empty one, so place() and setFont() can come in either
// order and share one entry. The reference points into m_entries and holds only until the next
// append.
ControlLayout::Entry &ControlLayout::entryFor(QWidget *control)
{
    for (Entry &entry : m_entries)
        if (entry.control == control)
            return entry;
    m_entries.append({control, std::nullopt, std::nullopt});
    return m_entries.last();
}

void ControlLayout::applyTo(const Entry &entry, double dpi, double scale) const
{
    QWidget *control = entry.control;
    // The QPointer turns null when the control is destroyed; its entry stays in the list and is
    // passed over.
    if (!control)
        return;
    // These two classes take the scale itself, and the text box its design font unscaled; a font
    // already scaled here would be magnified twice.
    if (auto *box = qobject_cast<TextBox *>(control)) {
        box->setFontScale(scale);
        if (entry.font)
            box->setDesignFont(*entry.font);
    } else if (auto *pane = qobject_cast<RichTextPane *>(control)) {
        pane->setFontScale(scale);
    } else if (entry.font) {
        control->setFont(scaledFont(*entry.font, scale));
    }
    if (entry.design)
        control->setGeometry(twipsToPixels(*entry.design, dpi));
}

double ControlLayout::factor() const { return m_factor > 0 ? m_factor : layoutFactor(); }

// Point sizes already grow with the screen's dpi, so only the rest is applied: at factor 1.5 the
// scale is 1.5 on a 96 dpi screen, but 1.0 on a 144 dpi one.
double ControlLayout::fontScale() const { return 96.0 * factor() / screenDpi(); }

void ControlLayout::place(QWidget *control, const TwipsRect &design)
{
    Entry &entry = entryFor(control);
    entry.design = design;
    applyTo(entry, 96.0 * factor(), fontScale());
}

void ControlLayout::setFont(QWidget *control, const QFont &design)
{
    Entry &entry = entryFor(control);
    entry.font = design;
    applyTo(entry, 96.0 * factor(), fontScale());
}

void ControlLayout::setFixedWindowSize(const TwipsSize &design)
{
    m_fixedSize = design;
    m_window->setFixedSize(twipsToPixels(design, 96.0 * factor()));
}

void ControlLayout::apply(double factor)
{
    // Set before fontScale() is called below, which reads it through factor().
    m_factor = factor > 0 ? factor : layoutFactor();
    // What the window opens (its menus, pop-ups and dialogs) is magnified alike.
    setWindowFactor(m_window, m_factor);
    const double dpi = 96.0 * m_factor;
    const double scale = fontScale();
    // The window's own font, the one its controls without a font of their own take (at factor 1
    // the window keeps the font it inherits).
    if (!m_windowFont)
        m_windowFont = m_window->font();
    // Scales from the font kept at the first call, so repeated zooms do not multiply. Once a font
    // has been set, a return to scale 1 must set it again to undo the magnified one.
    if (scale != 1.0 || m_window->testAttribute(Qt::WA_SetFont))
        m_window->setFont(scaledFont(*m_windowFont, scale));
    if (m_fixedSize)
        m_window->setFixedSize(twipsToPixels(*m_fixedSize, dpi));
    for (const Entry &entry : std::as_const(m_entries))
        applyTo(entry, dpi, scale);
}

// Computed from the design rectangles without moving a control, so a factor can be tried before it
// is applied.
QRect ControlLayout::controlsAt(double factor) const
{
    QRect all;
    for (const Entry &entry : m_entries)
        if (entry.control && entry.design)
            all |= twipsToPixels(*entry.design, 96.0 * factor);
    return all;
}

QList<ControlLayout::Placed> ControlLayout::placed() const
{
    QList<Placed> out;
    for (const Entry &entry : m_entries)
        if (entry.control && entry.design)
            out.append({entry.control.data(), *entry.design});
    return out;
}

QSize ControlLayout::fixedWindowSizeAt(double factor) const
{
    // The default QSize counts as empty, which sends CourseForm::fitsAtFactor on to the column of
    // controls.
    return m_fixedSize ? twipsToPixels(*m_fixedSize, 96.0 * factor) : QSize();
}

bool ControlLayout::columnFits(double factor, double reference, int figureLeft, int bottom) const
{
    const QRect column = controlsAt(factor);
    if (column.isEmpty())
        return true;
    const QRect atReference = controlsAt(reference);
    // Pixels past the figure's left edge, 0 when the column stops short of it. With figureLeft at
    // 300, a column ending at 320 at the reference allows 20, so one ending at 330 does not fit.
    const int into = std::max(0, column.x() + column.width() - figureLeft);
    const int intoAtReference = std::max(0, atReference.x() + atReference.width() - figureLeft);
    return into <= intoAtReference && column.y() + column.height() <= bottom;
}
