// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's construction tools at work: for each tool, the dialog that asks for its objects,
// numbers and name, the object line it gives the figure, and where a new free point starts.
// What a tool builds is an ordinary object of the figure, defined in the figure language.
#pragma once

#include "figure/figure.h"
#include "tool_catalogue.h"
#include "view_transform.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <string>

class QWidget;

struct ToolContext {
    pytha::figure::Figure *figure = nullptr;
    QWidget *parent = nullptr;     // the figure widget: the dialog's parent
    ViewTransform view;
    QRectF visiblePixels;          // the part of the widget the pupil sees
    std::optional<QPointF> click;  // where the pupil clicked to open the context menu (pixels)
    double drawingScale = 1.0;     // the widget's drawing scale: marks and names are that large
    // The object line of each object the tools built, by name: what renaming a point needs.
    std::map<std::string, QString> *lines = nullptr;
};

// Writes a number in the figure language: a minus sign, digits, a point; never an exponent.
QString figureNumber(double value);

// The names the tools offer: drawn objects the pupil may use (not forbidden, not inner objects).
QStringList eligiblePoints(const pytha::figure::Figure &figure);
QStringList eligibleLines(const pytha::figure::Figure &figure);   // lines and segments
QStringList eligibleCircles(const pytha::figure::Figure &figure);

// Runs a creation tool: opens its dialog and, when the pupil confirms, adds the object. Returns the
// new object's name, or "" when nothing was built (cancelled). Not for Undo, Recentre and Help.
QString runConstructionTool(ToolId id, const ToolContext &context);
