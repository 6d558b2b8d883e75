// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_accessibility.h"

#include "figure_part_accessible.h"
#include "ge0ctl.h"
#include "space_painter.h"
#include "space_scene.h"
#include "text/spoken_numbers.h"
#include "text/two_decimals.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>

using namespace pytha::space;

namespace space_accessibility {

namespace {

// A coordinate as a French voice reads it ("0,5", "-1,25").
QString number(double value)
{
    return QString::fromStdString(text::spokenNumbers(text::twoDecimals(value))).trimmed();
}

// The drawn, named points of the current view, in definition order.
std::vector<ScenePoint> drawnPoints(const GE0Ctl &figure)
{
    const Scene scene = buildScene(figure.figure(), projectionFor(figure.figure(), QRectF(figure.viewArea())));
    std::vector<ScenePoint> points;
    for (const ScenePoint &p : scene.points)
        if (!figure.figure().objects()[static_cast<std::size_t>(p.object)].name.empty())
            points.push_back(p);
    return points;
}

// One drawn point of the space figure, by its object's index (objects are never removed).
class SpacePointAccessible : public FigurePartAccessible<GE0Ctl> {
public:
    SpacePointAccessible(GE0Ctl *figure, int object) : FigurePartAccessible(figure), object_(object) {}

    bool isValid() const override { return figure_ && point().object >= 0; }
    QString text(QAccessible::Text t) const override
    {
        if (!figure_ || object_ < 0 || static_cast<std::size_t>(object_) >= figure_->figure().objects().size())
            return {};
        const SpaceObject &o = figure_->figure().objects()[static_cast<std::size_t>(object_)];
        const QString name = QString::fromStdString(o.name);
        if (t == QAccessible::Name)
            return QStringLiteral("point %1").arg(name);
        if (t == QAccessible::Description) {
            QString said = QStringLiteral("%1 : %2 ; %3 ; %4")
                               .arg(name, number(o.position.x), number(o.position.y), number(o.position.z));
            if (point().hidden)
                said += QStringLiteral(", caché");
            return said;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const ScenePoint p = point();
        if (p.object < 0)
            return {};
        const QPoint at = figure_->mapToGlobal(QPoint(int(p.screen.x), int(p.screen.y)));
        return QRect(at - QPoint(5, 5), QSize(11, 11));
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!figure_ || !figure_->isVisible())
            s.invisible = true;
        return s;
    }
    int objectIndex() const { return object_; }

private:
    ScenePoint point() const
    {
        if (figure_)
            for (const ScenePoint &p : drawnPoints(*figure_))
                if (p.object == object_)
                    return p;
        return {};
    }

    int object_;
};

// The interfaces of the points, made on first use and kept as long as their component.
std::map<std::pair<const GE0Ctl *, int>, QAccessible::Id> &pointIds()
{
    static std::map<std::pair<const GE0Ctl *, int>, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface *pointFace(GE0Ctl *figure, int object)
{
    auto &ids = pointIds();
    const auto key = std::make_pair(static_cast<const GE0Ctl *>(figure), object);
    if (const auto at = ids.find(key); at != ids.end())
        if (QAccessibleInterface *face = QAccessible::accessibleInterface(at->second))
            return face;
    auto *face = new SpacePointAccessible(figure, object);
    ids[key] = QAccessible::registerAccessibleInterface(face);
    QObject::connect(figure, &QObject::destroyed, [key] {
        auto &all = pointIds();
        if (const auto at = all.find(key); at != all.end()) {
            QAccessible::deleteAccessibleInterface(at->second);
            all.erase(at);
        }
    });
    return face;
}

// The component: a canvas named by its view, whose children are its points, then its menu button.
class SpaceFigureAccessible : public QAccessibleWidget {
public:
    explicit SpaceFigureAccessible(GE0Ctl *figure) : QAccessibleWidget(figure, QAccessible::Canvas) {}
    GE0Ctl *figure() const { return static_cast<GE0Ctl *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && !figure()->viewName().isEmpty())
            said = said.isEmpty() ? figure()->viewName() : QStringLiteral("%1, %2").arg(said, figure()->viewName());
        return said;
    }
    int childCount() const override
    {
        return static_cast<int>(drawnPoints(*figure()).size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const std::vector<ScenePoint> points = drawnPoints(*figure());
        if (static_cast<std::size_t>(index) < points.size())
            return pointFace(figure(), points[static_cast<std::size_t>(index)].object);
        return QAccessibleWidget::child(index - static_cast<int>(points.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<ScenePoint> points = drawnPoints(*figure());
        if (auto *p = dynamic_cast<const SpacePointAccessible *>(child)) {
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].object == p->objectIndex() && p->parent() == this)
                    return static_cast<int>(i);
            return -1;
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + static_cast<int>(points.size());
    }
};

} // namespace

void install()
{
    installComponentInterface<GE0Ctl, SpaceFigureAccessible>();
}

void viewChanged(GE0Ctl *figure)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(figure, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    for (const ScenePoint &p : drawnPoints(*figure)) {
        QAccessibleEvent described(pointFace(figure, p.object), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

} // namespace space_accessibility
