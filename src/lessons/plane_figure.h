// Where the lessons get their plane figures: a plane figure component built from one of the
// program's figure texts (:/figures/<name>.fig), sized for its design place.
#pragma once

#include "twips.h"

#include <QString>

class FigureControl;
class QWidget;

// The plane figure component for the figure text `figureName` ("pyth1-1", "rpyt1"...), named
// `controlName` ("GP0Ctl1") and told its design size, so the frame line's view fits it.
// A missing figure text gives an empty figure (only the component's own objects).
FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent = nullptr);
