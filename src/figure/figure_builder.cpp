#include "figure_builder.h"

#include "construction_block.h"
#include "evaluation.h"
#include "figure_numbers.h"
#include "names.h"

#include <cmath>
#include <set>

namespace pytha::figure {

namespace {

class Builder {
public:
    Builder(const FigureModel &model, const Resolver &resolve, std::string &error)
        : model_(model), resolve_(resolve), error_(error)
    {
    }

    const Object *object(int index) const
    {
        return index >= 0 ? &model_.objects()[static_cast<std::size_t>(index)] : nullptr;
    }
    bool isKind(int index, std::initializer_list<Kind> kinds) const
    {
        const Object *o = object(index);
        if (!o)
            return false;
        for (Kind k : kinds)
            if (o->kind == k)
                return true;
        return false;
    }

    // An existing object of one of the kinds; -1 with an error otherwise.
    int need(std::string_view name, std::initializer_list<Kind> kinds, const char *what)
    {
        const int index = resolve_(name);
        if (index < 0)
            return fail("unknown object: " + std::string(name));
        if (!isKind(index, kinds))
            return fail(quoted(name) + " is not " + what);
        return index;
    }

    // Two or more point names written together.
    bool points(std::string_view text, int count, std::vector<int> &out)
    {
        const auto parts = splitNames(text, count, [&](std::string_view n) { return isKind(resolve_(n), {Kind::Point}); });
        if (parts.empty()) {
            fail(quoted(text) + (count == 2 ? " is not two points" : " is not a list of points"));
            return false;
        }
        for (const std::string &p : parts)
            out.push_back(resolve_(p));
        return true;
    }

    // A line argument: two parent slots.
    bool line(const LineRef &ref, std::vector<int> &out)
    {
        switch (ref.type) {
        case LineRef::Type::Named: {
            const int index = need(ref.text, {Kind::Line, Kind::Segment, Kind::Vector}, "a line");
            if (index < 0)
                return false;
            out.push_back(index);
            out.push_back(-1);
            return true;
        }
        case LineRef::Type::Segment: {
            std::string bracketed(1, '[');
            bracketed.append(ref.text).push_back(']');
            const int segment = resolve_(bracketed);
            if (isKind(segment, {Kind::Segment})) {
                out.push_back(segment);
                out.push_back(-1);
                return true;
            }
            return points(ref.text, 2, out);
        }
        case LineRef::Type::TwoPoints:
            return points(ref.text, 2, out);
        }
        return false;
    }

    // A number or the name of a real or length: slot (index or -1) and constant.
    bool operand(const Operand &o, std::vector<int> &parents, double &constant)
    {
        if (o.isNumber) {
            parents.push_back(-1);
            constant = o.number;
            return true;
        }
        const int index = need(o.name, {Kind::Real, Kind::Length}, "a number");
        if (index < 0)
            return false;
        parents.push_back(index);
        return true;
    }

    int fail(std::string message)
    {
        if (error_.empty())
            error_ = std::move(message);
        return -1;
    }

private:
    const FigureModel &model_;
    const Resolver &resolve_;
    std::string &error_;
};

} // namespace

BuiltObject buildObject(const FigureModel &model, const ObjectSpec &spec, const Resolver &resolve)
{
    BuiltObject result;
    Builder b(model, resolve, result.error);
    Object &o = result.object;
    o.name = spec.name;
    Definition &d = o.definition;
    std::vector<int> &p = d.parents;
    auto named = [&](std::size_t i, std::initializer_list<Kind> kinds, const char *what) {
        const int index = i < spec.names.size() ? b.need(spec.names[i], kinds, what) : -1;
        p.push_back(index);
        return index >= 0;
    };
    auto lineArg = [&](std::size_t i) { return i < spec.lines.size() && b.line(spec.lines[i], p); };
    bool ok = true;
    o.kind = Kind::Point;
    switch (spec.form) {
    case Form::FreePoint:
        d.construction = Construction::FreePoint;
        break;
    case Form::IntegerPoint:
        d.construction = Construction::IntegerPoint;
        break;
    case Form::PointOnCircle:
        d.construction = Construction::PointOnCircle;
        ok = named(0, {Kind::Circle}, "a circle");
        break;
    case Form::PointOnLine:
        d.construction = Construction::PointOnLine;
        ok = lineArg(0);
        break;
    case Form::PointOnSegment:
        d.construction = Construction::PointOnSegment;
        ok = b.points(spec.pair, 2, p);
        o.parameters[0] = 0.5;
        break;
    case Form::FixedPoint:
        d.construction = Construction::FixedPoint;
        d.constants = {spec.x, spec.y};
        break;
    case Form::Midpoint:
        d.construction = Construction::Midpoint;
        ok = b.points(spec.pair, 2, p);
        break;
    case Form::CircleIntersection:
        d.construction = Construction::CircleIntersection;
        d.constants[0] = spec.n;
        ok = named(0, {Kind::Circle}, "a circle") && named(1, {Kind::Circle}, "a circle");
        break;
    case Form::LineCircleIntersection:
        d.construction = Construction::LineCircleIntersection;
        d.constants[0] = spec.n;
        ok = lineArg(0) && named(0, {Kind::Circle}, "a circle");
        break;
    case Form::LineIntersection:
        d.construction = Construction::LineIntersection;
        ok = lineArg(0) && lineArg(1);
        break;
    case Form::Projection:
        d.construction = Construction::Projection;
        ok = named(0, {Kind::Point}, "a point") && lineArg(0);
        break;
    case Form::RotationImage:
        d.construction = Construction::RotationImage;
        d.constants[0] = spec.operand.number;
        ok = named(0, {Kind::Point}, "a point") && named(1, {Kind::Point}, "a point");
        break;
    case Form::TransformationImage:
        d.construction = Construction::TransformationImage;
        ok = named(0, {Kind::Point}, "a point") && named(1, {Kind::Transformation}, "a transformation");
        break;
    case Form::AbscissaPoint:
        d.construction = Construction::AbscissaPoint;
        ok = b.points(spec.pair, 2, p) && b.operand(spec.operand, p, d.constants[0]);
        break;
    case Form::Segment:
        o.kind = Kind::Segment;
        d.construction = Construction::SegmentThrough;
        ok = b.points(spec.pair, 2, p);
        break;
    case Form::LineThroughPoints:
        o.kind = Kind::Line;
        d.construction = Construction::LineThroughPoints;
        ok = named(0, {Kind::Point}, "a point") && named(1, {Kind::Point}, "a point");
        break;
    case Form::Perpendicular:
    case Form::Parallel:
        o.kind = Kind::Line;
        d.construction = spec.form == Form::Perpendicular ? Construction::PerpendicularLine : Construction::ParallelLine;
        ok = lineArg(0) && named(0, {Kind::Point}, "a point");
        break;
    case Form::CircleCentreRadius:
        o.kind = Kind::Circle;
        d.construction = Construction::CircleCentreRadius;
        ok = named(0, {Kind::Point}, "a point") && b.operand(spec.operand, p, d.constants[0]);
        if (ok && spec.operand.isNumber && spec.operand.number < 0)
            ok = b.fail("a radius cannot be negative") >= 0;
        break;
    case Form::CircleCentrePoint:
        o.kind = Kind::Circle;
        d.construction = Construction::CircleCentrePoint;
        ok = named(0, {Kind::Point}, "a point") && named(1, {Kind::Point}, "a point");
        break;
    case Form::CircleDiameter:
        o.kind = Kind::Circle;
        d.construction = Construction::CircleDiameter;
        ok = b.points(spec.pair, 2, p);
        break;
    case Form::Arc:
        o.kind = Kind::Arc;
        d.construction = Construction::ArcOnCircle;
        ok = named(0, {Kind::Point}, "a point") && named(1, {Kind::Point}, "a point") &&
             named(2, {Kind::Point}, "a point");
        break;
    case Form::Polygon:
        o.kind = Kind::Polygon;
        d.construction = Construction::PolygonThrough;
        ok = b.points(spec.vertices, 0, p);
        if (ok && p.size() < 2)
            ok = b.fail("a polygon needs at least two vertices") >= 0;
        break;
    case Form::Rotation:
        o.kind = Kind::Transformation;
        d.construction = Construction::RotationTransform;
        ok = named(0, {Kind::Point}, "a point") && b.operand(spec.operand, p, d.constants[0]);
        break;
    case Form::FreeReal:
        o.kind = Kind::Real;
        d.construction = Construction::FreeReal;
        break;
    case Form::GivenReal:
        o.kind = Kind::Real;
        d.construction = Construction::GivenReal;
        break;
    case Form::Length:
        o.kind = Kind::Length;
        d.construction = Construction::Length;
        ok = b.points(spec.pair, 2, p);
        break;
    case Form::Use:
        ok = b.fail("unknown construction: " + spec.constructionName) >= 0;
        break;
    }
    result.ok = ok && result.error.empty();
    return result;
}

bool applyFreeParameters(Object &object, const std::vector<double> &values, std::string &error)
{
    const Construction c = object.definition.construction;
    const std::size_t expected = (c == Construction::FreePoint || c == Construction::IntegerPoint) ? 2 : 1;
    if (!isFreeConstruction(c)) {
        error = quoted(object.name) + " is not a free object";
        return false;
    }
    if (values.size() != expected) {
        error = expected == 2 ? "a free point takes two parameters" : quoted(object.name) + " takes one parameter";
        return false;
    }
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > 1e15) {
            error = "parameter out of range";
            return false;
        }
    object.parameters[0] = values[0];
    object.parameters[1] = expected == 2 ? values[1] : 0.0;
    if (c == Construction::IntegerPoint) {
        object.parameters[0] = std::nearbyint(object.parameters[0]);
        object.parameters[1] = std::nearbyint(object.parameters[1]);
    }
    if (c == Construction::PointOnSegment)
        object.parameters[0] = std::fmin(1.0, std::fmax(0.0, object.parameters[0]));
    return true;
}

bool applyKeyStep(Object &object, double step, std::string &error)
{
    if (object.definition.construction != Construction::FreeReal) {
        error = quoted(object.name) + " is not a free real";
        return false;
    }
    if (!std::isfinite(step) || step < 0) {
        error = "the keyboard step must be a positive number";
        return false;
    }
    object.keyStep = step;
    return true;
}

namespace {

int instantiate(FigureModel &model, const ConstructionTable &constructions, const ObjectSpec &use, Origin origin,
                std::string &error, int depth);

} // namespace

int instantiateUse(FigureModel &model, const ConstructionTable &constructions, const ObjectSpec &use, Origin origin,
                   std::string &error)
{
    FigureModel before = model; // a use that fails half-way changes nothing
    const int result = instantiate(model, constructions, use, origin, error, 0);
    if (result < 0)
        model = std::move(before);
    return result;
}

namespace {

int instantiate(FigureModel &model, const ConstructionTable &constructions, const ObjectSpec &use, Origin origin,
                std::string &error, int depth)
{
    if (depth > 8) {
        error = "constructions used inside each other too deeply";
        return -1;
    }
    const auto found = constructions.find(use.constructionName);
    if (found == constructions.end()) {
        error = "unknown line form or construction: " + use.constructionName;
        return -1;
    }
    const ConstructionDef &def = found->second;
    const auto arguments = matchUse(def, use.useWords);
    if (!arguments) {
        error = "the words do not fit the construction's form \"" + def.resultName + " " + def.name + " ...\"";
        return -1;
    }
    // Check the arguments before anything is placed, so that a bad use changes nothing.
    std::vector<int> argumentObjects(def.inputs.size(), -1);
    std::vector<double> argumentNumbers(def.inputs.size(), 0);
    for (std::size_t i = 0; i < def.inputs.size(); ++i) {
        const std::string &word = (*arguments)[i];
        if (const auto v = readFigureNumber(word)) {
            argumentNumbers[i] = *v;
            continue;
        }
        const int index = model.find(word);
        if (index < 0 || (model.objects()[static_cast<std::size_t>(index)].kind != Kind::Real &&
                          model.objects()[static_cast<std::size_t>(index)].kind != Kind::Length)) {
            error = quoted(word) + " is not a number or the name of a number";
            return -1;
        }
        argumentObjects[i] = index;
    }
    std::map<std::string, std::string, std::less<>> innerNames; // inner name -> figure name
    auto figureName = [&](const std::string &inner) {
        return inner == def.resultName ? use.name : use.name + "/" + inner;
    };
    auto resolve = [&](std::string_view name) -> int {
        if (const auto it = innerNames.find(name); it != innerNames.end())
            return model.find(it->second);
        return model.find(name);
    };
    std::set<std::string, std::less<>> created; // figure names of the objects this use placed
    int result = -1;
    std::size_t input = 0;
    for (const BodyLine &line : def.body) {
        if (const auto *s = std::get_if<ObjectStatement>(&line.statement)) {
            if (s->spec.form == Form::GivenReal && input < def.inputs.size() && argumentObjects[input] >= 0) {
                innerNames[s->spec.name] = model.objects()[static_cast<std::size_t>(argumentObjects[input])].name;
                ++input;
                continue;
            }
            BuiltObject built;
            if (s->spec.form == Form::Use) {
                ObjectSpec inner = s->spec;
                inner.name = figureName(s->spec.name);
                std::string innerError;
                const int index = instantiate(model, constructions, inner, origin, innerError, depth + 1);
                if (index < 0) {
                    error = "line " + std::to_string(line.line) + " of the construction: " + innerError;
                    return -1;
                }
                Object &nested = model.objects()[static_cast<std::size_t>(index)];
                if (s->spec.name == def.resultName) {
                    nested.construction = def.name;
                    result = index;
                } else {
                    nested.internal = true;
                    nested.appearance.hidden = true;
                }
                innerNames[s->spec.name] = inner.name;
                created.insert(inner.name);
                continue;
            }
            built = buildObject(model, s->spec, resolve);
            if (!built.ok) {
                error = "line " + std::to_string(line.line) + " of the construction: " + built.error;
                return -1;
            }
            Object &o = built.object;
            if (o.definition.construction == Construction::GivenReal && input < def.inputs.size())
                o.definition.constants[0] = argumentNumbers[input++];
            o.name = figureName(s->spec.name);
            o.origin = origin;
            o.internal = s->spec.name != def.resultName;
            if (o.internal)
                o.appearance.hidden = true;
            else
                o.construction = def.name;
            const int index = model.place(std::move(o), error);
            if (index < 0)
                return -1;
            innerNames[s->spec.name] = model.objects()[static_cast<std::size_t>(index)].name;
            created.insert(innerNames[s->spec.name]);
            if (s->spec.name == def.resultName)
                result = index;
            continue;
        }
        // Attribute lines of the block qualify the inner objects.
        const std::string *name = std::visit(
            [](const auto &a) -> const std::string * {
                if constexpr (requires { a.name; })
                    return &a.name;
                else
                    return nullptr;
            },
            line.statement);
        const int target = name ? resolve(*name) : -1;
        const auto inner = name ? innerNames.find(*name) : innerNames.end();
        if (target < 0 || inner == innerNames.end() || !created.count(inner->second)) {
            error = "line " + std::to_string(line.line) + " of the construction qualifies an unknown object";
            return -1;
        }
        Object &o = model.objects()[static_cast<std::size_t>(target)];
        if (const auto *fp = std::get_if<FreeParametersStatement>(&line.statement)) {
            if (!applyFreeParameters(o, fp->values, error))
                return -1;
        } else if (const auto *ks = std::get_if<KeyStepStatement>(&line.statement)) {
            if (!applyKeyStep(o, ks->step, error))
                return -1;
        } else if (const auto *as = std::get_if<AppearanceStatement>(&line.statement)) {
            o.appearance = as->appearance;
            if (o.internal)
                o.appearance.hidden = true;
        }
    }
    if (result < 0) {
        error = "the construction has no result";
        return -1;
    }
    evaluateFrom(model.objects(), 0); // the free parameters were set after the first placement
    return result;
}

} // namespace

} // namespace pytha::figure
