// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's own controls are laid out: each control at its design rectangle in twips and
// in its design font, both magnified by the screen's factor (screen_scale.h). The window keeps one
// ControlLayout; the same call that places a control at load lays it out again when the factor
// changes, so no form converts or multiplies anything by itself.
#pragma once

#include "twips.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class ControlLayout {
public:
    explicit ControlLayout(QWidget *window) : m_window(window) {}

    // Places `control` (a child of the window) at `design` twips at the current factor.
    void place(QWidget *control, const TwipsRect &design);
    // Gives `control` its design font, magnified now and at every later factor. A control given
    // no font of its own takes the window's, which is magnified likewise. Text boxes and the
    // lesson text pane magnify their own fonts (they also fit or scale their texts).
    void setFont(QWidget *control, const QFont &design);
    // A window of a fixed size in twips (the About window, the calculator).
    void setFixedWindowSize(const TwipsSize &design);

    // Lays every control out again at `factor` (by default the screen's, screen_scale.h), with
    // the window's font; the controls placed later follow the same factor.
    void apply(double factor = 0);
    // The factor the window is laid out at.
    double factor() const;

    // The union of the controls' rectangles (pixels) at `factor`, shown or not: what the window's
    // column of texts and buttons takes at that factor. Empty when there is no control.
    QRect controlsAt(double factor) const;
    // The fixed window size at `factor` (empty when the window has none).
    QSize fixedWindowSizeAt(double factor) const;

    // The controls laid out from a design rectangle, with that rectangle (for the tests and the
    // measurements of a window's layout).
    struct Placed {
        QWidget *control;
        TwipsRect design;
    };
    QList<Placed> placed() const;

    // Whether the figure-free column of controls, at `factor`, reaches into the figure that starts
    // at `figureLeft` no further than at factor `reference`, and ends above `bottom` (pixels).
    bool columnFits(double factor, double reference, int figureLeft, int bottom) const;

private:
    struct Entry {
        QPointer<QWidget> control;
        std::optional<TwipsRect> design;
        std::optional<QFont> font;
    };
    Entry &entryFor(QWidget *control);
    void applyTo(const Entry &entry, double dpi, double scale) const;
    double fontScale() const;

    QWidget *m_window;
    QList<Entry> m_entries;
    std::optional<TwipsSize> m_fixedSize;
    std::optional<QFont> m_windowFont;
    double m_factor = 0; // 0: the screen's factor, until the first apply()
};
