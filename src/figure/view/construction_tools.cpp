#include "construction_tools.h"

#include "figure/constructions.h"
#include "hit_testing.h"
#include "tool_dialogs.h"

#include <QComboBox>

#include <charconv>
#include <cmath>
#include <numbers>
#include <variant>

using namespace pytha::figure;

namespace {

constexpr double kPickRadius = 14;   // pixels: how near a click must be to choose an object
constexpr double kClearance = 14;    // pixels: a new point keeps this far from drawn points

bool usable(const Object &o)
{
    return !o.appearance.hidden && !o.internal && !o.forbidden && o.origin != Origin::Component;
}

QStringList namesOf(const Figure &figure, bool (*wanted)(const Object &))
{
    QStringList names;
    for (const Object &o : figure.objects())
        if (usable(o) && wanted(o))
            names << QString::fromStdString(o.name);
    return names;
}

bool isPoint(const Object &o) { return o.kind == Kind::Point; }
bool isLine(const Object &o) { return o.kind == Kind::Line || o.kind == Kind::Segment; }
bool isCircle(const Object &o) { return o.kind == Kind::Circle; }
bool isCircleOrLine(const Object &o) { return isCircle(o) || isLine(o); }

const Object *objectNamed(const Figure &figure, const QString &name)
{
    const int i = figure.find(name.toStdString());
    return i < 0 ? nullptr : &figure.objects()[static_cast<std::size_t>(i)];
}

std::optional<Line> lineValue(const Figure &figure, const QString &name)
{
    const Object *o = objectNamed(figure, name);
    if (!o)
        return std::nullopt;
    if (const Line *l = std::get_if<Line>(&o->value))
        return *l;
    if (const Segment *s = std::get_if<Segment>(&o->value)) {
        bool ok = false;
        const Line l = lineOfSegment(*s, ok);
        if (ok)
            return l;
    }
    return std::nullopt;
}

std::optional<Circle> circleValue(const Figure &figure, const QString &name)
{
    const Object *o = objectNamed(figure, name);
    if (const Circle *c = o ? std::get_if<Circle>(&o->value) : nullptr)
        return *c;
    return std::nullopt;
}


// The object of the wanted kind under the click, preselected in the dialog's first list.
QString clicked(const ToolContext &c, bool (*wanted)(const Object &))
{
    if (!c.click)
        return {};
    const int i = objectAt(*c.figure, c.view, *c.click, kPickRadius, [wanted](const Object &o) { return wanted(o); });
    return i < 0 ? QString() : QString::fromStdString(c.figure->objects()[static_cast<std::size_t>(i)].name);
}

// Whether a new point at `p` would stand clear of the drawn points, inside the visible part.
bool clearSpot(const ToolContext &c, Point p)
{
    const QPointF at = c.view.toPixel(p);
    if (!c.visiblePixels.adjusted(10, 10, -10, -10).contains(at))
        return false;
    for (const Object &o : c.figure->objects()) {
        if (o.kind != Kind::Point || o.appearance.hidden || o.internal || o.origin == Origin::Component)
            continue;
        if (pixelDistance(o, c.view, at) < kClearance)
            return false;
    }
    return true;
}

Point visibleCentre(const ToolContext &c) { return c.view.toWorld(c.visiblePixels.center()); }

// Tries `first`, then candidates further and further away on both sides (`at(k)` for k = ±1, ±2, ...).
template <typename F> double firstClear(const ToolContext &c, double first, double step, int tries, F placeAt)
{
    if (clearSpot(c, placeAt(first)))
        return first;
    for (int k = 1; k <= tries; ++k)
        for (int sign : {1, -1}) {
            const double t = first + sign * k * step;
            if (clearSpot(c, placeAt(t)))
                return t;
        }
    return first + step / 2; // crowded: at least off the point that was clicked
}

Point freePointStart(const ToolContext &c)
{
    const Point start = c.click ? c.view.toWorld(*c.click) : visibleCentre(c);
    if (c.click)
        return start;
    const double unit = 30 / c.view.scale;
    for (int ring = 0; ring < 8; ++ring)
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            const Point p{start.x + ring * unit * std::cos(a), start.y + ring * unit * std::sin(a)};
            if (clearSpot(c, p))
                return p;
        }
    return start;
}

double circleStart(const ToolContext &c, const Circle &circle)
{
    Point toward = c.click ? c.view.toWorld(*c.click) : visibleCentre(c);
    double angle = std::numbers::pi / 4;
    if (toward.x != circle.centre.x || toward.y != circle.centre.y)
        angle = std::atan2(toward.y - circle.centre.y, toward.x - circle.centre.x);
    if (!c.click) // the side of the circle nearest the middle of the view may lie outside it: look around
        angle += std::numbers::pi / 6;
    return firstClear(c, angle, std::numbers::pi / 24, 24, [&](double t) { return pointOnCircle(circle, t); });
}

double lineStart(const ToolContext &c, const Line &line)
{
    double t = 0;
    double chord = 10;
    const QRectF w = c.view.worldRect(c.visiblePixels);
    // the visible chord of the line
    double t0 = -1e18, t1 = 1e18;
    const double d[2] = {line.direction.x, line.direction.y};
    const double o[2] = {line.origin.x, line.origin.y};
    const double lo[2] = {w.left(), w.top()}, hi[2] = {w.right(), w.bottom()};
    bool visible = true;
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            visible = visible && o[k] >= lo[k] && o[k] <= hi[k];
            continue;
        }
        const double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
        t0 = std::max(t0, std::min(a, b));
        t1 = std::min(t1, std::max(a, b));
    }
    if (visible && t0 < t1) {
        t = (t0 + t1) / 2;
        chord = t1 - t0;
    }
    if (c.click)
        t = dot(c.view.toWorld(*c.click) - line.origin, line.direction);
    return firstClear(c, t, chord / 16, 7, [&](double s) { return pointOnLine(line, s); });
}

double segmentStart(const ToolContext &c, Point a, Point b)
{
    double t = 0.5;
    const double len2 = dot(b - a, b - a);
    if (c.click && len2 > 0)
        t = std::clamp(dot(c.view.toWorld(*c.click) - a, b - a) / len2, 0.0, 1.0);
    const double chosen = firstClear(c, t, 1.0 / 12, 6, [&](double s) { return pointOnSegment(a, b, s); });
    return std::clamp(chosen, 0.0, 1.0);
}

QString checkNewName(const Figure &figure, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Donne un nom au nouvel objet.");
    if (!isNameSyntax(name))
        return QStringLiteral("Un nom commence par une lettre, suivie de lettres, de chiffres ou de primes ('), "
                              "sans espace.");
    if (!figure.isNameFreeForPupil(name.toStdString()))
        return QStringLiteral("Le nom « %1 » est déjà pris ou réservé : choisis un autre nom.").arg(name);
    return {};
}

QString proposedName(const Figure &figure, Kind kind) { return QString::fromStdString(figure.nextFreeName(kind)); }

void addNameField(ConstructionDialog &d, const Figure &figure, Kind kind, const QString &label)
{
    d.addName(label, proposedName(figure, kind), [&figure](const QString &n) { return checkNewName(figure, n); });
}

QString impossible() { return QStringLiteral("Cette construction n'est pas possible avec ces objets."); }

QString describePair(std::optional<Point> p1, std::optional<Point> p2, int which)
{
    if (!p1 || !p2)
        return which == 0 ? QStringLiteral("le premier point (ces lignes ne se coupent pas pour l'instant)")
                          : QStringLiteral("le second point (ces lignes ne se coupent pas pour l'instant)");
    const Point a = which == 0 ? *p1 : *p2, b = which == 0 ? *p2 : *p1;
    if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9)
        return QStringLiteral("le point de contact");
    if (std::fabs(a.y - b.y) >= std::fabs(a.x - b.x))
        return a.y > b.y ? QStringLiteral("le point du haut") : QStringLiteral("le point du bas");
    return a.x < b.x ? QStringLiteral("le point de gauche") : QStringLiteral("le point de droite");
}

// Both common points of `first` (a circle or a line) and the circle `second`, as the figure numbers them.
std::pair<std::optional<Point>, std::optional<Point>> commonPoints(const Figure &figure, const QString &first,
                                                                   const QString &second)
{
    const auto c2 = circleValue(figure, second);
    if (!c2)
        return {};
    if (const auto c1 = circleValue(figure, first))
        return {circleIntersection(*c1, *c2, 1), circleIntersection(*c1, *c2, 2)};
    if (const auto l = lineValue(figure, first))
        return {lineCircleIntersection(*l, *c2, 1), lineCircleIntersection(*l, *c2, 2)};
    return {};
}

struct Built {
    int index = -1;
    QString name;
};

// Adds the object of `line`, and remembers the line; nothing when the figure refuses it.
Built define(Figure &figure, std::map<std::string, QString> *lines, const QString &line)
{
    std::string error;
    const int index = figure.definePupilObject(line.toStdString(), &error);
    if (index < 0)
        return {};
    const std::string &name = figure.objects()[static_cast<std::size_t>(index)].name;
    if (lines)
        (*lines)[name] = line;
    return {index, QString::fromStdString(name)};
}

// Gives the pupil's point `from` the name `to`, in place: what is built on it stays, and the
// segments named by their end points follow. The remembered lines move to the new names.
// "" or the reason why not.
QString renamePoint(Figure &figure, std::map<std::string, QString> &lines, const QString &from, const QString &to)
{
    const int index = figure.find(from.toStdString());
    if (index < 0 || !lines.count(from.toStdString()) ||
        figure.objects()[static_cast<std::size_t>(index)].origin != Origin::PupilTool ||
        figure.objects()[static_cast<std::size_t>(index)].kind != Kind::Point)
        return QStringLiteral("Seuls les points que tu as construits peuvent être renommés.");
    std::vector<std::string> before;
    before.reserve(figure.objects().size());
    for (const Object &o : figure.objects())
        before.push_back(o.name);
    if (!figure.renamePupilObject(index, to.toStdString()))
        return impossible();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string &now = figure.objects()[i].name;
        if (now == before[i])
            continue;
        if (auto node = lines.extract(before[i]); !node.empty()) {
            node.key() = now;
            lines.insert(std::move(node));
        }
    }
    return {};
}

QString needs(const QString &what) { return QStringLiteral("Il faut d'abord %1 dans la figure.").arg(what); }

} // namespace

QString figureNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

QStringList eligiblePoints(const Figure &figure) { return namesOf(figure, isPoint); }
QStringList eligibleLines(const Figure &figure) { return namesOf(figure, isLine); }
QStringList eligibleCircles(const Figure &figure) { return namesOf(figure, isCircle); }

QString runConstructionTool(ToolId id, const ToolContext &c)
{
    Figure &figure = *c.figure;
    QWidget *parent = c.parent;
    const ToolEntry *entry = toolEntry(id);
    const QString title = entry ? entry->label : QString();
    const QStringList points = eligiblePoints(figure);
    const QStringList lines = eligibleLines(figure);
    const QStringList circles = eligibleCircles(figure);
    const QString pointName = QStringLiteral("Nom du nouveau point :");
    Built built;

    auto refuse = [&](const QString &what) {
        ConstructionDialog d(title, needs(what), parent);
        d.exec();
        return QString();
    };

    switch (id) {
    case ToolId::FreePoint:
    case ToolId::IntegerPoint: {
        const bool whole = id == ToolId::IntegerPoint;
        ConstructionDialog d(title,
                             whole ? QStringLiteral("Le point se place sur les nœuds du quadrillage : ses coordonnées "
                                                    "restent des nombres entiers quand on le déplace.")
                                   : QStringLiteral("Le point apparaît là où tu as cliqué (ou au milieu de la "
                                                    "figure) ; tu pourras le déplacer avec la souris."),
                             parent);
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString line = d.name() + (whole ? QStringLiteral(" point libre à coordonnées entières (repère Roxy)")
                                                   : QStringLiteral(" point libre"));
            const Point p = freePointStart(c);
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            figure.setStartParameters(built.index, whole ? std::nearbyint(p.x) : p.x, whole ? std::nearbyint(p.y) : p.y);
            return QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::PointOnSegment:
    case ToolId::PointOnLine:
    case ToolId::PointOnCircle: {
        const bool onCircle = id == ToolId::PointOnCircle;
        QStringList carriers = onCircle ? circles : lines;
        if (id == ToolId::PointOnSegment)
            carriers = namesOf(figure, [](const Object &o) { return o.kind == Kind::Segment; });
        if (carriers.isEmpty())
            return refuse(onCircle ? QStringLiteral("construire un cercle")
                                   : id == ToolId::PointOnSegment ? QStringLiteral("construire un segment")
                                                                  : QStringLiteral("construire une droite"));
        ConstructionDialog d(title,
                             QStringLiteral("Le point reste sur la ligne choisie quand on le déplace."), parent);
        const QString pre = clicked(c, onCircle ? isCircle : isLine);
        d.addChoice(onCircle ? QStringLiteral("Sur le cercle :")
                             : id == ToolId::PointOnSegment ? QStringLiteral("Sur le segment :")
                                                            : QStringLiteral("Sur la droite :"),
                    carriers, pre, QStringLiteral("choice1"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString carrier = d.choice(0);
            QString line;
            if (onCircle)
                line = d.name() + QStringLiteral(" point libre sur le cercle ") + carrier;
            else if (id == ToolId::PointOnSegment)
                line = d.name() + QStringLiteral(" point libre sur le segment ") + carrier;
            else
                line = d.name() + QStringLiteral(" point libre sur la droite ") + carrier;
            // where it starts, from the carrier's value before the point exists
            std::optional<double> start;
            if (onCircle) {
                if (const auto circle = circleValue(figure, carrier))
                    start = circleStart(c, *circle);
            } else if (id == ToolId::PointOnSegment) {
                const Object *s = objectNamed(figure, carrier);
                if (const Segment *seg = s ? std::get_if<Segment>(&s->value) : nullptr)
                    start = segmentStart(c, seg->a, seg->b);
            } else if (const auto l = lineValue(figure, carrier)) {
                start = lineStart(c, *l);
            }
            built = define(figure, c.lines, line);
            if (built.index < 0)
                return impossible();
            if (start)
                figure.setStartParameters(built.index, *start);
            return QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::FixedPoint: {
        ConstructionDialog d(title, QStringLiteral("Les coordonnées sont lues dans le repère de la figure."), parent);
        d.addNumber(QStringLiteral("Abscisse :"), QStringLiteral("0"), ConstructionDialog::NumberRule::Any,
                    QStringLiteral("x"));
        d.addNumber(QStringLiteral("Ordonnée :"), QStringLiteral("0"), ConstructionDialog::NumberRule::Any,
                    QStringLiteral("y"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            built = define(figure, c.lines, d.name() + QStringLiteral(" point de coordonnées (") + figureNumber(d.number(0)) +
                                       QLatin1Char(',') + figureNumber(d.number(1)) +
                                       QStringLiteral(") dans le repère Roxy"));
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::Midpoint:
    case ToolId::LineThroughPoints:
    case ToolId::CircleDiameter:
    case ToolId::CircleCentrePoint:
    case ToolId::Segment: {
        if (points.size() < 2)
            return refuse(QStringLiteral("construire deux points"));
        const bool centred = id == ToolId::CircleCentrePoint;
        ConstructionDialog d(title, QString(), parent);
        const QString pre = clicked(c, isPoint);
        QString second = points.value(points.indexOf(pre) + 1 < points.size() ? points.indexOf(pre) + 1 : 0);
        if (pre.isEmpty())
            second = points.value(1);
        d.addChoice(centred ? QStringLiteral("Centre :") : QStringLiteral("Premier point :"), points,
                    pre.isEmpty() ? points.value(0) : pre, QStringLiteral("choice1"));
        d.addChoice(centred ? QStringLiteral("Passant par le point :") : QStringLiteral("Second point :"), points,
                    second, QStringLiteral("choice2"));
        if (id == ToolId::Midpoint)
            addNameField(d, figure, Kind::Point, pointName);
        else if (id == ToolId::LineThroughPoints)
            addNameField(d, figure, Kind::Line, QStringLiteral("Nom de la droite :"));
        else if (id != ToolId::Segment)
            addNameField(d, figure, Kind::Circle, QStringLiteral("Nom du cercle :"));
        d.setFinalCheck([&] {
            const QString x = d.choice(0), y = d.choice(1);
            if (x == y)
                return QStringLiteral("Choisis deux points différents.");
            QString line;
            switch (id) {
            case ToolId::Midpoint: line = d.name() + QStringLiteral(" milieu du segment [") + x + y + QLatin1Char(']'); break;
            case ToolId::LineThroughPoints: line = d.name() + QStringLiteral(" droite passant par ") + x + QStringLiteral(" et ") + y; break;
            case ToolId::CircleDiameter: line = d.name() + QStringLiteral(" cercle de diamètre [") + x + y + QLatin1Char(']'); break;
            case ToolId::CircleCentrePoint: line = d.name() + QStringLiteral(" cercle de centre ") + x + QStringLiteral(" passant par ") + y; break;
            default:
                if (figure.find((QLatin1Char('[') + x + y + QLatin1Char(']')).toStdString()) >= 0)
                    return QStringLiteral("Le segment [%1%2] existe déjà.").arg(x, y);
                line = QStringLiteral("Segment [") + x + y + QLatin1Char(']');
                break;
            }
            built = define(figure, c.lines, line);
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::LineIntersection: {
        if (lines.size() < 2)
            return refuse(QStringLiteral("construire deux droites (ou segments)"));
        ConstructionDialog d(title, QString(), parent);
        const QString pre = clicked(c, isLine);
        d.addChoice(QStringLiteral("Première droite :"), lines, pre.isEmpty() ? lines.value(0) : pre, QStringLiteral("choice1"));
        d.addChoice(QStringLiteral("Seconde droite :"), lines, lines.value(pre == lines.value(1) ? 0 : 1), QStringLiteral("choice2"));
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            if (d.choice(0) == d.choice(1))
                return QStringLiteral("Choisis deux droites différentes.");
            built = define(figure, c.lines, d.name() + QStringLiteral(" point d'intersection des droites ") + d.choice(0) +
                                       QStringLiteral(" et ") + d.choice(1));
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::CircleIntersection: {
        const QStringList firsts = namesOf(figure, isCircleOrLine);
        if (circles.isEmpty() || firsts.size() < 2)
            return refuse(QStringLiteral("construire un cercle et une autre droite ou un autre cercle"));
        ConstructionDialog d(title, QStringLiteral("Un cercle coupe une droite ou un autre cercle en deux points en "
                                                   "général : choisis lequel tu veux."),
                             parent);
        QString pre = clicked(c, isCircleOrLine);
        const int i1 = d.addChoice(QStringLiteral("Droite ou cercle :"), firsts, pre.isEmpty() ? firsts.value(0) : pre,
                                   QStringLiteral("choice1"));
        QString preCircle;
        for (const QString &n : circles)
            if (n != d.choice(i1)) {
                preCircle = n;
                break;
            }
        const int i2 = d.addChoice(QStringLiteral("Cercle :"), circles, preCircle, QStringLiteral("choice2"));
        const int i3 = d.addOptions(QStringLiteral("Point :"), {QString(), QString()}, 0, QStringLiteral("which"));
        auto relabel = [&figure, &d, i1, i2, i3, c] {
            const auto [p1, p2] = commonPoints(figure, d.choice(i1), d.choice(i2));
            QComboBox *which = d.choiceBox(i3);
            which->setItemText(0, describePair(p1, p2, 0));
            which->setItemText(1, describePair(p1, p2, 1));
            if (c.click && p1 && p2) { // the one nearest to where the pupil clicked
                const QPointF a = c.view.toPixel(*p1) - *c.click, b = c.view.toPixel(*p2) - *c.click;
                which->setCurrentIndex(std::hypot(a.x(), a.y()) <= std::hypot(b.x(), b.y()) ? 0 : 1);
            }
        };
        relabel();
        QObject::connect(d.choiceBox(i1), &QComboBox::currentIndexChanged, &d, relabel);
        QObject::connect(d.choiceBox(i2), &QComboBox::currentIndexChanged, &d, relabel);
        addNameField(d, figure, Kind::Point, pointName);
        d.setFinalCheck([&] {
            const QString first = d.choice(i1), circle = d.choice(i2);
            if (first == circle)
                return QStringLiteral("Choisis deux lignes différentes.");
            const QString n = QString::number(d.option(i3) + 1);
            const Object *o = objectNamed(figure, first);
            const QString line = o && o->kind == Kind::Circle
                                     ? d.name() + QStringLiteral(" point d'intersection ") + n + QStringLiteral(" des cercles ") + first + QStringLiteral(" et ") + circle
                                     : d.name() + QStringLiteral(" point d'intersection ") + n + QStringLiteral(" de la droite ") + first + QStringLiteral(" et du cercle ") + circle;
            built = define(figure, c.lines, line);
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::Projection:
    case ToolId::Parallel:
    case ToolId::Perpendicular: {
        if (lines.isEmpty())
            return refuse(QStringLiteral("construire une droite (ou un segment)"));
        if (points.isEmpty())
            return refuse(QStringLiteral("construire un point"));
        ConstructionDialog d(title, QString(), parent);
        const QString preLine = clicked(c, isLine), prePoint = clicked(c, isPoint);
        const bool projection = id == ToolId::Projection;
        int lineField = 0, pointField = 0;
        if (projection) {
            pointField = d.addChoice(QStringLiteral("Point à projeter :"), points, prePoint, QStringLiteral("choice1"));
            lineField = d.addChoice(QStringLiteral("Sur la droite :"), lines, preLine, QStringLiteral("choice2"));
            addNameField(d, figure, Kind::Point, pointName);
        } else {
            lineField = d.addChoice(id == ToolId::Parallel ? QStringLiteral("Parallèle à :") : QStringLiteral("Perpendiculaire à :"),
                                    lines, preLine, QStringLiteral("choice1"));
            pointField = d.addChoice(QStringLiteral("Passant par le point :"), points, prePoint, QStringLiteral("choice2"));
            addNameField(d, figure, Kind::Line, QStringLiteral("Nom de la droite :"));
        }
        d.setFinalCheck([&] {
            const QString l = d.choice(lineField), p = d.choice(pointField);
            QString line;
            if (projection)
                line = d.name() + QStringLiteral(" projeté orthogonal de ") + p + QStringLiteral(" sur ") + l;
            else
                line = d.name() + (id == ToolId::Parallel ? QStringLiteral(" droite parallèle à ") : QStringLiteral(" droite perpendiculaire à ")) +
                       l + QStringLiteral(" passant par ") + p;
            built = define(figure, c.lines, line);
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::CircleCentreRadius: {
        if (points.isEmpty())
            return refuse(QStringLiteral("construire un point pour le centre"));
        ConstructionDialog d(title, QStringLiteral("Le rayon se mesure avec l'unité u de la figure."), parent);
        const QString pre = clicked(c, isPoint);
        d.addChoice(QStringLiteral("Centre :"), points, pre, QStringLiteral("choice1"));
        d.addNumber(QStringLiteral("Rayon :"), QString(), ConstructionDialog::NumberRule::Positive, QStringLiteral("radius"),
                    QStringLiteral("Le rayon doit être un nombre positif, par exemple 3 ou 8,5."));
        addNameField(d, figure, Kind::Circle, QStringLiteral("Nom du cercle :"));
        d.setFinalCheck([&] {
            built = define(figure, c.lines, d.name() + QStringLiteral(" cercle de centre ") + d.choice(0) + QStringLiteral(" et de rayon ") +
                                       figureNumber(d.number(0)) + QStringLiteral(" (unité Uoxy)"));
            return built.index < 0 ? impossible() : QString();
        });
        d.exec();
        return built.name;
    }
    case ToolId::RenamePoint: {
        QStringList own;
        for (const Object &o : figure.objects())
            if (o.kind == Kind::Point && o.origin == Origin::PupilTool && usable(o) && c.lines &&
                c.lines->count(o.name))
                own << QString::fromStdString(o.name);
        if (own.isEmpty()) {
            ConstructionDialog d(title, QStringLiteral("Tu n'as pas encore construit de point : seuls tes propres "
                                                       "points peuvent être renommés."),
                                 parent);
            d.exec();
            return {};
        }
        ConstructionDialog d(title, QStringLiteral("Tu peux renommer un point que tu as construit : ce qui est "
                                                   "construit dessus le suit."),
                             parent);
        const QString pre = clicked(c, isPoint);
        d.addChoice(QStringLiteral("Point :"), own, pre, QStringLiteral("choice1"));
        d.addName(QStringLiteral("Nouveau nom :"), QString(), [&figure](const QString &n) { return checkNewName(figure, n); });
        d.setFinalCheck([&] {
            const QString reason = renamePoint(figure, *c.lines, d.choice(0), d.name());
            if (reason.isEmpty())
                built.name = d.name();
            return reason;
        });
        d.exec();
        return built.name;
    }
    case ToolId::Undo:
    case ToolId::Recentre:
    case ToolId::Help:
        break;
    }
    return {};
}
