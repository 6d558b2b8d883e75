// Where the exercises get their figures: the plane figure component GP0Ctl built from one of the
// program's figure texts (:/figures/<name>.fig), named "GP0Ctl1" and told its design size so
// that the frame line's view fits it. The forms see only FigureControl.
#pragma once

#include "twips.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FigureControl;
class QWidget;

namespace exercises {

// The figure text `figureName` as stored in the program's resources (empty when there is none).
QByteArray figureText(const QString &figureName);

// The plane figure component for `figureName` at the design rectangle `design` (twips).
FigureControl *makePlaneFigure(const QString &figureName, const TwipsRect &design, QWidget *parent = nullptr);

// How the component is built from its figure text. Tests may put a component of their own in its
// place (a GP0Ctl whose operations fail on purpose, say); an empty function restores GP0Ctl.
using PlaneFigureMaker = std::function<FigureControl *(const QByteArray &figureText, QWidget *parent)>;
void setPlaneFigureMaker(PlaneFigureMaker maker);

} // namespace exercises
