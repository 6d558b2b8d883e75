// SPDX-License-Identifier: GPL-3.0-or-later
// One free function per kind of construction: how a value is computed from its parents' values.
// A function that can fail (parallel lines, circles that do not meet) returns std::nullopt.
#pragma once

#include "values.h"

#include <optional>

namespace pytha::figure {

// Vector helpers.
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
// The length of (x, y) from correctly rounded operations only (fma, sqrt, and a scaling by a power
// of two where the squares would overflow or underflow), so it is the same number on every system:
// within one unit in the last place, as the maths library's hypot, which is not the same everywhere.
double length(double x, double y);
double distance(Point a, Point b);

// Lines (line_constructions.cpp). Directions are unit vectors.
std::optional<Line> lineThroughPoints(Point a, Point b);            // starts at a, direction ab
Line lineOfSegment(const Segment &s, bool &ok);
Line perpendicularLine(const Line &line, Point through);            // direction turned by +90 degrees
Line parallelLine(const Line &line, Point through);
std::optional<Point> lineIntersection(const Line &a, const Line &b); // nothing for parallel lines
Point projection(Point p, const Line &line);

// Points (point_constructions.cpp).
Point pointOnLine(const Line &line, double t);     // origin + t direction
Point pointOnCircle(const Circle &circle, double t); // centre + r (cos t, sin t)
Point pointOnSegment(Point a, Point b, double t);    // a + t (b - a)
Point midpoint(Point a, Point b);
// Whether p, a point of the line (ab), lies on the segment [ab] (see kOnSegmentTolerance).
bool liesOnSegment(Point p, Point a, Point b);
// Whether two points stand at the same place (see kSamePlaceTolerance).
bool samePlace(Point p, Point q);
Point abscissaPoint(Point x, Point y, double k);     // x + k (y - x)
Rotation rotationOf(Point centre, double degrees);   // exact for multiples of 90 degrees
Point rotate(const Rotation &r, Point p);

// Circles and arcs (circle_constructions.cpp).
std::optional<Circle> circleCentreRadius(Point centre, double radius); // nothing for a negative radius
Circle circleCentrePoint(Point centre, Point onCircle);
Circle circleDiameter(Point a, Point b);
std::optional<Arc> arcOnCircle(Point origin, Point end, Point centre); // counterclockwise from origin to end

// Intersections with circles (circle_intersection.cpp).
// Point n (1 or 2) common to two circles: 1 lies on the left of the vector from the first centre to
// the second, 2 on its right. Nothing for concentric circles or circles that do not meet.
std::optional<Point> circleIntersection(const Circle &a, const Circle &b, int n);
// Point n common to a line and a circle: 1 is met first going along the line's direction, 2 after.
std::optional<Point> lineCircleIntersection(const Line &line, const Circle &circle, int n);

} // namespace pytha::figure
