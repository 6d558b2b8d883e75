// Where the other exercises get their figures: the plane component (ex31, ex32, ex34) and the
// space component (ex33), each built from one of the program's figure texts
// (:/figures/<name>.fig) and named as its form names it. The forms see only FigureControl.
#pragma once

#include "twips.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FigureControl;
class QWidget;

namespace others {

// The figure text `figureName` as stored in the program's resources ("" when there is none).
QByteArray figureText(const QString &figureName);

// The plane figure component for `figureName`, named `controlName` ("GP0Ctl1") and told its
// design size so that the frame line's view fits it.
FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent = nullptr);

// The space figure component for `figureName`, named `controlName` ("GE0Ctl1").
FigureControl *makeSpaceFigure(const QString &figureName, const QString &controlName, QWidget *parent = nullptr);

// How the space component is built from its figure text; tests may put a component of their
// own (a GE0Ctl that also notes the lines it is sent) in its place. An empty function restores
// the real one.
using SpaceFigureMaker = std::function<FigureControl *(const QString &figureText, QWidget *parent)>;
void setSpaceFigureMaker(SpaceFigureMaker maker);

} // namespace others
