// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between the figure's frame Roxy (units, ordinates upwards) and the widget's pixels
// (ordinates downwards), and the rule that fits a figure into the visible part of its widget.
// One scale for both axes; the fit keeps the design rectangle of the frame line and every drawn point in view.
#pragma once

#include "figure/figure.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>

struct ViewTransform {
    double scale = 1;   // pixels per unit of Roxy
    double offsetX = 0; // pixel abscissa of the frame's origin
    double offsetY = 0; // pixel ordinate of the frame's origin

    QPointF toPixel(pytha::figure::Point p) const { return {offsetX + scale * p.x, offsetY - scale * p.y}; }
    pytha::figure::Point toWorld(QPointF q) const { return {(q.x() - offsetX) / scale, (offsetY - q.y()) / scale}; }
    // The part of the plane shown in `pixels`, as xmin, ymin (bottom), width, height in units.
    QRectF worldRect(const QRectF &pixels) const;

    // Fits `world` (x, y = bottom-left, units) centred into `pixels` with a margin of `margin`
    // pixels on each side.
    static ViewTransform fit(const QRectF &world, const QRectF &pixels, double margin);
};

// The part of the plane the frame line shows at the component's design size: Xmin..Xmax across
// the design width, Ymax at the top, the bottom following from one scale for both axes. When the
// design size is unknown, the design rectangle is square.
QRectF designRectangle(const pytha::figure::FrameSettings &frame, QSize designSize);

// The bounding box (units) of the points the figure draws (defined and not hidden), of the corners
// of its drawn polygons and of the ends of its drawn segments, even where those points are hidden,
// of those inside `within` when it is given (x, y = bottom-left, units); nothing when there are none.
std::optional<QRectF> drawnPointsBounds(const pytha::figure::Figure &figure,
                                        const std::optional<QRectF> &within = std::nullopt);

// The view rule: the union of the design rectangle and drawnPointsBounds, fitted into `visible`
// (pixels) with a small margin, one scale, centred. Points far from the design rectangle (ten
// times its larger side) are left out, so far points never shrink the figure to a dot.
ViewTransform fitFigure(const pytha::figure::Figure &figure, QSize designSize, const QRectF &visible);
