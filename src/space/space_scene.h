// SPDX-License-Identifier: GPL-3.0-or-later
// What the current view shows, worked out from the figure and the projection before anything is
// painted: the faces of the solids seen from the front (back to front), every edge, segment and
// axis cut into visible and hidden pieces, and the points with their visibility. The painter only
// draws a Scene, so visibility is tested without painting.
//
// Visibility is exact for convex solids: a point is hidden when the ray from it towards the viewer
// passes through the inside of an opaque solid. For a piece of line this is a convex region of
// (place on the line, distance along the ray); its extent along the line gives the hidden piece.
// Points on a face that the viewer sees, or on an edge of the outline, stay visible.
#pragma once

#include "space_figure.h"
#include "space_view.h"

#include <utility>
#include <vector>

namespace pytha::space {

struct ScenePiece {
    double t0 = 0, t1 = 1; // part of the line, 0 at its first end, 1 at its second
    bool hidden = false;
};

struct SceneLine {
    enum class Role { Edge, Segment, Axis } role = Role::Segment;
    int object = -1;           // the polyhedron, segment or axis
    Vec3 a, b;                 // ends on the screen (pixels, depth)
    std::vector<ScenePiece> pieces; // in order along the line, covering [0, 1]
};

struct SceneFace {
    int object = -1;           // the polyhedron
    int face = -1;             // index of its face in the hull
    std::vector<Vec3> corners; // on the screen, counterclockwise as seen
    Vec3 screenNormal;         // outward normal in screen axes (X right, Y up, Z to the viewer)
    double depth = 0;          // mean depth of its corners
};

struct ScenePoint {
    int object = -1;
    Vec3 screen;
    bool hidden = false;
    double outX = 0.7071, outY = -0.7071; // unit direction (pixels, y down) away from its solid
};

struct Scene {
    std::vector<SceneFace> faces;   // faces turned towards the viewer, far ones first
    std::vector<SceneLine> lines;   // edges, segments and axes of objects that are drawn
    std::vector<ScenePoint> points; // points that are drawn
};

// Hidden parts of the line from p to q (Rxyz) seen from direction `viewer` (unit, towards the
// viewer), as sorted, disjoint intervals of [0, 1].
std::vector<std::pair<double, double>> hiddenParts(const SpaceFigure &figure, const Vec3 &p,
                                                   const Vec3 &q, const Vec3 &viewer);
// Whether an opaque solid hides the point p.
bool isHidden(const SpaceFigure &figure, const Vec3 &p, const Vec3 &viewer);

// Half-length of a drawn axis (unit direction `axis`), in units of Rxyz: a little beyond the
// figure's points along it, so its arrow stands clear of the solid.
double axisHalfLength(const SpaceFigure &figure, const Vec3 &axis);

Scene buildScene(const SpaceFigure &figure, const Projection &projection);

} // namespace pytha::space
