/*
 * Loads figure texts from the program's resources and builds the plane and space components from
 * them, handing both back as FigureControl. A replaceable maker, shared by the whole program,
 * decides how the space component is built; the plane one is always a GP0Ctl.
 */
#include "figures.h"

#include "ge0ctl.h"
#include "gp0ctl.h"

#include <QFile>

namespace others {

namespace {
SpaceFigureMaker &spaceMaker()
{
    static SpaceFigureMaker maker;
    return maker;
}
}

QByteArray figureText(const QString &figureName)
{
    // A name with no resource gives an empty array, which the makers pass on to the component
    // unchanged.
    QFile file(QStringLiteral(":/figures/%1.fig").arg(figureName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent)
{
    auto *figure = new GP0Ctl(figureText(figureName), parent);
    figure->setObjectName(controlName);
    figure->setDesignSize(twipsToPixels(TwipsSize{design.width, design.height}, screenDpi()));
    return figure;
}

FigureControl *makeSpaceFigure(const QString &figureName, const QString &controlName, QWidget *parent)
{
    const QString text = QString::fromUtf8(figureText(figureName));
    // An empty std::function tests false, so GE0Ctl is built unless a maker has been set
    // beforehand.
    FigureControl *figure = spaceMaker() ? spaceMaker()(text, parent) : new GE0Ctl(text, parent);
    figure->setObjectName(controlName);
    return figure;
}

void setSpaceFigureMaker(SpaceFigureMaker maker) { spaceMaker() = std::move(maker); }

} // namespace others
