// SPDX-License-Identifier: GPL-3.0-or-later
// The live space figure: fixed points of Rxyz, segments, planes through three points, convex
// polyhedra (hull computed from their vertices), the axes, the view commands bound to digit keys
// and the current view. Built from a figure text; changed afterwards only by run-time lines and by
// the view. Plain C++: the widget (GE0Ctl) paints it and animates its turns.
#pragma once

#include "appearance.h"
#include "convex_hull.h"
#include "space_text.h"
#include "space_view.h"
#include "vec3.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pytha::space {

enum class ObjectKind { Point, Segment, Plane, Polyhedron, ViewCommand, Axis };

struct SpaceObject {
    std::string name;
    ObjectKind kind = ObjectKind::Point;
    int line = 0;              // line of its definition in the figure text (0: run-time line)
    Appearance appearance;

    Vec3 position;             // point; for an axis, its unit direction
    std::vector<int> points;   // segment: its two ends; plane: three points; polyhedron: its
                               // vertices, as indices of objects
    std::vector<Vec3> corners; // polyhedron: the vertices' positions, in `points` order
    Hull hull;                 // polyhedron: faces and edges, indices into `corners`

    // View command.
    int key = -1;
    int steps = 1;             // face view
    int plane = -1;            // face view: index of the plane object
    bool storedView = false;   // "vue mémorisée"
    ViewAngles stored;         // "vue mémorisée": its angles
};

// What a run-time line did.
struct LineOutcome {
    enum class Kind { Rejected, Appearance, Definition, KeyCommand } kind = Kind::Rejected;
    std::string reason; // Rejected: why
    int key = -1;       // KeyCommand
    int times = 0;      // KeyCommand
};

class SpaceFigure {
public:
    // The figure of a text; every line that cannot be taken is reported in `diagnostics` (reading
    // and building) and left out.
    static SpaceFigure fromText(std::string_view text, std::vector<SpaceDiagnostic> *diagnostics);

    SpaceFigure();

    const std::vector<SpaceObject> &objects() const { return objects_; }
    // Index of the named object, -1 when there is none. A segment answers to both orders of its
    // end points ("[AB]" and "[BA]"); the axes answer to "ox", "oy", "oz". One look-up in a table.
    int find(std::string_view name) const;
    const SpaceObject *object(std::string_view name) const;

    double unitFraction() const { return unitFraction_; }
    const ViewAngles &initialView() const { return initialView_; }
    const ViewAngles &view() const { return view_; }
    void setView(const ViewAngles &view) { view_ = view; }
    bool hiddenPartsDotted() const { return hiddenDotted_; }
    void setHiddenPartsDotted(bool dotted) { hiddenDotted_ = dotted; }
    bool degreesByDefault() const { return degreesByDefault_; }

    // Menu paths withheld by the "Options interdites" lines ("2", "3-5", ...).
    const std::vector<std::string> &forbiddenOptions() const { return forbidden_; }
    // A path is allowed unless it or one of its leading parts ("3" for "3-5-1") is withheld.
    bool isOptionAllowed(std::string_view path) const;

    // The view commands bound to `key`, in the order of the figure.
    std::vector<int> commandsForKey(int key) const;
    // The views a command goes through from the current view: n steps for a face view (none when
    // its plane has no normal), one for a stored view.
    std::vector<ViewAngles> commandSteps(int command) const;
    // The views one press of `key` goes through, `times` over: each view command bound to the key
    // in turn, each from where the one before left the view. At most kMaxPressSteps of them
    // (shownSteps): a longer press is shortened, its last view kept. Computed without listing
    // the views it leaves out, however many the figure asks for.
    std::vector<ViewAngles> pressSteps(int key, int times) const;
    // Unit normal of a plane object (its three points A, B, C: AB x AC), zero if they are aligned.
    Vec3 planeNormal(int plane) const;

    // Runs one run-time line: an appearance line ("Objet dessinable G,particularités:noir", read
    // leniently), the key-command line ("Exécuter 1 fois la ou les commandes associées à la
    // touche 1": only read here, the caller runs the commands) or an object line. A line that is
    // rejected changes nothing.
    LineOutcome execute(std::string_view line);

    // Extent of the figure: the largest distance of a point from the origin (kept as points come).
    double radius() const { return radius_; }

private:
    // Where a command turns the view to from `from`, and in how many steps (0: it does nothing).
    int commandTurn(int command, const ViewAngles &from, ViewAngles *to) const;
    bool addStatement(const Statement &st, std::string *reason);
    bool applyDrawing(const Statement &st, std::string *reason);
    std::vector<int> splitPoints(const std::string &refs, int count) const;
    LineOutcome executeAppearance(std::string_view line);
    // Whether one more object, with `lines` more drawn lines, `points` more points and `solids` more
    // solids, stays within the limits (space_limits.h); if not, why.
    bool withinLimits(std::size_t lines, std::size_t points, std::size_t solids, std::string *reason) const;
    void append(SpaceObject object);

    std::vector<SpaceObject> objects_;
    double unitFraction_ = 0.15;
    ViewAngles initialView_;
    ViewAngles view_;
    bool hiddenDotted_ = false;
    bool degreesByDefault_ = false;
    std::vector<std::string> forbidden_;
    std::string lastDefined_; // the object the next attribute line qualifies

    std::unordered_map<std::string, int> names_;            // name -> index
    std::unordered_map<std::string, int> reversedSegments_; // "[BA]" -> index of the segment [AB]
    double radius_ = 0;
    std::size_t lines_ = 3; // edges, segments and the three axes
    std::size_t points_ = 0;
    std::size_t solids_ = 0;
};

} // namespace pytha::space
