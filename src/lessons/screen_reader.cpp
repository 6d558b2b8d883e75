/*
 * Sets the names and descriptions screen readers speak, and a window's Tab order. The figure
 * helper goes through the general one with a fixed help text. The Tab order is computed from where
 * the controls stand at the time of the call, so it has to follow their placement.
 */
#include "screen_reader.h"

#include <QList>
#include <QWidget>

#include <algorithm>

namespace screen_reader {

void describe(QWidget *control, const QString &name, const QString &description)
{
    // An empty string leaves the text already set in place.
    if (!name.isEmpty())
        control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void describeFigure(QWidget *figure, const QString &name)
{
    describe(figure, name,
             QStringLiteral("Figure de géométrie. Tab passe d'un point libre au suivant, les flèches déplacent le "
                            "point choisi, F10 ouvre les outils de construction."));
}

namespace {
bool isFigure(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("GP0Ctl")) || w->objectName().startsWith(QLatin1String("GE0Ctl"));
}
} // namespace

void setReadingOrder(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus)
            controls << w;
    // Figures go last, left to right; other controls go by row, then column.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        if (isFigure(a) != isFigure(b))
            return !isFigure(a);
        if (isFigure(a))
            return a->x() < b->x();
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace screen_reader
