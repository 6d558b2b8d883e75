// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluated value of each kind of plane object, as plain numbers in the units of the frame Roxy.
// The evaluation fills one `Value` per object; std::monostate means "cannot be computed right now".
#pragma once

#include <variant>
#include <vector>

namespace pytha::figure {

struct Point {
    double x = 0;
    double y = 0;
};

// A straight line: a point of it and a unit direction. The parameter of a point on the line
// counts from `origin` along `direction`.
struct Line {
    Point origin;
    Point direction;
};

struct Segment {
    Point a;
    Point b;
};

struct Circle {
    Point centre;
    double radius = 0;
};

// Counterclockwise from `start` (radians) over `sweep` (radians, 0 to 2 pi).
struct Arc {
    Point centre;
    double radius = 0;
    double start = 0;
    double sweep = 0;
};

struct Polygon {
    std::vector<Point> vertices;
};

// Real numbers and lengths (lengths in units of Roxy).
struct Number {
    double value = 0;
};

// Rotation about `centre` by `angle` radians counterclockwise; cosine and sine are kept exact for
// multiples of 90 degrees.
struct Rotation {
    Point centre;
    double cosine = 1;
    double sine = 0;
};

// The frame Roxy itself: origin and unit vectors; its view settings live in FrameSettings.
struct FrameValue {};

using Value = std::variant<std::monostate, Point, Line, Segment, Circle, Arc, Polygon, Number, Rotation,
                           FrameValue>;

inline bool isDefined(const Value &v) { return !std::holds_alternative<std::monostate>(v); }

} // namespace pytha::figure
