// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a figure text and the component operations that change or read the live figure.
#include "figure.h"

#include "evaluation.h"
#include "figure_reader.h"
#include "runtime_lines.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace pytha::figure {

namespace {

// Keeps the first of equal items, in their order.
void removeRepeats(std::vector<std::string> &items)
{
    // The set only answers whether an item was met before; the order comes from the vector, so "a,
    // b, a" gives "a, b".
    std::unordered_set<std::string> seen;
    std::vector<std::string> kept;
    kept.reserve(items.size());
    for (const std::string &item : items)
        if (seen.insert(item).second)
            kept.push_back(item);
    items = std::move(kept);
}

} // namespace

Figure::Figure() { updateFrame(); }

Figure::Figure(std::string_view text) { load(text); }

// Every member is reset before reading, so loading twice leaves nothing of the first figure.
// Statements are then applied in text order, because a line can only qualify an object, or use a
// construction, that an earlier line defined.
void Figure::load(std::string_view text)
{
    model_ = FigureModel();
    constructions_.clear();
    frame_ = FrameSettings();
    anglesInDegrees_ = false;
    forbiddenNames_.clear();
    withheldOptions_.clear();
    diagnostics_.clear();
    movedName_.clear();
    useObjects_ = 0;
    FigureText read = readFigureText(text);
    // The reader's diagnostics replace the list first; applyStatement then adds its own behind
    // them. That is why the list has to be sorted by line afterwards.
    diagnostics_ = std::move(read.diagnostics);
    for (const NumberedStatement &s : read.statements)
        applyStatement(s);
    removeRepeats(withheldOptions_);
    // A stable sort keeps the reader's message ahead of a later one recorded for the same line
    // number.
    std::stable_sort(diagnostics_.begin(), diagnostics_.end(),
                     [](const Diagnostic &a, const Diagnostic &b) { return a.line < b.line; });
    // Free parameters are set by lines that come after the object they qualify, so values are
    // recomputed from the first object once all the lines are in.
    evaluateFrom(model_.objects(), 0);
    updateFrame();
}

void Figure::diagnose(int line, std::string_view text, std::string reason)
{
    keepDiagnostic(diagnostics_, {line, std::string(text), std::move(reason)});
}

// Returns the object's index, or -1 with the reason in `error`. It records no diagnostic itself:
// the callers do, since only they know the line's number and text.
int Figure::defineFrom(const ObjectSpec &spec, Origin origin, std::string &error)
{
    // A line of the program's that names a pupil's object ("Segment [BC]" after the pupil drew
    // [CB]) redefines it in place and leaves it the pupil's: "Annuler" still takes it alone.
    if (const int existing = model_.find(spec.name);
        existing >= 0 && model_.objects()[static_cast<std::size_t>(existing)].origin == Origin::PupilTool)
        origin = Origin::PupilTool;
    int index = -1;
    if (spec.use) {
        // A use may place several objects; the index returned is that of its result, so the
        // forbidden check below looks at the result's name alone.
        index = instantiateUse(model_, constructions_, spec, origin, error, useObjects_);
    } else {
        const Resolver resolve = [this](std::string_view name) { return model_.find(name); };
        BuiltObject built = buildObject(model_, spec, resolve);
        if (!built.ok) {
            error = built.error;
            return -1;
        }
        built.object.origin = origin;
        index = model_.place(std::move(built.object), error);
    }
    if (index >= 0) {
        // The line forbidding a name may come before the object is defined. This check covers that
        // order, and the ForbiddenObjectsStatement branch of applyStatement covers the other.
        Object &o = model_.objects()[static_cast<std::size_t>(index)];
        if (std::find(forbiddenNames_.begin(), forbiddenNames_.end(), o.name) != forbiddenNames_.end())
            o.forbidden = true;
    }
    return index;
}

// Each branch leaves its outcome in `ok` and `error`, so a refused statement is recorded once, at
// the end, with its line number.
void Figure::applyStatement(const NumberedStatement &s)
{
    std::string error;
    auto targetOf = [&](const std::string &name) -> Object * {
        const int index = model_.find(name);
        if (index < 0) {
            error = "unknown object: " + name;
            return nullptr;
        }
        return &model_.objects()[static_cast<std::size_t>(index)];
    };
    bool ok = true;
    if (const auto *o = std::get_if<ObjectStatement>(&s.statement)) {
        ok = defineFrom(o->spec, Origin::FigureText, error) >= 0;
    } else if (const auto *fp = std::get_if<FreeParametersStatement>(&s.statement)) {
        Object *target = targetOf(fp->name);
        // When the target is missing, the && skips the call and `error` already holds targetOf's
        // message.
        ok = target && applyFreeParameters(*target, fp->values, error);
    } else if (const auto *ks = std::get_if<KeyStepStatement>(&s.statement)) {
        Object *target = targetOf(ks->name);
        ok = target && applyKeyStep(*target, ks->step, error);
    } else if (const auto *as = std::get_if<AppearanceStatement>(&s.statement)) {
        Object *target = targetOf(as->name);
        if (target)
            target->appearance = as->appearance;
        ok = target != nullptr;
    } else if (const auto *frame = std::get_if<FrameStatement>(&s.statement)) {
        frame_.xmin = frame->xmin;
        frame_.xmax = frame->xmax;
        frame_.ymax = frame->ymax;
    } else if (const auto *whole = std::get_if<WholeFigureStatement>(&s.statement)) {
        if (whole->which == WholeFigureStatement::Which::AnglesInDegrees)
            anglesInDegrees_ = true;
    } else if (const auto *forbidden = std::get_if<ForbiddenObjectsStatement>(&s.statement)) {
        for (const std::string &name : forbidden->names) {
            // A repeated name is kept once, but the object is still looked up each time, since it
            // may have been defined since the name was first forbidden.
            if (std::find(forbiddenNames_.begin(), forbiddenNames_.end(), name) == forbiddenNames_.end())
                forbiddenNames_.push_back(name);
            if (const int index = model_.find(name); index >= 0)
                model_.objects()[static_cast<std::size_t>(index)].forbidden = true;
        }
    } else if (const auto *options = std::get_if<ForbiddenOptionsStatement>(&s.statement)) {
        // Paths are appended as they come; load removes the repeats after the last statement.
        withheldOptions_.insert(withheldOptions_.end(), options->paths.begin(), options->paths.end());
    } else if (const auto *c = std::get_if<ConstructionStatement>(&s.statement)) {
        // A second block of the same name replaces the first for the uses that follow; objects
        // already placed by earlier uses stay as they are.
        constructions_[c->construction.name] = c->construction;
    }
    if (!ok)
        diagnose(s.line, s.text, error);
}

// Copies the grid, axes and colour from the appearance of "Roxy". The bounds are left alone, as
// they come from the frame line. Without that object the settings keep their current values.
void Figure::updateFrame()
{
    const int roxy = model_.find("Roxy");
    if (roxy < 0)
        return;
    const Appearance &a = model_.objects()[static_cast<std::size_t>(roxy)].appearance;
    frame_.grid = a.grid;
    frame_.axesDrawn = !a.hidden;
    frame_.colour = a.colour;
}

// Failures found here are recorded with line number 0, the mark of a run-time line.
void Figure::executeCommand(std::string_view line)
{
    const CommandResult read = readCommandLine(line);
    if (!read.ok) {
        diagnose(0, line, read.error);
        return;
    }
    std::string error;
    if (const auto *a = std::get_if<AppearanceCommand>(&read.command)) {
        const int index = model_.find(a->name);
        // An internal object, such as the inner objects of a construction use, is reported as
        // unknown, just like a missing name.
        if (index < 0 || model_.objects()[static_cast<std::size_t>(index)].internal) {
            diagnose(0, line, "unknown object: " + a->name);
            return;
        }
        model_.objects()[static_cast<std::size_t>(index)].appearance = a->appearance;
        // The line may have been about "Roxy", whose appearance the frame settings copy.
        updateFrame();
    } else if (const auto *lock = std::get_if<LockCommand>(&read.command)) {
        // Names are all resolved before anything is locked, so one unknown name in the list leaves
        // every object as it was.
        std::vector<int> indices;
        for (const std::string &name : lock->names) {
            const int index = model_.find(name);
            if (index < 0) {
                diagnose(0, line, "unknown object: " + name);
                return;
            }
            indices.push_back(index);
        }
        for (int index : indices)
            model_.objects()[static_cast<std::size_t>(index)].locked = true;
    } else if (const auto *s = std::get_if<StickCommand>(&read.command)) {
        if (!stick(s->point, s->target, error))
            diagnose(0, line, error);
    } else if (const auto *d = std::get_if<DefinitionCommand>(&read.command)) {
        if (defineFrom(d->spec, Origin::RuntimeLine, error) < 0)
            diagnose(0, line, error);
    }
}

bool Figure::defineObject(std::string_view line)
{
    const ObjectLineResult read = readObjectLine(line);
    if (!read.ok) {
        diagnose(0, line, read.error);
        return false;
    }
    std::string error;
    if (defineFrom(read.spec, Origin::RuntimeLine, error) < 0) {
        diagnose(0, line, error);
        return false;
    }
    return true;
}

// Three things must hold: the kind is a length or real, the value currently holds a Number, and
// that number is finite. The kind alone is not enough, because an object keeps its kind while it
// has no value.
std::optional<double> Figure::objectValue(std::string_view name) const
{
    const int index = model_.find(name);
    if (index < 0)
        return std::nullopt;
    const Object &o = model_.objects()[static_cast<std::size_t>(index)];
    if (o.kind != Kind::Length && o.kind != Kind::Real)
        return std::nullopt;
    const Number *n = std::get_if<Number>(&o.value);
    if (!n || !std::isfinite(n->value))
        return std::nullopt;
    return n->value;
}

bool Figure::setFreeReal(double value, std::string_view name)
{
    const int index = model_.find(name);
    // The index is tested first, since -1 converted to size_t would read far outside the list.
    if (index < 0 || model_.objects()[static_cast<std::size_t>(index)].definition.construction != Construction::FreeReal) {
        diagnose(0, name, "SetFreeReal: not a free real");
        return false;
    }
    // NaN needs the isfinite test: comparing it with kMaxParameter is false, so the range test
    // alone would let it through.
    if (!std::isfinite(value) || std::fabs(value) > kMaxParameter) {
        diagnose(0, name, "SetFreeReal: value out of range");
        return false;
    }
    // The final false marks this as a change by the program, not a move by the pupil.
    setParameters(index, value, 0, false);
    return true;
}

} // namespace pytha::figure
