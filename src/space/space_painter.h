// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a space figure with QPainter: shaded faces of the solids, edges and segments with their
// hidden pieces dotted (when the figure asks for it), the axes, the points and their names, on a
// white ground. Used by the widget and by the benchmark, which paints into an image.
#pragma once

#include "space_figure.h"
#include "space_view.h"

#include <QRectF>

class QPainter;

namespace pytha::space {

// The projection of the figure's current view into `area`: the origin at the area's centre, one
// unit Uxyz = the figure's fraction of the area's smaller side.
Projection projectionFor(const SpaceFigure &figure, const QRectF &area);

// Paints the whole figure into `area` (cleared to white first). `scale` multiplies the bounds of
// the line widths and letters (which otherwise follow the unit): the window's screen factor.
void paintFigure(QPainter &painter, const SpaceFigure &figure, const QRectF &area, double scale = 1.0);

} // namespace pytha::space
