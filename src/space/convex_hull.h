// SPDX-License-Identifier: GPL-3.0-or-later
// The convex hull of a set of points in space, as a polyhedron: its faces (coplanar points merged
// into one polygon, vertices counterclockwise seen from outside) and its edges with the two faces
// that meet there. Computed from the points alone; nothing assumes a box.
#pragma once

#include "vec3.h"

#include <vector>

namespace pytha::space {

struct HullFace {
    std::vector<int> vertices; // indices into the points, counterclockwise seen from outside
    Vec3 normal;               // unit, pointing out of the solid
    double offset = 0;         // dot(normal, p) for every point p of the face
};

struct HullEdge {
    int a = 0, b = 0;          // indices into the points
    int faces[2] = {-1, -1};   // the two faces that share the edge
};

struct Hull {
    std::vector<HullFace> faces;
    std::vector<HullEdge> edges;
    bool isSolid() const { return faces.size() >= 4; }
};

// Empty hull (no faces) when the points do not span a solid: fewer than four, or all in one plane.
// Points that are not corners of the hull (inside it, or inside a face or an edge) are left out of
// the faces.
Hull convexHull(const std::vector<Vec3> &points);

} // namespace pytha::space
