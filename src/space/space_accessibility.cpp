// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_accessibility.h"

#include "figure_accessibility.h"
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
#include <unordered_map>

using namespace pytha::space;

namespace space_accessibility {

namespace {

// A coordinate as a French voice reads it ("0,5", "-1,25").
QString number(double value)
{
    return QString::fromStdString(text::spokenNumbers(text::twoDecimals(value))).trimmed();
}

// The drawn, named points of the current view, in definition order, and where each object is among
// them: worked out once for each scene of the component (one after a turn, however many points a
// screen reader then asks).
struct DrawnPoints {
    QPointer<const GE0Ctl> figure;
    int sceneBuild = -1;
    std::vector<ScenePoint> points;
    std::unordered_map<int, std::size_t> byObject;
};

const DrawnPoints &drawnPointsOf(const GE0Ctl &figure)
{
    static DrawnPoints drawn;
    const Scene &scene = figure.scene();
    if (drawn.figure == &figure && drawn.sceneBuild == figure.sceneBuilds())
        return drawn;
    drawn.figure = &figure;
    drawn.sceneBuild = figure.sceneBuilds();
    drawn.points.clear();
    drawn.byObject.clear();
    for (const ScenePoint &p : scene.points)
        if (!figure.figure().objects()[static_cast<std::size_t>(p.object)].name.empty()) {
            drawn.byObject.emplace(p.object, drawn.points.size());
            drawn.points.push_back(p);
        }
    return drawn;
}

const std::vector<ScenePoint> &drawnPoints(const GE0Ctl &figure) { return drawnPointsOf(figure).points; }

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
            given_ = description();
            return given_;
        }
        return {};
    }
    // What it says now; what a screen reader was last given (asked or told; "" if never).
    QString description() const
    {
        if (!figure_ || object_ < 0 || static_cast<std::size_t>(object_) >= figure_->figure().objects().size())
            return {};
        const SpaceObject &o = figure_->figure().objects()[static_cast<std::size_t>(object_)];
        QString said = QStringLiteral("%1 : %2 ; %3 ; %4")
                           .arg(QString::fromStdString(o.name), number(o.position.x), number(o.position.y),
                                number(o.position.z));
        if (point().hidden)
            said += QStringLiteral(", caché");
        return said;
    }
    QString given() const { return given_; }
    // Its change is being told: the screen reader learns what it says now.
    void told() { given_ = description(); }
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
        if (!figure_)
            return {};
        const DrawnPoints &drawn = drawnPointsOf(*figure_);
        const auto at = drawn.byObject.find(object_);
        return at == drawn.byObject.end() ? ScenePoint{} : drawn.points[at->second];
    }

    int object_;
    mutable QString given_;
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
        const std::vector<ScenePoint> &points = drawnPoints(*figure());
        const auto count = static_cast<int>(points.size());
        if (index < count)
            return pointFace(figure(), points[static_cast<std::size_t>(index)].object);
        return QAccessibleWidget::child(index - count);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const DrawnPoints &drawn = drawnPointsOf(*figure());
        if (auto *p = dynamic_cast<const SpacePointAccessible *>(child)) {
            const auto at = drawn.byObject.find(p->objectIndex());
            return at != drawn.byObject.end() && p->parent() == this ? static_cast<int>(at->second) : -1;
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + static_cast<int>(drawn.points.size());
    }
};

} // namespace

void install()
{
    installComponentInterface<GE0Ctl, SpaceFigureAccessible>();
}

void viewChanged(GE0Ctl *figure)
{
    if (!FigureAccessibility::anyoneListens())
        return;
    QAccessibleEvent named(figure, QAccessible::NameChanged);
    FigureAccessibility::send(&named);
    // a copy: a reader that asks for another figure meanwhile may have the points worked out again
    const std::vector<ScenePoint> points = drawnPoints(*figure);
    for (const ScenePoint &p : points) {
        // only what a screen reader was told and is no longer so ("caché" came or went): it asks
        // a point it has not read yet when it needs it
        auto *face = static_cast<SpacePointAccessible *>(pointFace(figure, p.object));
        if (face->given().isEmpty() || face->given() == face->description())
            continue;
        face->told();
        QAccessibleEvent described(face, QAccessible::DescriptionChanged);
        FigureAccessibility::send(&described);
    }
}

} // namespace space_accessibility
