// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows get their figure components: the plane component GP0Ctl or the space
// component GE0Ctl, built from one of the program's figure texts (:/figures/<name>.fig) and
// named as the form names it. The forms see only FigureControl.
#pragma once

#include "twips.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FigureControl;
class QWidget;

// The figure text `figureName` as stored in the program's resources (empty when there is none).
QByteArray figureText(const QString &figureName);

// The plane figure component for `figureName` ("pyth1-1", "ex11"...), named `controlName`
// ("GP0Ctl1") and told the size of its design rectangle (twips), so that the frame line's view
// fits it. A missing figure text gives an empty figure (only the component's own objects).
FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent = nullptr);
// The same from a figure text of the form's own (one of the stored texts with other numbers).
FigureControl *makePlaneFigureFromText(const QByteArray &figureText, const QString &controlName,
                                       const TwipsRect &design, QWidget *parent = nullptr);

// The space figure component for `figureName`, named `controlName` ("GE0Ctl1"). It sizes its
// view to whatever place the form's layout gives it, so it needs no design rectangle.
FigureControl *makeSpaceFigure(const QString &figureName, const QString &controlName, QWidget *parent = nullptr);

// The test hook: how a component of one kind is built from its figure text. A test may put a
// component of its own in its place (a GP0Ctl whose operations fail on purpose, a GE0Ctl that
// notes the lines it is sent); an empty function restores the real component. A plane
// component that comes without a design size is told the design rectangle's.
enum class FigureKind { Plane, Space };
using FigureMaker = std::function<FigureControl *(const QByteArray &figureText, QWidget *parent)>;
void setFigureMaker(FigureKind kind, FigureMaker maker);

// The maker set for `kind` (empty: the real component).
FigureMaker &figureMaker(FigureKind kind);
