// SPDX-License-Identifier: GPL-3.0-or-later
// One object of the plane figure: its name, kind, definition (construction kind, parents, constants),
// free parameters, appearance and evaluated value. A figure's objects are in definition order
// (ObjectList); a parent always has a smaller index than its children.
#pragma once

#include "appearance.h"
#include "values.h"

#include <array>
#include <string>
#include <vector>

namespace pytha::figure {

enum class Kind { Point, Line, Segment, Circle, Arc, Polygon, Real, Length, Transformation, Frame, Vector };

// Where an object comes from. The pupil's tools may remove only PupilTool objects.
enum class Origin { Component, FigureText, RuntimeLine, PupilTool };

// How an object is computed from its inputs. Each kind is one entry of the table in
// construction_kinds.cpp, which says how it is written, what its inputs are and how it is computed.
// New kinds go at the end (the numbers are part of recorded test data).
enum class Construction {
    Given,                  // a value the component provides (Roxy, o, ox, ...); never recomputed
    FreePoint,
    IntegerPoint,
    FixedPoint,
    PointOnLine,
    PointOnCircle,
    PointOnSegment,
    Midpoint,
    CircleIntersection,
    LineCircleIntersection,
    LineIntersection,
    Projection,
    RotationImage,
    TransformationImage,
    AbscissaPoint,
    SegmentThrough,
    LineThroughPoints,
    PerpendicularLine,
    ParallelLine,
    CircleCentreRadius,
    CircleCentrePoint,
    CircleDiameter,
    ArcOnCircle,
    PolygonThrough,
    RotationTransform,
    FreeReal,
    GivenReal,
    Length,
    PerpendicularBisector,
    SegmentCircleIntersection,
};

// How one input of a definition is given: by one object (a point, a circle, a line, segment or
// vector, a real or length), by two points (a line through them, or a pair [XY]), or written in the
// line (a number: it is then one of the definition's constants), or by all the remaining parents
// (the vertices of a polygon).
enum class InputForm : unsigned char { Object, TwoPoints, Written, Points };

inline constexpr std::size_t kMaxInputs = 4;

struct Definition {
    Construction construction = Construction::Given;
    std::vector<int> parents;                  // object indices, input after input; never -1
    std::array<InputForm, kMaxInputs> forms{}; // per input of the construction, how it is given
    std::array<double, 2> constants{};         // the written numbers, input after input
};

struct Object {
    std::string name;
    Kind kind = Kind::Point;
    Definition definition;
    std::array<double, 2> parameters{}; // free parameters (see the construction's entry)
    double keyStep = 0;                 // "Pas de pilotage au clavier" of a free real; 0: none
    Appearance appearance;
    Origin origin = Origin::FigureText;
    bool internal = false;  // inner object of a construction use: never drawn, never chosen
    bool locked = false;    // "Objets libres bloqués"
    bool forbidden = false; // named in "Objets d'accès interdit"
    long serial = 0;        // creation order, for "Annuler la dernière construction"
    std::string construction; // for the result of a construction use: the construction's name
    Value value;
};

// Whether the object has free parameters that a drag or a run-time line may change.
bool isFreeConstruction(Construction c);

} // namespace pytha::figure
