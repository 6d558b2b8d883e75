// SPDX-License-Identifier: GPL-3.0-or-later
// Moving free objects: the pupil's drags and keys, SetFreeReal and the sticking line.
#include "figure.h"

#include "construction_kinds.h"
#include "constructions.h"
#include "limits.h"
#include "evaluation.h"
#include "names.h"

#include <cmath>

namespace pytha::figure {

namespace {

bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

// The free parameters that bring the free point `o` nearest to `target`; false if it cannot move.
bool parametersFor(const ObjectList &objects, const Object &o, Point target, double &first, double &second)
{
    // As far as kMaxCoordinate, and that much farther than the point already stands: a point built
    // farther can always be dragged where it stands, and back there after a move.
    const ConstructionKind &kind = kindOf(o.definition.construction);
    // Null when the object holds no point at the moment; the reach is then just kMaxCoordinate.
    // For a point standing at x = 3e9, y = 0 the reach is 4e9.
    const Point *here = std::get_if<Point>(&o.value);
    const double reach = kMaxCoordinate + (here ? std::fmax(std::fabs(here->x), std::fabs(here->y)) : 0.0);
    auto within = [&](double v) { return std::isfinite(v) && std::fabs(v) <= reach; };
    // A kind without a place function cannot be moved to a target.
    if (!kind.place || !within(target.x) || !within(target.y))
        return false;
    std::array<double, 2> p{};
    if (!kind.place(Inputs(objects, o.definition), o, target, p))
        return false;
    // Done before the values are handed back, so that setParameters() compares and stores the
    // normalised ones.
    if (kind.normalise)
        kind.normalise(p);
    first = p[0];
    // A kind with one parameter gets 0 as its second, whatever place() left in p[1], so that the
    // comparison in setParameters() sees only what counts.
    second = kind.freeParameters == 2 ? p[1] : 0.0;
    return true;
}

} // namespace

bool Figure::isPupilMovable(int index) const
{
    // The callers rely on this range check: they test isPupilMovable() first and index the list
    // only after it.
    if (index < 0 || static_cast<std::size_t>(index) >= objects().size())
        return false;
    const Object &o = objects()[static_cast<std::size_t>(index)];
    return isFreeConstruction(o.definition.construction) && !o.locked && !o.forbidden && !o.internal;
}

// The common last step of the moves here. It does not check the index or any lock: the caller must
// have done so. Only a move with `pupil` set records the object's name in movedName_.
MoveResult Figure::setParameters(int index, double first, double second, bool pupil)
{
    MoveResult result{false, index};
    Object &o = model_.objects()[static_cast<std::size_t>(index)];
    // Unchanged parameters cost no evaluation, and the result says that nothing moved.
    if (o.parameters[0] == first && o.parameters[1] == second)
        return result;
    o.parameters = {first, second};
    // The parameters must be stored first, since the evaluation reads them. Starting at the object
    // itself is enough because whatever is built on it stands later in the list.
    evaluateFrom(model_.objects(), static_cast<std::size_t>(index));
    result.moved = true;
    if (pupil)
        movedName_ = o.name;
    return result;
}

MoveResult Figure::moveFreePoint(int index, Point target)
{
    // The order matters: the object is read only once its index is known to be in range.
    if (!isPupilMovable(index) || objects()[static_cast<std::size_t>(index)].kind != Kind::Point)
        return {false, index};
    double first = 0, second = 0;
    if (!parametersFor(objects(), objects()[static_cast<std::size_t>(index)], target, first, second))
        return {false, index};
    return setParameters(index, first, second, true);
}

MoveResult Figure::moveFreeReal(int index, double value)
{
    if (!isPupilMovable(index) || objects()[static_cast<std::size_t>(index)].definition.construction != Construction::FreeReal ||
        !usable(value))
        return {false, index};
    return setParameters(index, value, 0, true);
}

MoveResult Figure::stepFreeReal(int index, int steps)
{
    if (!isPupilMovable(index) || objects()[static_cast<std::size_t>(index)].definition.construction != Construction::FreeReal)
        return {false, index};
    const Object &o = objects()[static_cast<std::size_t>(index)];
    // With the value 2, a keyStep of 0.5 and steps = -3 this asks for 0.5. A step that would pass
    // kMaxCoordinate is refused by moveFreeReal(), not shortened to the limit.
    return moveFreeReal(index, o.parameters[0] + steps * o.keyStep);
}

bool Figure::placePupilPoint(int index, Point target)
{
    if (index < 0 || static_cast<std::size_t>(index) >= objects().size())
        return false;
    const Object &o = objects()[static_cast<std::size_t>(index)];
    double first = 0, second = 0;
    // Asks for the origin PupilTool instead of isPupilMovable(), so a locked or forbidden point
    // can be placed too. True means that the place could be reached, even if the point already
    // stood there.
    if (o.origin != Origin::PupilTool || o.kind != Kind::Point || !parametersFor(objects(), o, target, first, second))
        return false;
    setParameters(index, first, second, false);
    return true;
}

bool Figure::placeMovablePoint(int index, Point target)
{
    // Keeps the conditions of a pupil's move, but passes pupil = false below, so movedName_ is
    // left as it was.
    if (!isPupilMovable(index))
        return false;
    const Object &o = objects()[static_cast<std::size_t>(index)];
    double first = 0, second = 0;
    if (o.kind != Kind::Point || !parametersFor(objects(), o, target, first, second))
        return false;
    setParameters(index, first, second, false);
    return true;
}

bool Figure::stick(std::string_view point, std::string_view target, std::string &error)
{
    const int p = model_.find(point), q = model_.find(target);
    if (p < 0 || q < 0) {
        // When both names are unknown, the message gives the first one.
        error = "unknown point: " + std::string(p < 0 ? point : target);
        return false;
    }
    const Object &moving = objects()[static_cast<std::size_t>(p)];
    if (moving.kind != Kind::Point || !isFreeConstruction(moving.definition.construction)) {
        error = quoted(moving.name) + " is not a free point";
        return false;
    }
    // The target need not be free: it only has to hold a point now. Its value is read once, so the
    // point is not tied to the target and does not follow it later.
    const Point *to = std::get_if<Point>(&objects()[static_cast<std::size_t>(q)].value);
    if (!to || p == q) {
        error = p == q ? "a point cannot stick to itself" : quoted(target) + " cannot be computed now";
        return false;
    }
    double first = 0, second = 0;
    // The point goes as near to the target as its free parameters let it, which need not be the
    // same place.
    if (!parametersFor(objects(), moving, *to, first, second)) {
        error = quoted(moving.name) + " cannot reach " + quoted(target);
        return false;
    }
    setParameters(p, first, second, false); // a program's move: not the pupil's, locks do not hold it
    return true;
}

} // namespace pytha::figure
