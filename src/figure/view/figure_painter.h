// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a plane figure from its model: every appearance word (colours, marks, names and their
// places, dashes, fills, hatching, arcs, clipped lines, the frame's grid). It only reads the figure;
// the widget, the PNG renderings and the benchmarks all draw through it.
#pragma once

#include "figure/figure.h"
#include "view_transform.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// What the widget adds to the figure's own drawing.
struct PaintHighlights {
    QString selected; // the point chosen with the keyboard: a ring around it
    QString hovered;  // the movable point under the pointer (or being dragged): a halo
};

// The hue of a colour word, chosen to read well on white.
QColor colourOf(pytha::figure::Colour colour);

// What a point drawn at `at` covers in `area` (pixels): its mark and its name (empty when the name
// is not drawn), exactly as paintFigure draws them at `scale`.
struct PointFootprint {
    QRectF mark;
    QRectF name;
};
PointFootprint pointFootprint(const pytha::figure::Object &o, QPointF at, const QRectF &area, double scale = 1.0);

// Paints the figure into `area` (pixels) with the view `view`, on a white ground. `scale` multiplies
// the sizes that do not follow the view (letters' bounds, marks, line widths, hatching): the screen
// factor of the window the figure is in.
void paintFigure(QPainter &painter, const pytha::figure::Figure &figure, const ViewTransform &view,
                 const QRectF &area, const PaintHighlights &highlights = {}, double scale = 1.0);
