// SPDX-License-Identifier: GPL-3.0-or-later
// Finds what lies under the pointer: the nearest point the pupil may move, or the nearest drawn
// object of wanted kinds (for the construction tools). Distances are measured in pixels.
#pragma once

#include "figure/figure.h"
#include "view_transform.h"

#include <QPointF>

#include <functional>

// Pixel distance from `pixel` to the drawn shape of object `o` (a point, a line, a segment, a
// circle, an arc or a polygon's outline); infinity when it has no shape or no value.
double pixelDistance(const pytha::figure::Object &o, const ViewTransform &view, QPointF pixel);

// The movable point (Figure::isPupilMovable, drawn) nearest to `pixel` within `radius` pixels, or -1.
int movablePointAt(const pytha::figure::Figure &figure, const ViewTransform &view, QPointF pixel,
                   double radius);

// The drawn object accepted by `wanted` nearest to `pixel` within `radius` pixels, or -1. Points
// win over lines when both are that near.
int objectAt(const pytha::figure::Figure &figure, const ViewTransform &view, QPointF pixel, double radius,
             const std::function<bool(const pytha::figure::Object &)> &wanted);
