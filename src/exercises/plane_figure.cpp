/*
 * Builds a figure component from a figure text stored in the resources, through the function given
 * to setPlaneFigureMaker or, while none is set, as a GP0Ctl.
 */
#include "plane_figure.h"

#include "gp0ctl.h"

#include <QFile>

namespace exercises {

namespace {
PlaneFigureMaker &planeMaker()
{
    // Built empty at the first call, so GP0Ctl is what makePlaneFigure builds until a maker is
    // set.
    static PlaneFigureMaker maker;
    return maker;
}
} // namespace

QByteArray figureText(const QString &figureName)
{
    QFile file(QStringLiteral(":/figures/%1.fig").arg(figureName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

FigureControl *makePlaneFigure(const QString &figureName, const TwipsRect &design, QWidget *parent)
{
    const QByteArray text = figureText(figureName);
    FigureControl *figure = nullptr;
    if (planeMaker()) {
        figure = planeMaker()(text, parent);
    } else {
        auto *plane = new GP0Ctl(text, parent);
        plane->setDesignSize(twipsToPixels(TwipsSize{design.width, design.height}, screenDpi()));
        figure = plane;
    }
    // A GP0Ctl from a maker may still have no design size; one that chose its own keeps it.
    if (auto *plane = qobject_cast<GP0Ctl *>(figure); plane && plane->designSize().isEmpty())
        plane->setDesignSize(twipsToPixels(TwipsSize{design.width, design.height}, screenDpi()));
    figure->setObjectName(QStringLiteral("GP0Ctl1"));
    return figure;
}

void setPlaneFigureMaker(PlaneFigureMaker maker) { planeMaker() = std::move(maker); }

} // namespace exercises
