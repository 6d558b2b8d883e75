// SPDX-License-Identifier: GPL-3.0-or-later
// RunTest: the orthogonality, existence and equality tests of the run-time lines, with their codes.
#include "figure.h"

#include "construction_kinds.h"
#include "constructions.h"
#include "names.h"
#include "runtime_lines.h"

#include <cmath>
#include <limits>

namespace pytha::figure {

namespace {

// How the tolerances of the tests follow the coordinates: a coordinate X is known to about one unit
// in its last place, eps |X|, so a direction computed from two points P, Q is known to about
// eps max|coordinates| / |PQ|, and a length from them to about eps max|coordinates|. Each test adds
// kRoundingUlps of these to its fixed tolerance: exact constructions stay exact at 1e9, and a point
// dropped 1e-6 off at 1e8 is still off, since 16 eps 1e8 is 3.6e-7.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

double largest(Point p) { return std::fmax(std::fabs(p.x), std::fabs(p.y)); }

// The rounding slack of the direction of the line through p and q.
double directionSlack(Point p, Point q)
{
    const double length = distance(p, q);
    return length > 0 ? kRoundingUlps * kEpsilon * std::fmax(largest(p), largest(q)) / length : 0.0;
}

// The line of a test argument, or the code that the test must answer instead; with the rounding
// slack of its direction.
struct TestedLine {
    int code = kTestHolds;
    Line line;
    double slack = 0;
};

const Point *pointValue(const Object &o) { return o.kind == Kind::Point ? std::get_if<Point>(&o.value) : nullptr; }

// The rounding slack of the direction of a line object: that of the two points or of the line it is
// built from (a perpendicular has the slack of its base line), through the table of construction kinds.
double lineObjectSlack(const ObjectList &objects, const Object &line, int depth = 0)
{
    if (const Segment *s = std::get_if<Segment>(&line.value))
        return directionSlack(s->a, s->b);
    const ConstructionKind &kind = kindOf(line.definition.construction);
    const Inputs in(objects, line.definition);
    const Line *value = std::get_if<Line>(&line.value);
    const double fallback = value ? kRoundingUlps * kEpsilon * largest(value->origin) : 0.0;
    for (std::size_t i = 0; i < kind.inputCount; ++i) {
        if (kind.inputs[i] != Input::Line && kind.inputs[i] != Input::PointPair)
            continue;
        if (line.definition.forms[i] == InputForm::TwoPoints) {
            const Point *a = in.point(i, 0), *b = in.point(i, 1);
            return a && b ? directionSlack(*a, *b) : fallback;
        }
        const std::span<const int> parent = in.parents(i);
        return depth < 16 && !parent.empty()
                   ? lineObjectSlack(objects, objects[static_cast<std::size_t>(parent[0])], depth + 1)
                   : fallback;
    }
    // A line through two point inputs.
    if (kind.inputCount >= 2 && kind.inputs[0] == Input::Point && kind.inputs[1] == Input::Point) {
        const Point *a = in.point(0), *b = in.point(1);
        if (a && b)
            return directionSlack(*a, *b);
    }
    return fallback;
}

TestedLine lineThroughNamedPoints(const FigureModel &model, const std::string &text)
{
    TestedLine result;
    // Prefer a split into two points; then any split into two existing names.
    auto exists = [&](std::string_view n) { return model.find(n) >= 0; };
    auto isPoint = [&](std::string_view n) {
        const int i = model.find(n);
        return i >= 0 && model.objects()[static_cast<std::size_t>(i)].kind == Kind::Point;
    };
    std::vector<std::string> parts = splitNames(text, 2, isPoint);
    if (parts.empty()) {
        parts = splitNames(text, 2, exists);
        result.code = parts.empty() ? kTestNoObject : kTestFalse; // a name that is not a point: not a line
        return result;
    }
    const Point *a = pointValue(model.objects()[static_cast<std::size_t>(model.find(parts[0]))]);
    const Point *b = pointValue(model.objects()[static_cast<std::size_t>(model.find(parts[1]))]);
    const auto line = a && b ? lineThroughPoints(*a, *b) : std::nullopt; // undefined or equal points
    if (!line) {
        result.code = kTestFalse;
        return result;
    }
    result.line = *line;
    result.slack = directionSlack(*a, *b);
    return result;
}

TestedLine testedLine(const FigureModel &model, const LineRef &ref)
{
    TestedLine result;
    if (ref.type == LineRef::Type::TwoPoints)
        return lineThroughNamedPoints(model, ref.text);
    const int index = model.find(ref.type == LineRef::Type::Segment ? "[" + ref.text + "]" : ref.text);
    if (index < 0) {
        if (ref.type == LineRef::Type::Segment)
            return lineThroughNamedPoints(model, ref.text);
        result.code = kTestNoObject;
        return result;
    }
    const Object &o = model.objects()[static_cast<std::size_t>(index)];
    const Value &v = o.value;
    if (const Line *l = std::get_if<Line>(&v)) {
        result.line = *l;
        result.slack = lineObjectSlack(model.objects(), o);
        return result;
    }
    if (const Segment *s = std::get_if<Segment>(&v)) {
        bool ok = false;
        result.line = lineOfSegment(*s, ok);
        result.code = ok ? kTestHolds : kTestFalse;
        result.slack = directionSlack(s->a, s->b);
        return result;
    }
    result.code = kTestFalse; // not a line, or undefined right now
    return result;
}

// A number of the equality test: the code, and the value when the code is 0, with its rounding slack
// (a length: that of the coordinates of its end points).
int numberOf(const FigureModel &model, const std::string &name, double &out, double &slack)
{
    const int index = model.find(name);
    if (index < 0)
        return kTestNoObject;
    const Object &o = model.objects()[static_cast<std::size_t>(index)];
    if (o.kind != Kind::Length && o.kind != Kind::Real)
        return kTestWrongKind;
    const Number *n = std::get_if<Number>(&o.value);
    if (!n || !std::isfinite(n->value))
        return kTestFalse;
    out = n->value;
    slack = 0;
    if (o.definition.construction == Construction::Length) {
        const Inputs in(model.objects(), o.definition);
        const Point *a = in.point(0, 0), *b = in.point(0, 1);
        if (a && b)
            slack = kRoundingUlps * kEpsilon * std::fmax(largest(*a), largest(*b));
    }
    return kTestHolds;
}

} // namespace

int Figure::runTest(std::string_view line)
{
    const TestLineResult read = readTestLine(line);
    if (!read.ok) {
        diagnose(0, line, read.error);
        return kTestUnreadable;
    }
    if (const auto *t = std::get_if<OrthogonalityTest>(&read.test)) {
        const TestedLine a = testedLine(model_, t->first);
        const TestedLine b = testedLine(model_, t->second);
        if (a.code == kTestNoObject || b.code == kTestNoObject)
            return kTestNoObject;
        if (a.code != kTestHolds || b.code != kTestHolds)
            return kTestFalse;
        const double tolerance = kOrthogonalityTolerance + a.slack + b.slack;
        return std::fabs(dot(a.line.direction, b.line.direction)) <= tolerance ? kTestHolds : kTestFalse;
    }
    if (const auto *t = std::get_if<ExistenceTest>(&read.test)) {
        const int index = model_.find(t->name);
        if (index < 0 || model_.objects()[static_cast<std::size_t>(index)].internal)
            return kTestNoObject;
        if (t->ofKindPoint && model_.objects()[static_cast<std::size_t>(index)].kind != Kind::Point)
            return kTestWrongKind;
        return kTestHolds;
    }
    const auto &t = std::get<EqualityTest>(read.test);
    double x = 0, y = 0, slackX = 0, slackY = 0;
    const int first = numberOf(model_, t.name, x, slackX);
    int second = kTestHolds;
    if (t.other.isNumber)
        y = t.other.number;
    else
        second = numberOf(model_, t.other.name, y, slackY);
    for (int code : {kTestNoObject, kTestWrongKind, kTestFalse})
        if (first == code || second == code)
            return code;
    const double scale = std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
    return std::fabs(x - y) <= kEqualityTolerance * scale + slackX + slackY ? kTestHolds : kTestFalse;
}

} // namespace pytha::figure
