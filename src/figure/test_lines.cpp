// RunTest: the orthogonality, existence and equality tests of the run-time lines, with their codes.
#include "figure.h"

#include "constructions.h"
#include "names.h"
#include "runtime_lines.h"

#include <cmath>

namespace pytha::figure {

namespace {

// The line of a test argument, or the code that the test must answer instead.
struct TestedLine {
    int code = kTestHolds;
    Line line;
};

const Point *pointValue(const Object &o) { return o.kind == Kind::Point ? std::get_if<Point>(&o.value) : nullptr; }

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
    const Value &v = model.objects()[static_cast<std::size_t>(index)].value;
    if (const Line *l = std::get_if<Line>(&v)) {
        result.line = *l;
        return result;
    }
    if (const Segment *s = std::get_if<Segment>(&v)) {
        bool ok = false;
        result.line = lineOfSegment(*s, ok);
        result.code = ok ? kTestHolds : kTestFalse;
        return result;
    }
    result.code = kTestFalse; // not a line, or undefined right now
    return result;
}

// A number of the equality test: the code, and the value when the code is 0.
int numberOf(const FigureModel &model, const std::string &name, double &out)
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
        return std::fabs(dot(a.line.direction, b.line.direction)) <= kOrthogonalityTolerance ? kTestHolds : kTestFalse;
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
    double x = 0, y = 0;
    const int first = numberOf(model_, t.name, x);
    int second = kTestHolds;
    if (t.other.isNumber)
        y = t.other.number;
    else
        second = numberOf(model_, t.other.name, y);
    for (int code : {kTestNoObject, kTestWrongKind, kTestFalse})
        if (first == code || second == code)
            return code;
    const double scale = std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
    return std::fabs(x - y) <= kEqualityTolerance * scale ? kTestHolds : kTestFalse;
}

} // namespace pytha::figure
