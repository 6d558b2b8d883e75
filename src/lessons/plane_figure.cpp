#include "plane_figure.h"

#include "gp0ctl.h"

#include <QFile>

namespace {
// The figure text as stored in the program's resources ("" when there is none).
QByteArray lessonFigureText(const QString &figureName)
{
    QFile file(QStringLiteral(":/figures/%1.fig").arg(figureName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

FigureControl *makePlaneFigure(const QString &figureName, const QString &controlName, const TwipsRect &design,
                               QWidget *parent)
{
    auto *figure = new GP0Ctl(lessonFigureText(figureName), parent);
    figure->setObjectName(controlName);
    figure->setDesignSize(twipsToPixels(TwipsSize{design.width, design.height}, screenDpi()));
    return figure;
}
