// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's own constructions: adding them under checked names, their start place, "Annuler",
// and the names proposed for new objects.
#include "figure.h"

#include "evaluation.h"
#include "limits.h"
#include "line_forms.h"
#include "names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace pytha::figure {

namespace {

// Names that the lessons define at run time; never proposed or given to a pupil's object.
constexpr std::array<std::string_view, 7> kLessonNames = {"a10", "b10", "c10", "ba", "bc", "ca0", "t1"};

bool isLessonName(std::string_view name)
{
    return std::find(kLessonNames.begin(), kLessonNames.end(), name) != kLessonNames.end();
}

} // namespace

// A name passes only if it is well formed, is not one of the lessons' names, is borne by no object
// of the model and is not in forbiddenNames_. Definition, renaming and name proposals all go
// through this test.
bool Figure::isNameFreeForPupil(std::string_view name) const
{
    return isValidName(name) && !isLessonName(name) && model_.find(name) < 0 &&
           std::find(forbiddenNames_.begin(), forbiddenNames_.end(), name) == forbiddenNames_.end();
}

// Reads the line, checks the new name, builds the object, checks its parents and only then places
// it in the model, so a refusal before that last step adds nothing. Returns the new object's
// index, or -1 with the reason sent to diagnose and, when error is not null, stored there.
int Figure::definePupilObject(std::string_view line, std::string *error)
{
    auto fail = [&](std::string reason) {
        diagnose(0, line, reason);
        if (error)
            *error = std::move(reason);
        return -1;
    };
    const ObjectLineResult read = readObjectLine(line);
    if (!read.ok)
        return fail(read.error);
    if (read.spec.use || read.spec.construction == Construction::GivenReal)
        return fail("not a construction of the pupil's tools");
    // A segment's name is written "[XY]", whose brackets isValidName refuses, so it cannot go
    // through isNameFreeForPupil; it only has to be new.
    if (read.spec.construction == Construction::SegmentThrough) {
        if (model_.find(read.spec.name) >= 0)
            return fail("this segment already exists");
    } else if (!isNameFreeForPupil(read.spec.name)) {
        return fail("the name \"" + read.spec.name + "\" cannot be given");
    }
    const Resolver resolve = [this](std::string_view name) { return model_.find(name); };
    BuiltObject built = buildObject(model_, read.spec, resolve);
    if (!built.ok)
        return fail(built.error);
    // The resolver looks up names without regard to the forbidden and internal flags, so the
    // objects the line ended up using are checked here, once their indices are known.
    for (int p : built.object.definition.parents)
        if (p >= 0 && (objects()[static_cast<std::size_t>(p)].forbidden || objects()[static_cast<std::size_t>(p)].internal))
            return fail(quoted(objects()[static_cast<std::size_t>(p)].name) + " cannot be used");
    // This mark is what later lets setStartParameters, removePupilObject, renamePupilObject and
    // undoLastPupilObject act on the object.
    built.object.origin = Origin::PupilTool;
    std::string reason;
    const int index = model_.place(std::move(built.object), reason);
    if (index < 0)
        return fail(reason);
    return index;
}

bool Figure::setStartParameters(int index, double first, double second)
{
    if (index < 0 || static_cast<std::size_t>(index) >= objects().size())
        return false;
    Object &o = model_.objects()[static_cast<std::size_t>(index)];
    if (o.origin != Origin::PupilTool)
        return false;
    std::string error;
    // Free and integer points take two parameters; for other constructions only first is passed on
    // and second is ignored.
    const std::vector<double> values =
        (o.definition.construction == Construction::FreePoint || o.definition.construction == Construction::IntegerPoint)
            ? std::vector<double>{first, second}
            : std::vector<double>{first};
    if (!applyFreeParameters(o, values, error))
        return false;
    // Parents have smaller indices than their children, so whatever depends on this object comes
    // after it and evaluation can start here.
    evaluateFrom(model_.objects(), static_cast<std::size_t>(index));
    return true;
}

bool Figure::removePupilObject(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= objects().size() ||
        objects()[static_cast<std::size_t>(index)].origin != Origin::PupilTool)
        return false;
    // Objects of the figure text never depend on the pupil's, so only the pupil's and the lessons'
    // own later objects (a segment drawn after a test) go with it.
    model_.removeWithDependents(index);
    return true;
}

// Renames a pupil's object together with the segments named after it. The new names are worked out
// and checked before anything is changed, so a clash found on the way leaves the old names in
// place. A segment itself is refused, as its name follows from its ends.
bool Figure::renamePupilObject(int index, std::string_view name, std::string *error)
{
    auto fail = [&](std::string reason) {
        if (error)
            *error = std::move(reason);
        return false;
    };
    if (index < 0 || static_cast<std::size_t>(index) >= objects().size())
        return fail("no such object");
    const Object &target = objects()[static_cast<std::size_t>(index)];
    if (target.origin != Origin::PupilTool)
        return fail(quoted(target.name) + " is not an object of the pupil's");
    if (target.kind == Kind::Segment)
        return fail("a segment is named by its end points");
    // Has to come before the free-name test, which would refuse the object's own current name as
    // taken.
    if (target.name == name)
        return true;
    if (!isNameFreeForPupil(name))
        return fail("the name \"" + std::string(name) + "\" cannot be given");
    // A copy is needed because target refers to the live object, whose name is changed before the
    // comparison with movedName_ below.
    const std::string oldName = target.name;
    // The segments named by their end points that follow the new name, and their new names.
    std::vector<std::pair<int, std::string>> segments;
    for (int i : model_.dependents(index)) {
        const Object &o = objects()[static_cast<std::size_t>(i)];
        if (o.definition.construction != Construction::SegmentThrough || o.definition.parents.size() != 2)
            continue;
        const int p0 = o.definition.parents[0], p1 = o.definition.parents[1];
        // Dependents that do not have the renamed point as one of their two ends keep their names.
        if (p0 != index && p1 != index)
            continue;
        const std::string &n0 = objects()[static_cast<std::size_t>(p0)].name;
        const std::string &n1 = objects()[static_cast<std::size_t>(p1)].name;
        auto renamed = [&](int p, const std::string &n) { return p == index ? std::string(name) : n; };
        std::string newName;
        // The name may list the ends in either order, and that order is kept: when A becomes M,
        // "[AB]" turns into "[MB]" and "[BA]" into "[BM]". A segment whose name is not made of its
        // end names is left alone.
        if (o.name == "[" + n0 + n1 + "]")
            newName = "[" + renamed(p0, n0) + renamed(p1, n1) + "]";
        else if (o.name == "[" + n1 + n0 + "]")
            newName = "[" + renamed(p1, n1) + renamed(p0, n0) + "]";
        else
            continue;
        if (model_.find(newName) >= 0)
            return fail("the segment " + quoted(newName) + " exists already");
        segments.emplace_back(i, std::move(newName));
    }
    if (!model_.rename(index, std::string(name)))
        return fail("the name \"" + std::string(name) + "\" cannot be given");
    for (auto &[i, newName] : segments)
        model_.rename(i, std::move(newName));
    // movedName_ refers to an object by name, so it has to follow the renaming.
    if (movedName_ == oldName)
        movedName_ = std::string(name);
    return true;
}

// Takes the pupil's object with the highest serial, not the last in the list, because list order
// follows dependencies and may differ from creation order. Its dependents go with it; the result
// is false when the pupil has no object.
bool Figure::undoLastPupilObject()
{
    int last = -1;
    for (std::size_t i = 0; i < objects().size(); ++i)
        if (objects()[i].origin == Origin::PupilTool &&
            (last < 0 || objects()[i].serial > objects()[static_cast<std::size_t>(last)].serial))
            last = static_cast<int>(i);
    return last >= 0 && removePupilObject(last);
}

// Proposes the first name that isNameFreeForPupil accepts, without reserving it, and returns an
// empty string when all candidates are taken.
std::string Figure::nextFreeName(Kind kind) const
{
    if (kind == Kind::Point) {
        for (int round = 0; round < kProposedNameNumbers; ++round)
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                // Round 0 gives the bare letters, later rounds add the round number: A to Z, then
                // A1 to Z1, then A2 and so on.
                const std::string name = round == 0 ? std::string(1, letter) : letter + std::to_string(round);
                if (isNameFreeForPupil(name))
                    return name;
            }
        return {};
    }
    std::string prefix = "k";
    switch (kind) {
    case Kind::Line: prefix = "d"; break;
    case Kind::Circle: prefix = "c"; break;
    case Kind::Polygon: prefix = "p"; break;
    case Kind::Arc: prefix = "a"; break;
    case Kind::Length: prefix = "l"; break;
    case Kind::Transformation: prefix = "r"; break;
    default: break;
    }
    // Numbers start at 1, and lesson names are passed over: for an arc, once a1 to a9 are taken,
    // a10 is refused and the next candidate is a11, if the limit reaches that far.
    for (int n = 1; n < kProposedNameNumbers; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (isNameFreeForPupil(name))
            return name;
    }
    return {};
}

} // namespace pytha::figure
