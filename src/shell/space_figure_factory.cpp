// SPDX-License-Identifier: GPL-3.0-or-later
// The space half of the figure factory: built only where the space component is.
#include "figure_factory.h"

#include "ge0ctl.h"

FigureControl *makeSpaceFigure(const QString &figureName, const QString &controlName, QWidget *parent)
{
    const QByteArray text = figureText(figureName);
    const FigureMaker &make = figureMaker(FigureKind::Space);
    FigureControl *figure = make ? make(text, parent) : new GE0Ctl(QString::fromUtf8(text), parent);
    figure->setObjectName(controlName);
    return figure;
}
