// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_catalogue.h"

#include "figure/option_paths.h"

// Holds the fixed tables of tools and menus as function-local statics, built on the first call and
// handed out by reference, so pointers to entries stay valid while the program runs. No table
// stores a parent: menuOf works it out by comparing paths, and the menu tree follows from that.
// Withholding is decided afresh from the list passed in, so nothing here changes when a figure
// does.
const std::vector<ToolEntry> &toolCatalogue()
{
    static const std::vector<ToolEntry> tools = {
        {ToolId::Undo, "1-1", QStringLiteral("Annuler la dernière construction")},
        {ToolId::Recentre, "1-2", QStringLiteral("Recentrer la figure")},
        {ToolId::FreePoint, "2-1-1-1", QStringLiteral("Point libre dans le plan")},
        {ToolId::IntegerPoint, "2-1-1-2", QStringLiteral("Point libre à coordonnées entières")},
        {ToolId::PointOnSegment, "2-1-1-3", QStringLiteral("Point libre sur un segment")},
        {ToolId::PointOnLine, "2-1-1-6", QStringLiteral("Point libre sur une droite")},
        {ToolId::PointOnCircle, "2-1-1-7", QStringLiteral("Point libre sur un cercle")},
        {ToolId::FixedPoint, "2-1-2", QStringLiteral("Point de coordonnées données")},
        {ToolId::Midpoint, "2-1-3", QStringLiteral("Milieu d'un segment")},
        {ToolId::LineIntersection, "2-1-4-1", QStringLiteral("Point d'intersection de deux droites")},
        {ToolId::CircleIntersection, "2-1-5-1",
         QStringLiteral("Point d'intersection d'un cercle avec une droite ou un cercle")},
        {ToolId::Projection, "2-1-7", QStringLiteral("Projeté orthogonal d'un point sur une droite")},
        {ToolId::LineThroughPoints, "2-2-1-1", QStringLiteral("Droite passant par deux points")},
        {ToolId::Parallel, "2-2-1-2", QStringLiteral("Droite parallèle à une droite, passant par un point")},
        {ToolId::Perpendicular, "2-2-1-3",
         QStringLiteral("Droite perpendiculaire à une droite, passant par un point")},
        {ToolId::CircleCentreRadius, "2-2-4-1", QStringLiteral("Cercle de centre et de rayon donnés")},
        {ToolId::CircleCentrePoint, "2-2-4-2", QStringLiteral("Cercle de centre donné passant par un point")},
        {ToolId::CircleDiameter, "2-2-4-6", QStringLiteral("Cercle de diamètre [XY]")},
        {ToolId::Segment, "2-2-7-1", QStringLiteral("Segment [XY]")},
        {ToolId::RenameObject, "5-1", QStringLiteral("Nommer ou renommer un de mes objets")},
        {ToolId::Help, "7-1", QStringLiteral("Comment utiliser la figure")},
    };
    return tools;
}

const std::vector<MenuGroup> &menuGroups()
{
    // No group has the path "2-2", so "2-2-1", "2-2-4" and "2-2-7" hang directly under "2".
    static const std::vector<MenuGroup> groups = {
        {"1", QStringLiteral("&Affichage")},
        {"2", QStringLiteral("&Créer")},
        {"2-1", QStringLiteral("Point")},
        {"2-2-1", QStringLiteral("Droite")},
        {"2-2-4", QStringLiteral("Cercle")},
        {"2-2-7", QStringLiteral("Segment")},
        {"5", QStringLiteral("&Divers")},
        {"7", QStringLiteral("Aide")},
    };
    return groups;
}

QString menuOf(const QString &path)
{
    QString best;
    for (const MenuGroup &g : menuGroups()) {
        const QString menu = QString::fromLatin1(g.path);
        // The added dash makes the match stop at a whole number and keeps a menu from being its
        // own parent: "2-1" takes "2-1-4-1" but neither "2-10" nor "2-1". For "2-1-4-1" both "2"
        // and "2-1" match, and the longer one wins whatever the order of the groups.
        if (path.startsWith(menu + QLatin1Char('-')) && menu.size() > best.size())
            best = menu;
    }
    return best;
}

// The result points into the static catalogue, so the caller must not delete it; it is null for an
// id without an entry.
const ToolEntry *toolEntry(ToolId id)
{
    for (const ToolEntry &t : toolCatalogue())
        if (t.id == id)
            return &t;
    return nullptr;
}

bool isWithheld(const QString &path, const std::vector<std::string> &withheld)
{
    return pytha::figure::isOptionWithheld(path.toStdString(), withheld);
}

// Filters in catalogue order, without sorting; an empty result means that every tool is withheld.
QStringList visibleToolPaths(const std::vector<std::string> &withheld)
{
    QStringList paths;
    for (const ToolEntry &t : toolCatalogue()) {
        const QString path = QString::fromLatin1(t.path);
        if (!isWithheld(path, withheld))
            paths << path;
    }
    return paths;
}
