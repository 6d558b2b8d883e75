// The object lines of the plane figure language, read into an ObjectSpec whose names are not yet
// resolved. This header is the one place that lists every object form the engine accepts, those of
// the figure texts and those that the pupil's construction tools emit.
//
// Forms of the figure texts and run-time lines ("P", "d", ... stand for names, "x" for numbers,
// "r" for a number or the name of a real, "(XY)" for a line given by two points, a line name or a
// segment "[XY]", "[XY]" for two point names written together):
//   P point libre                                       free point (Objet libre P, paramètres: x, y)
//   P point libre à coordonnées entières (repère Roxy)  free point on whole coordinates
//   P point libre sur le cercle c                       (Objet libre P, paramètre: t), t in radians
//   P point libre sur la droite d                       (paramètre: t), t in units of Roxy
//   P point de coordonnées (x,y) dans le repère Roxy    fixed point
//   P milieu du segment [XY]
//   P point d'intersection n des cercles c1 et c2       n = 1: on the left of centre c1 -> centre c2
//   P projeté orthogonal de X sur (YZ)
//   P image de X par la rotation de centre O et d'angle x (degré)
//   P image de X par la transformation r
//   P point d'abscisse r dans le repère (XY)            X + r (Y - X)
//   Segment [XY]
//   d droite perpendiculaire à (XY) passant par P       direction: XY turned by +90 degrees
//   d droite parallèle à (XY) passant par P             direction: XY
//   c cercle de centre P et de rayon r (unité Uoxy)
//   a arc d'origine X et d'extrémité Y sur un cercle de centre O   counterclockwise from X to Y
//   t polygone ABC
//   r rotation de centre O et d'angle r (degré)
//   k réel libre                                        (Objet libre k, paramètre: v)
//   k réel donné                                        input of a construction block
//   l longueur du segment [XY] (unité de longueur Uoxy)
//   t1 tri longueurs 3 et 4 et 5                        use of a construction of the figure
//
// Forms emitted by the pupil's construction tools (same style):
//   d droite passant par X et Y                         line (XY): starts at X, direction XY
//   P point libre sur le segment [XY]                   (paramètre: t), t in [0, 1] from X to Y
//   P point d'intersection des droites (XY) et (ZT)     each line: a name, a segment or two points
//   P point d'intersection n de la droite (XY) et du cercle c
//                                                        n = 1: the common point met first going
//                                                        along the line's direction; n = 2: the other
//   c cercle de centre P passant par Q
//   c cercle de diamètre [XY]
// together with the forms above: perpendicular and parallel lines, circle-circle intersections,
// circles of centre and radius (a number or the name of a length), midpoints, free points in the
// plane, on a line or on a circle, and Segment [XY].
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

enum class Form {
    FreePoint, IntegerPoint, PointOnCircle, PointOnLine, PointOnSegment, FixedPoint, Midpoint,
    CircleIntersection, LineCircleIntersection, LineIntersection, Projection, RotationImage,
    TransformationImage, AbscissaPoint, Segment, LineThroughPoints, Perpendicular, Parallel,
    CircleCentreRadius, CircleCentrePoint, CircleDiameter, Arc, Polygon, Rotation, FreeReal, GivenReal,
    Length, Use,
};

// A straight line as written: a name ("d1"), two points ("(AB)": text "AB") or a segment ("[AB]").
struct LineRef {
    enum class Type { Named, TwoPoints, Segment };
    Type type = Type::Named;
    std::string text;
};

// A number written in the line, or the name of a real or length object.
struct Operand {
    bool isNumber = false;
    double number = 0;
    std::string name;
};

struct ObjectSpec {
    Form form = Form::FreePoint;
    std::string name;               // the new object's name; for a segment line "[XY]"
    std::vector<std::string> names; // named objects, in the order of the line
    std::vector<LineRef> lines;     // line arguments, in the order of the line
    std::string pair;               // two point names written together: [XY] or (XY)
    std::string vertices;           // polygon vertices written together
    Operand operand;                // radius, angle or abscissa
    int n = 0;                      // intersection number
    double x = 0, y = 0;            // coordinates of a fixed point
    std::string constructionName;   // Use: the construction; useWords: the words after it
    std::vector<std::string> useWords;
};

struct ObjectLineResult {
    bool ok = false;
    ObjectSpec spec;
    std::string error;
};

// Reads one object line (without its line break). Blanks at both ends are ignored. A line that fits
// no built-in form but has a name and at least two more words is returned as a Use, which the
// builder accepts only if the figure defines that construction.
ObjectLineResult readObjectLine(std::string_view line);

} // namespace pytha::figure
