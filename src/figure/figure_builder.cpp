// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_builder.h"

#include "construction_block.h"
#include "construction_kinds.h"
#include "evaluation.h"
#include "figure_numbers.h"
#include "limits.h"
#include "names.h"

#include <cmath>
#include <optional>
#include <set>

namespace pytha::figure {

namespace {

// Turns the written inputs of one object line into parent indices and constants. It holds
// references only, so the model, resolver and error string must outlive it. Its methods share one
// error string, in which the first failure stays.
class Builder {
public:
    Builder(const FigureModel &model, const Resolver &resolve, std::string &error)
        : model_(model), resolve_(resolve), error_(error)
    {
    }

    // Accepts the resolver's -1 for an unknown name and gives null, so isKind can be asked about a
    // name without checking first.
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

    // Two or more point names written together (count 0: any number).
    bool points(std::string_view text, int count, std::vector<int> &out)
    {
        // The predicate tells splitNames which pieces are names of existing points, so how a run
        // of letters is cut depends on the points already in the figure.
        const auto parts = splitNames(text, count, [&](std::string_view n) { return isKind(resolve_(n), {Kind::Point}); });
        if (parts.empty()) {
            fail(quoted(text) + (count == 2 ? " is not two points" : " is not a list of points"));
            return false;
        }
        for (const std::string &p : parts)
            out.push_back(resolve_(p));
        return true;
    }

    // A line input: a line, segment or vector (one parent) or two points.
    bool line(const LineRef &ref, std::vector<int> &out, InputForm &form)
    {
        // The form starts as Object, meaning one parent, and changes to TwoPoints only when no
        // single object stands for the line.
        form = InputForm::Object;
        switch (ref.type) {
        case LineRef::Type::Named: {
            const int index = need(ref.text, {Kind::Line, Kind::Segment, Kind::Vector}, "a line");
            if (index < 0)
                return false;
            out.push_back(index);
            return true;
        }
        // A segment that exists as an object is preferred to its end points: the text "AB" is
        // looked up as "[AB]", and if that is a segment it becomes the only parent. Otherwise the
        // input falls through to the two points A and B.
        case LineRef::Type::Segment: {
            std::string bracketed(1, '[');
            bracketed.append(ref.text).push_back(']');
            const int segment = resolve_(bracketed);
            if (isKind(segment, {Kind::Segment})) {
                out.push_back(segment);
                return true;
            }
            break;
        }
        case LineRef::Type::TwoPoints:
            break;
        }
        form = InputForm::TwoPoints;
        return points(ref.text, 2, out);
    }

    // A number input: the name of a real or length (one parent), or a number (a constant).
    bool number(const Operand &o, Definition &d, InputForm &form, std::size_t &constants)
    {
        // A written number uses the next free slot of d.constants and adds no parent, while a
        // named one adds a parent and uses no slot. `constants` is shared by all the inputs of the
        // object, so slots fill in input order.
        if (o.isNumber) {
            form = InputForm::Written;
            d.constants[constants++] = o.number;
            return true;
        }
        form = InputForm::Object;
        const int index = need(o.name, {Kind::Real, Kind::Length}, "a number");
        if (index < 0)
            return false;
        d.parents.push_back(index);
        return true;
    }

    // Keeps the first message, which is nearest to the cause, and drops later ones. Returns -1 so
    // that a method giving an index can fail in a single return.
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

// Only describes the object: nothing is added to the model and no value is computed, so a failed
// build needs no undoing. The caller sets the origin and places the object. `result.object` may be
// half filled when `ok` is false.
BuiltObject buildObject(const FigureModel &model, const ObjectSpec &spec, const Resolver &resolve)
{
    BuiltObject result;
    Builder b(model, resolve, result.error);
    Object &o = result.object;
    o.name = spec.name;
    // Uses of constructions are placed by instantiateUse; a spec still marked as a use has no kind
    // to look up here.
    if (spec.use) {
        b.fail("unknown construction: " + spec.constructionName);
        return result;
    }
    const ConstructionKind &kind = kindOf(spec.construction);
    Definition &d = o.definition;
    d.construction = kind.construction;
    o.kind = kind.result;
    // A free object starts from its kind's own parameters, until applyFreeParameters gives it
    // others.
    o.parameters = kind.start;
    std::size_t constants = 0;
    // The count is checked first because the loop indexes spec.inputs up to kind.inputCount. The
    // loop also stops at the first input that fails.
    bool ok = spec.inputs.size() == kind.inputCount;
    for (std::size_t i = 0; ok && i < kind.inputCount; ++i) {
        const WrittenInput &in = spec.inputs[i];
        // Parents and constants are flat lists, so the form of each input tells how much of them
        // belongs to it. A line written as points A and B followed by the number 3 gives parents
        // A, B, constant 3, and the forms TwoPoints, Written.
        InputForm &form = d.forms[i];
        form = InputForm::Object;
        auto named = [&](Kind k, const char *what) {
            const int index = b.need(in.text, {k}, what);
            if (index >= 0)
                d.parents.push_back(index);
            return index >= 0;
        };
        switch (kind.inputs[i]) {
        case Input::Point: ok = named(Kind::Point, "a point"); break;
        case Input::Circle: ok = named(Kind::Circle, "a circle"); break;
        case Input::Transformation: ok = named(Kind::Transformation, "a transformation"); break;
        case Input::Line: ok = b.line(in.line, d.parents, form); break;
        case Input::PointPair:
            form = InputForm::TwoPoints;
            ok = b.points(in.text, 2, d.parents);
            break;
        case Input::Vertices:
            form = InputForm::Points;
            ok = b.points(in.text, 0, d.parents);
            break;
        case Input::Number: ok = b.number(in.operand, d, form, constants); break;
        case Input::Constant:
        case Input::Index:
            form = InputForm::Written;
            d.constants[constants++] = in.operand.number;
            break;
        }
    }
    // The kind's own check runs last, as it needs the complete definition. It returns a reason or
    // null; fail gives -1, so a reason turns `ok` false.
    if (ok && kind.refuse)
        if (const char *reason = kind.refuse(d))
            ok = b.fail(reason) >= 0;
    result.ok = ok && result.error.empty();
    return result;
}

// Every check comes before the first write, so refused values leave the object as it was. Nothing
// is recomputed here: the caller evaluates afterwards.
bool applyFreeParameters(Object &object, const std::vector<double> &values, std::string &error)
{
    const ConstructionKind &kind = kindOf(object.definition.construction);
    const std::size_t expected = kind.freeParameters;
    if (expected == 0) {
        error = quoted(object.name) + " is not a free object";
        return false;
    }
    if (values.size() != expected) {
        error = expected == 2 ? "a free point takes two parameters" : quoted(object.name) + " takes one parameter";
        return false;
    }
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > kMaxParameter) {
            error = "parameter out of range";
            return false;
        }
    object.parameters[0] = values[0];
    // The second parameter is cleared for an object that takes only one, so no earlier value stays
    // in it.
    object.parameters[1] = expected == 2 ? values[1] : 0.0;
    // Normalising works on the stored parameters, so it has to follow both assignments.
    if (kind.normalise)
        kind.normalise(object.parameters);
    return true;
}

bool applyKeyStep(Object &object, double step, std::string &error)
{
    if (object.definition.construction != Construction::FreeReal) {
        error = quoted(object.name) + " is not a free real";
        return false;
    }
    // Zero is accepted; negative, infinite and NaN steps are refused, the last two by isfinite.
    if (!std::isfinite(step) || step < 0) {
        error = "the keyboard step must be a positive number";
        return false;
    }
    object.keyStep = step;
    return true;
}

namespace {

// How many objects a use of a construction places: one per object line of its block, except an input
// given by the name of a number, and what each use inside it places. Remembered per construction and
// per inputs given by number, so a text of blocks that each use the one below many times is counted in
// a few steps, before anything is built. A block met again while it is being counted (a cycle) counts
// nothing here: the depth limit refuses it.
class UseCounter {
public:
    explicit UseCounter(const ConstructionTable &constructions) : constructions_(constructions) {}

    // An unknown construction, or words that do not fit its form, count as 0: such a use places
    // nothing, and UsePlacer::place reports the error when it reaches it.
    std::size_t count(const std::string &name, const std::vector<std::string> &words)
    {
        const auto found = constructions_.find(name);
        if (found == constructions_.end())
            return 0;
        const ConstructionDef &def = found->second;
        const auto arguments = matchUse(def, words);
        if (!arguments)
            return 0;
        // The key is the name, a slash, and one letter per argument: 'n' for a written number, 'o'
        // for a name. Construction K used with 3 and r gives "K/no". Only this pattern affects the
        // count, so uses with other numbers share the entry.
        std::string key = name + "/";
        for (const std::string &a : *arguments)
            key.push_back(readFigureNumber(a) ? 'n' : 'o');
        if (const auto it = counted_.find(key); it != counted_.end())
            return it->second;
        // A key already in the set is being counted further up the recursion, so the block uses
        // itself; returning 0 ends the recursion.
        if (!active_.insert(key).second)
            return 0;
        // `input` counts the given reals met so far, to pair each with its letter in the key.
        std::size_t total = 0, input = 0;
        for (const BodyLine &line : def.body) {
            const auto *s = std::get_if<ObjectStatement>(&line.statement);
            if (!s)
                continue;
            // key.size() - name.size() - 1 is the number of arguments. For "K/no" that is 2: the
            // first given real reads 'n' and adds 1, the second reads 'o' and adds 0, because the
            // named number is used directly without a new object.
            if (s->spec.use)
                total += count(s->spec.constructionName, s->spec.useWords);
            else if (s->spec.construction == Construction::GivenReal && input < key.size() - name.size() - 1)
                total += key[name.size() + 1 + input++] == 'n';
            else
                total += 1;
            // One more than the limit is enough for the caller to refuse, so larger totals are cut
            // there and cannot wrap round while being added up.
            total = std::min(total, kMaxUseObjects + 1); // no overflow on absurd texts
        }
        active_.erase(key);
        counted_[key] = total;
        return total;
    }

private:
    const ConstructionTable &constructions_;
    std::map<std::string, std::size_t, std::less<>> counted_;
    std::set<std::string, std::less<>> active_;
};

// One use being placed, with everything nested in it.
class UsePlacer {
public:
    // `maxSize` is a length of the whole object list, not a number of new objects. firstChanged_
    // starts at the end of the list, as if only appending, and goes down when an existing object
    // is redefined.
    UsePlacer(FigureModel &model, const ConstructionTable &constructions, Origin origin, std::size_t maxSize)
        : model_(model), constructions_(constructions), origin_(origin), maxSize_(maxSize),
          firstChanged_(model.objects().size())
    {
    }

    // Places the use: its result named use.name, its inner objects "<prefix>/<inner name>"; its
    // argument words name numbers through `argument` (the figure's names, or the enclosing block's).
    // Returns the result's index, or -1 with `error`.
    int place(const ObjectSpec &use, const std::string &prefix, const Resolver &argument, std::string &error,
              int depth);

    // The lowest index placed or redefined so far, from which instantiateUse starts its
    // evaluation.
    std::size_t firstChanged() const { return firstChanged_; }

private:
    int placeObject(Object object, std::string &error)
    {
        // Redefining an existing name does not lengthen the list, so the limit is tested only for
        // new names. The old index is noted before placing, since evaluation must start no later
        // than there.
        if (const int existing = model_.find(object.name); existing >= 0)
            firstChanged_ = std::min(firstChanged_, static_cast<std::size_t>(existing));
        else if (model_.objects().size() >= maxSize_) {
            error = "construction uses would create more than " + std::to_string(kMaxUseObjects) +
                    " objects in this figure";
            return -1;
        }
        const int index = model_.place(std::move(object), error, false);
        if (index >= 0)
            firstChanged_ = std::min(firstChanged_, static_cast<std::size_t>(index));
        return index;
    }

    FigureModel &model_;
    const ConstructionTable &constructions_;
    Origin origin_;
    std::size_t maxSize_;
    std::size_t firstChanged_;
};

// Goes through the block's lines in order, calling itself for uses inside the block. On failure,
// objects already placed stay in the model: instantiateUse does the undoing, for the whole outer
// use at once.
int UsePlacer::place(const ObjectSpec &use, const std::string &prefix, const Resolver &argument, std::string &error,
                     int depth)
{
    // This is what stops a construction that uses itself, directly or through others, since
    // UseCounter counts a cycle as nothing.
    if (depth > kMaxUseDepth) {
        error = "constructions used inside each other too deeply";
        return -1;
    }
    const auto found = constructions_.find(use.constructionName);
    if (found == constructions_.end()) {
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
    // For each argument, either argumentObjects holds an index or it stays -1 and argumentNumbers
    // holds the written value.
    std::vector<double> argumentNumbers(def.inputs.size(), 0);
    for (std::size_t i = 0; i < def.inputs.size(); ++i) {
        const std::string &word = (*arguments)[i];
        if (const auto v = readFigureNumber(word)) {
            argumentNumbers[i] = *v;
            continue;
        }
        // For a use inside a block, `argument` is the enclosing block's resolver, so a word can
        // name that block's inputs and inner objects.
        const int index = argument(word);
        if (index < 0 || (model_.objects()[static_cast<std::size_t>(index)].kind != Kind::Real &&
                          model_.objects()[static_cast<std::size_t>(index)].kind != Kind::Length)) {
            error = quoted(word) + " is not a number or the name of a number";
            return -1;
        }
        argumentObjects[i] = index;
    }
    std::map<std::string, std::string, std::less<>> innerNames; // inner name -> figure name
    // The result takes the use's own name and the rest go under the prefix. For a use named M,
    // inner object d becomes "M/d"; a nested use u has prefix "M/u", so its own d becomes "M/u/d"
    // and the two do not clash.
    auto figureName = [&](const std::string &inner) {
        return inner == def.resultName ? use.name : prefix + "/" + inner;
    };
    // The block's names come first, so an inner name hides a figure object of the same name. Names
    // the block does not define are looked up in the figure.
    const Resolver resolve = [&](std::string_view name) -> int {
        if (const auto it = innerNames.find(name); it != innerNames.end())
            return model_.find(it->second);
        return model_.find(name);
    };
    // Inputs given by name are left out of this set, which is what keeps the block's attribute
    // lines from changing the caller's own objects.
    std::set<std::string, std::less<>> created; // figure names of the objects this use placed
    int result = -1;
    std::size_t input = 0;
    for (const BodyLine &line : def.body) {
        if (const auto *s = std::get_if<ObjectStatement>(&line.statement)) {
            // An input given by name creates no object: the inner name becomes another name for
            // the caller's number, so lines that use it take that number as their parent. `input`
            // pairs the block's given reals with the arguments, in order.
            if (!s->spec.use && s->spec.construction == Construction::GivenReal && input < def.inputs.size() &&
                argumentObjects[input] >= 0) {
                innerNames[s->spec.name] = model_.objects()[static_cast<std::size_t>(argumentObjects[input])].name;
                ++input;
                continue;
            }
            if (s->spec.use) {
                // A use inside the block: its words may name the block's own inputs and objects. Its
                // inner objects are named after it, also when it gives the block's result.
                ObjectSpec inner = s->spec;
                inner.name = figureName(s->spec.name);
                std::string innerError;
                const int index = place(inner, prefix + "/" + s->spec.name, resolve, innerError, depth + 1);
                if (index < 0) {
                    error = "line " + std::to_string(line.line) + " of the construction: " + innerError;
                    return -1;
                }
                // The nested call has set its result up as a visible object of its own
                // construction. Seen from this block, it is either the result, and takes this
                // construction's name, or a helper, and has to become internal and hidden.
                Object &nested = model_.objects()[static_cast<std::size_t>(index)];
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
            BuiltObject built = buildObject(model_, s->spec, resolve);
            if (!built.ok) {
                error = "line " + std::to_string(line.line) + " of the construction: " + built.error;
                return -1;
            }
            Object &o = built.object;
            // Reached only when the argument was written as a number, as named ones were handled
            // above. The number replaces the constant that buildObject took from the block's line.
            if (o.definition.construction == Construction::GivenReal && input < def.inputs.size())
                o.definition.constants[0] = argumentNumbers[input++];
            // buildObject has left the block's inner name in the object; it must be replaced
            // before placing, because the model finds objects by name.
            o.name = figureName(s->spec.name);
            o.origin = origin_;
            o.internal = s->spec.name != def.resultName;
            if (o.internal)
                o.appearance.hidden = true;
            else
                o.construction = def.name;
            const int index = placeObject(std::move(o), error);
            if (index < 0)
                return -1;
            // The name is read from the model because `o` has been moved from.
            innerNames[s->spec.name] = model_.objects()[static_cast<std::size_t>(index)].name;
            created.insert(innerNames[s->spec.name]);
            if (s->spec.name == def.resultName)
                result = index;
            continue;
        }
        // Attribute lines of the block qualify the inner objects.
        const std::string *name = std::visit(
            [](const auto &a) -> const std::string * {
                // Picks out the statement types that have a `name` member. The others give null,
                // which makes the target -1 and refuses the line.
                if constexpr (requires { a.name; })
                    return &a.name;
                else
                    return nullptr;
            },
            line.statement);
        const int target = name ? resolve(*name) : -1;
        const auto inner = name ? innerNames.find(*name) : innerNames.end();
        // The target must exist, be named by this block and have been placed by this use. A figure
        // object that the resolver finds by its plain name fails the second test, and an input
        // given by name fails the third.
        if (target < 0 || inner == innerNames.end() || !created.count(inner->second)) {
            error = "line " + std::to_string(line.line) + " of the construction qualifies an unknown object";
            return -1;
        }
        Object &o = model_.objects()[static_cast<std::size_t>(target)];
        if (const auto *fp = std::get_if<FreeParametersStatement>(&line.statement)) {
            if (!applyFreeParameters(o, fp->values, error))
                return -1;
        } else if (const auto *ks = std::get_if<KeyStepStatement>(&line.statement)) {
            if (!applyKeyStep(o, ks->step, error))
                return -1;
        } else if (const auto *as = std::get_if<AppearanceStatement>(&line.statement)) {
            // The whole appearance is replaced, including `hidden`, so an internal object has to
            // be hidden again afterwards.
            o.appearance = as->appearance;
            if (o.internal)
                o.appearance.hidden = true;
        }
    }
    // Happens when no object line of the block defines def.resultName.
    if (result < 0) {
        error = "the construction has no result";
        return -1;
    }
    return result;
}

// Whether placing a use named `name` can only append objects: neither its result nor any inner
// object ("name/...") exists yet.
bool onlyAppends(const FigureModel &model, const std::string &name)
{
    return model.find(name) < 0 && !model.hasInnerObjects(name);
}

} // namespace

// Places a whole use or leaves the model as it was. Cheap refusals come first, then the placing,
// then a single evaluation. Returns the result's index, or -1 with `error`; `useObjects` grows
// only on success.
int instantiateUse(FigureModel &model, const ConstructionTable &constructions, const ObjectSpec &use, Origin origin,
                   std::string &error, std::size_t &useObjects)
{
    // Look the construction up, and count what it would create, before anything is copied or built.
    const auto found = constructions.find(use.constructionName);
    if (found == constructions.end()) {
        error = "unknown line form or construction: " + use.constructionName;
        return -1;
    }
    if (!matchUse(found->second, use.useWords)) {
        const ConstructionDef &def = found->second;
        error = "the words do not fit the construction's form \"" + def.resultName + " " + def.name + " ...\"";
        return -1;
    }
    const bool appends = onlyAppends(model, use.name);
    // The count beforehand assumes that every object is new, so it is used only when appending. A
    // use that redefines objects may add few or none, and is limited by placeObject as the list
    // really grows.
    if (appends && useObjects + UseCounter(constructions).count(use.constructionName, use.useWords) > kMaxUseObjects) {
        error = "construction uses would create more than " + std::to_string(kMaxUseObjects) +
                " objects in this figure";
        return -1;
    }
    // A use that fails half-way changes nothing: what it appended goes; a use that redefines
    // existing objects works on a copy kept aside.
    std::optional<FigureModel> before;
    // The copy is made only when existing objects may be changed; for pure appending, the old size
    // is enough to go back.
    if (!appends)
        before = model;
    const std::size_t size = model.objects().size();
    // Converts the remaining allowance into a list length. If the limit were 100, with 30 objects
    // already created by uses and 50 in the list, the list could grow to 50 + 70 = 120. The min
    // keeps the unsigned subtraction from wrapping.
    UsePlacer placer(model, constructions, origin, size + (kMaxUseObjects - std::min(useObjects, kMaxUseObjects)));
    // Looks names up at the time of each call, so it also finds objects added while the use is
    // being placed.
    const Resolver figureNames = [&](std::string_view name) { return model.find(name); };
    const int result = placer.place(use, use.name, figureNames, error, 0);
    if (result < 0) {
        // Truncating would not bring back redefined objects, so the saved copy is preferred
        // whenever there is one.
        if (before)
            model = std::move(*before);
        else
            model.truncate(size);
        return -1;
    }
    // Only the growth of the list is counted, so running the same use again under the same name
    // does not spend the allowance twice.
    useObjects += model.objects().size() - size;
    // One evaluation for the whole use: its free parameters were set after the objects were placed.
    evaluateFrom(model.objects(), placer.firstChanged());
    return result;
}

} // namespace pytha::figure
