// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_factory.h"

#include "gp0ctl.h"

#include <QFile>

// Builds figure components from resource texts through one replaceable maker per kind. The static
// slots start empty, which selects the real component, and setFigureMaker() writes through the
// reference returned here. Plane figures requested by name pass through figureText() and then the
// text-based builder.
FigureMaker &figureMaker(FigureKind kind)
{
    static FigureMaker plane;
    static FigureMaker space;
    return kind == FigureKind::Plane ? plane : space;
}

QByteArray figureText(const QString &figureName)
{
    QFile file(QStringLiteral(":/figures/%1.fig").arg(figureName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent)
{
    return makePlaneFigureFromText(figureText(figureName), controlName, design, parent);
}

FigureControl *makePlaneFigureFromText(const QByteArray &text, const QString &controlName, const TwipsRect &design,
                                       QWidget *parent)
{
    const FigureMaker &make = figureMaker(FigureKind::Plane);
    FigureControl *figure = make ? make(text, parent) : new GP0Ctl(text, parent);
    // The real component is always given the design size, converted to pixels. One from a maker
    // gets it only if it is a GP0Ctl whose own size is empty, so a size already chosen there
    // survives.
    if (auto *plane = qobject_cast<GP0Ctl *>(figure); plane && (!make || plane->designSize().isEmpty()))
        plane->setDesignSize(twipsToPixels(TwipsSize{design.width, design.height}, screenDpi()));
    figure->setObjectName(controlName);
    return figure;
}

void setFigureMaker(FigureKind kind, FigureMaker maker) { figureMaker(kind) = std::move(maker); }
