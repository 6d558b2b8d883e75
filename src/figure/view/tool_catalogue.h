// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's tools of the plane component, each with its numbered path in the component's menu
// ("2-2-1-3") and its French wording, and the rule by which "Options interdites" withholds paths.
// Only the tools listed here exist; the menu shows those that the figure does not withhold.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

enum class ToolId {
    Undo, Recentre,
    FreePoint, IntegerPoint, PointOnSegment, PointOnLine, PointOnCircle, FixedPoint, Midpoint,
    LineIntersection, CircleIntersection, Projection,
    LineThroughPoints, Parallel, Perpendicular,
    CircleCentreRadius, CircleCentrePoint, CircleDiameter, Segment,
    RenameObject,
    Help,
};

struct ToolEntry {
    ToolId id;
    const char *path;  // "2-1-1-7"
    QString label;     // the menu entry
};

// A menu of the tree as the pupil sees it: its path ("2-1") and its title. A tool or a menu goes
// into the menu with the longest path that begins its own ("2-1-4-1" into "2-1" Point, "2-2-4"
// into "2" Créer): the tree is at most three levels deep (Créer › Point › its tools), while the
// tools keep the numbered paths that "Options interdites" withholds.
struct MenuGroup {
    const char *path;
    QString title;
};

// Every implemented tool, in menu order.
const std::vector<ToolEntry> &toolCatalogue();
// The menus, outermost first.
const std::vector<MenuGroup> &menuGroups();
// The path of the menu that holds the tool or menu of `path` ("" for a menu of the bar).
QString menuOf(const QString &path);
const ToolEntry *toolEntry(ToolId id);

// Whether `path` is withheld by the figure's "Options interdites" list: a listed number withholds
// itself and its whole sub-menu ("2-1" withholds "2-1-4-1"; "2-1" does not withhold "2-10").
bool isWithheld(const QString &path, const std::vector<std::string> &withheld);

// The paths of the tools the menu shows for that list, in menu order.
QStringList visibleToolPaths(const std::vector<std::string> &withheld);
