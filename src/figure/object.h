// One object of the plane figure: its name, kind, definition (construction kind, parents, constants),
// free parameters, appearance and evaluated value. Objects live in a flat vector in definition
// order; a parent always has a smaller index than its children.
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

// How an object is computed from its parents. Each kind has one free function in constructions.h.
// Parent layout per kind is given after each name; a "line argument" takes two parent slots:
// (line or segment, -1) or (point, point) for the line through two points.
enum class Construction {
    Given,                  // a value the component provides (Roxy, o, ox, ...); never recomputed
    FreePoint,              // no parent; parameters x, y
    IntegerPoint,           // no parent; parameters x, y rounded to whole numbers
    FixedPoint,             // no parent; constants x, y
    PointOnLine,            // line argument (2 slots); parameter t along the unit direction
    PointOnCircle,          // circle; parameter t (radians)
    PointOnSegment,         // point, point; parameter t in [0, 1] from the first point
    Midpoint,               // point, point
    CircleIntersection,     // circle, circle; constant n = 1 or 2
    LineCircleIntersection, // line argument (2 slots), circle; constant n = 1 or 2
    LineIntersection,       // line argument, line argument (4 slots)
    Projection,             // point, line argument (3 slots)
    RotationImage,          // point, centre; constant angle in degrees
    TransformationImage,    // point, transformation
    AbscissaPoint,          // point X, point Y, real or -1; constant k when no real
    SegmentThrough,         // point, point
    LineThroughPoints,      // point, point
    PerpendicularLine,      // line argument (2 slots), point
    ParallelLine,           // line argument (2 slots), point
    CircleCentreRadius,     // centre, real/length or -1; constant radius when no parent
    CircleCentrePoint,      // centre, point on the circle
    CircleDiameter,         // point, point
    ArcOnCircle,            // origin X, end Y, centre O
    PolygonThrough,         // the vertices, in order
    RotationTransform,      // centre, real or -1; constant angle in degrees when no parent
    FreeReal,               // no parent; parameter value
    GivenReal,              // no parent; constant value (an input of a construction use)
    Length,                 // point, point
};

struct Definition {
    Construction construction = Construction::Given;
    std::vector<int> parents;         // object indices; -1 marks an unused optional slot
    std::array<double, 2> constants{}; // numbers written in the line
};

struct Object {
    std::string name;
    Kind kind = Kind::Point;
    Definition definition;
    std::array<double, 2> parameters{}; // free parameters (see Construction)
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
