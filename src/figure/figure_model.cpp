// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_model.h"

#include "construction_kinds.h"
#include "evaluation.h"
#include "names.h"

#include <algorithm>

namespace pytha::figure {

namespace {

Object given(std::string name, Kind kind, Value value)
{
    Object o;
    o.name = std::move(name);
    o.kind = kind;
    o.definition.construction = Construction::Given;
    o.origin = Origin::Component;
    o.value = std::move(value);
    return o;
}

// The same definition, also with the two points of a segment (or length, midpoint, diameter)
// written in the other order.
bool sameDefinition(const Definition &a, const Definition &b)
{
    if (a.construction != b.construction || a.constants != b.constants || a.forms != b.forms)
        return false;
    if (a.parents == b.parents)
        return true;
    return kindOf(a.construction).eitherWay && a.parents.size() == 2 && b.parents.size() == 2 &&
           a.parents[0] == b.parents[1] && a.parents[1] == b.parents[0];
}

int highestOf(const Definition &d)
{
    int highest = -1;
    for (int p : d.parents)
        highest = std::max(highest, p);
    return highest;
}

// The first place of [from, to) whose highest parent is `bound` or later (`to` when none). Most
// objects of a long walk are built on nothing after the place it starts from: they are passed over
// sixty-four at a time.
inline std::size_t nextBuiltOnOrAfter(const std::vector<int> &highest, std::size_t from, std::size_t to, int bound)
{
    constexpr std::size_t step = 64;
    const int *h = highest.data();
    const std::size_t n = std::min(to, highest.size());
    std::size_t i = from;
    if (i < n && h[i] >= bound) // the objects built on the start often come together
        return i;
    while (i + step <= n) {
        int reaching = 0; // a count, which compilers turn into vector compares
        for (std::size_t k = 0; k < step; ++k)
            reaching += h[i + k] >= bound;
        if (reaching)
            break;
        i += step;
    }
    while (i < n && h[i] < bound)
        ++i;
    return std::min(i, to);
}

} // namespace

FigureModel::FigureModel()
{
    objects_.handles_.reserve(128);
    highestParent_.reserve(128);
    names_.reserve(128);
    append(given("Roxy", Kind::Frame, FrameValue{}));
    append(given("Uoxy", Kind::Length, Number{1}));
    append(given("o", Kind::Point, Point{0, 0}));
    append(given("ox", Kind::Line, Line{{0, 0}, {1, 0}}));
    append(given("oy", Kind::Line, Line{{0, 0}, {0, 1}}));
    append(given("vec(i)", Kind::Vector, Segment{{0, 0}, {1, 0}}));
    append(given("vec(j)", Kind::Vector, Segment{{0, 0}, {0, 1}}));
    append(given("time", Kind::Real, Number{0}));
    // The frame's own objects are drawn only as part of the frame (see FrameSettings), unless an
    // appearance line asks for one of them.
    for (Object &o : objects_) {
        o.serial = nextSerial();
        o.appearance.hidden = o.name != "Roxy";
    }
    rebuildNames();
}

void FigureModel::append(Object &&object)
{
    highestParent_.push_back(highestOf(object.definition));
    for (int p : object.definition.parents)
        ++childrenOf(static_cast<std::size_t>(p));
    objects_.push_back(std::move(object));
}

int FigureModel::find(std::string_view name) const
{
    if (const auto it = names_.find(std::string(name)); it != names_.end())
        return placeOf(it->second);
    if (name.size() >= 4 && name.front() == '[' && name.back() == ']') {
        const std::string_view inner = name.substr(1, name.size() - 2);
        for (std::size_t k = 1; k < inner.size(); ++k) {
            const std::string_view x = inner.substr(0, k), y = inner.substr(k);
            if (!isValidName(x) || !isValidName(y))
                continue;
            std::string reversed = "[";
            reversed.append(y).append(x).append("]");
            if (const auto it = names_.find(reversed); it != names_.end())
                return placeOf(it->second);
        }
    }
    return -1;
}

bool FigureModel::hasInnerObjects(std::string_view prefix) const
{
    return innerPrefixes_.count(std::string(prefix)) > 0;
}

int FigureModel::placeOf(int slot) const
{
    int place = placeOfSlot_[static_cast<std::size_t>(slot)];
    for (int k = 0; k < turnCount_; ++k) {
        const Turn &t = turns_[static_cast<std::size_t>(k)];
        if (place >= t.begin && place < t.end)
            place = place < t.split ? place + (t.end - t.split) : place - (t.split - t.begin);
    }
    return place;
}

void FigureModel::settlePlaces()
{
    if (turnCount_ == 0)
        return;
    int from = turns_[0].begin, to = turns_[0].end;
    for (int k = 1; k < turnCount_; ++k) {
        from = std::min(from, turns_[static_cast<std::size_t>(k)].begin);
        to = std::max(to, turns_[static_cast<std::size_t>(k)].end);
    }
    for (int i = from; i < to; ++i)
        placeOfSlot_[static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(i)])] = i;
    turnCount_ = 0;
}

void FigureModel::addName(const std::string &name, int index, int children)
{
    settlePlaces();
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(placeOfSlot_.size());
        placeOfSlot_.push_back(-1);
        childrenOfSlot_.push_back(0);
    }
    placeOfSlot_[static_cast<std::size_t>(slot)] = index;
    childrenOfSlot_[static_cast<std::size_t>(slot)] = children;
    if (slotOf_.size() <= static_cast<std::size_t>(index))
        slotOf_.resize(static_cast<std::size_t>(index) + 1, -1);
    slotOf_[static_cast<std::size_t>(index)] = slot;
    names_[name] = slot;
    if (const std::size_t slash = name.find('/'); slash != std::string::npos)
        ++innerPrefixes_[name.substr(0, slash)];
}

void FigureModel::dropName(const std::string &name, int index)
{
    settlePlaces();
    const int slot = slotOf_[static_cast<std::size_t>(index)];
    names_.erase(name);
    placeOfSlot_[static_cast<std::size_t>(slot)] = -1;
    freeSlots_.push_back(slot);
    if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
        const auto it = innerPrefixes_.find(name.substr(0, slash));
        if (it != innerPrefixes_.end() && --it->second == 0)
            innerPrefixes_.erase(it);
    }
}

std::vector<int> FigureModel::dependents(int index) const
{
    std::vector<int> result;
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size())
        return result;
    if (childrenOf(static_cast<std::size_t>(index)) == 0)
        return {index};
    // inSet runs from `index` on: nothing before it is built on it.
    const std::size_t from = static_cast<std::size_t>(index);
    std::vector<char> inSet(objects_.size() - from, 0);
    inSet[0] = 1;
    result.push_back(index);
    const std::size_t size = objects_.size();
    for (std::size_t i = nextBuiltOnOrAfter(highestParent_, from + 1, size, index); i < size;
         i = nextBuiltOnOrAfter(highestParent_, i + 1, size, index)) {
        for (int p : objects_[i].definition.parents)
            if (p >= index && inSet[static_cast<std::size_t>(p) - from]) {
                inSet[i - from] = 1;
                result.push_back(static_cast<int>(i));
                break;
            }
    }
    return result;
}

int FigureModel::place(Object object, std::string &error, bool evaluate)
{
    for (int p : object.definition.parents)
        if (p < 0 || p >= static_cast<int>(objects_.size())) {
            error = "internal error: parent out of range";
            return -1;
        }
    const int existing = find(object.name);
    if (existing < 0) {
        object.serial = nextSerial();
        append(std::move(object));
        const int index = static_cast<int>(objects_.size()) - 1;
        addName(objects_.back().name, index);
        if (evaluate)
            evaluateFrom(objects_, static_cast<std::size_t>(index));
        return index;
    }
    Object &old = objects_[static_cast<std::size_t>(existing)];
    if (old.origin == Origin::Component) {
        error = quoted(old.name) + " is the component's own object and cannot be redefined";
        return -1;
    }
    // The same definition sent again ("Segment [BC]" twice, a use sent again) keeps the value, the
    // appearance and the free parameters: nothing built on it changes, nothing moves.
    if (old.kind == object.kind && old.definition.construction == object.definition.construction &&
        old.definition.parents == object.definition.parents && old.definition.constants == object.definition.constants &&
        old.definition.forms == object.definition.forms) {
        object.appearance = old.appearance;
        object.parameters = old.parameters;
        object.keyStep = old.keyStep;
        object.value = std::move(old.value);
        object.name = old.name;
        object.serial = old.serial;
        object.locked = old.locked;
        object.forbidden = old.forbidden;
        old = std::move(object);
        return existing;
    }
    const std::vector<int> moving = dependents(existing);
    // isMoving runs from `existing` on, as the objects that move with it do.
    const auto movingAt = [&, from = static_cast<std::size_t>(existing)](std::vector<char> &set, int i) -> char & {
        return set[static_cast<std::size_t>(i) - from];
    };
    std::vector<char> isMoving(objects_.size() - static_cast<std::size_t>(existing), 0);
    for (int m : moving)
        movingAt(isMoving, m) = 1;
    int lastParent = -1;
    for (int p : object.definition.parents) {
        if (p >= existing && movingAt(isMoving, p)) {
            error = p == existing ? quoted(old.name) + " cannot be defined from itself"
                                  : quoted(old.name) + " cannot be defined from an object built on it";
            return -1;
        }
        lastParent = std::max(lastParent, p);
    }
    // Replace in place: the name as first written, the locks and restrictions stay. The same
    // definition sent again ("Segment [BC]" twice) also keeps the appearance and the free parameters.
    if (old.kind == object.kind && sameDefinition(old.definition, object.definition)) {
        object.appearance = old.appearance;
        object.parameters = old.parameters;
        object.keyStep = old.keyStep;
    }
    object.name = old.name;
    object.serial = old.serial;
    object.locked = old.locked;
    object.forbidden = old.forbidden;
    for (int p : old.definition.parents)
        --childrenOf(static_cast<std::size_t>(p));
    for (int p : object.definition.parents)
        ++childrenOf(static_cast<std::size_t>(p));
    old = std::move(object);
    highestParent_[static_cast<std::size_t>(existing)] = highestOf(old.definition);
    int index = existing;
    std::size_t first = static_cast<std::size_t>(existing), last = static_cast<std::size_t>(moving.back());
    if (lastParent > existing) {
        // The object and everything built on it go, in their order, right after the last object that
        // any of them needs and that does not move with them. Only the objects from the redefined one
        // to that last parent change places.
        for (int m : moving)
            for (int p : objects_[static_cast<std::size_t>(m)].definition.parents)
                if (p < existing || !movingAt(isMoving, p))
                    lastParent = std::max(lastParent, p);
        std::size_t inRange = 0;
        for (int m : moving)
            inRange += m <= lastParent;
        index = lastParent - static_cast<int>(inRange) + 1;
        moveAfterTheRest(static_cast<std::size_t>(existing), static_cast<std::size_t>(lastParent) + 1, isMoving, inRange);
        first = static_cast<std::size_t>(index);
        last = std::max(last, static_cast<std::size_t>(lastParent));
    }
    // Only what is built on the redefined object changes value.
    if (evaluate)
        evaluateRange(first, last + 1);
    return index;
}

void FigureModel::evaluateRange(std::size_t from, std::size_t to)
{
    // The objects of [from, to) that depend on objects[from], in order; the others keep their values.
    if (from >= objects_.size())
        return;
    to = std::min(to, objects_.size());
    std::vector<char> changed(to - from, 0);
    changed[0] = 1;
    evaluateOne(objects_, from);
    for (std::size_t i = nextBuiltOnOrAfter(highestParent_, from + 1, to, static_cast<int>(from)); i < to;
         i = nextBuiltOnOrAfter(highestParent_, i + 1, to, static_cast<int>(from))) {
        for (int p : objects_[i].definition.parents)
            if (static_cast<std::size_t>(p) >= from && changed[static_cast<std::size_t>(p) - from]) {
                changed[i - from] = 1;
                evaluateOne(objects_, i);
                break;
            }
    }
}

void FigureModel::truncate(std::size_t size)
{
    while (objects_.size() > size) {
        dropName(objects_.back().name, static_cast<int>(objects_.size()) - 1);
        for (int p : objects_.back().definition.parents)
            --childrenOf(static_cast<std::size_t>(p));
        objects_.pop_back();
    }
    slotOf_.resize(objects_.size());
    highestParent_.resize(objects_.size());
}

int FigureModel::removeWithDependents(int index)
{
    const std::vector<int> doomed = dependents(index);
    if (doomed.empty())
        return 0;
    std::vector<char> isDoomed(objects_.size(), 0);
    for (int d : doomed)
        isDoomed[static_cast<std::size_t>(d)] = 1;
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
        if (!isDoomed[static_cast<std::size_t>(i)])
            order.push_back(i);
    reorder(order);
    evaluateFrom(objects_, static_cast<std::size_t>(index));
    return static_cast<int>(doomed.size());
}

bool FigureModel::rename(int index, std::string name)
{
    if (index < 0 || static_cast<std::size_t>(index) >= objects_.size() || name.empty() || find(name) >= 0)
        return false;
    Object &o = objects_[static_cast<std::size_t>(index)];
    const int children = childrenOf(static_cast<std::size_t>(index));
    dropName(o.name, index);
    o.name = std::move(name);
    addName(o.name, index, children);
    return true;
}

void FigureModel::reorder(const std::vector<int> &newOrder)
{
    std::vector<int> newIndex(objects_.size(), -1);
    for (std::size_t k = 0; k < newOrder.size(); ++k)
        newIndex[static_cast<std::size_t>(newOrder[k])] = static_cast<int>(k);
    std::vector<Object *> reordered;
    reordered.reserve(newOrder.size());
    highestParent_.clear();
    std::vector<int> children(newOrder.size(), 0);
    for (int old : newOrder) {
        Object *o = objects_.handles_[static_cast<std::size_t>(old)];
        for (int &p : o->definition.parents) {
            p = newIndex[static_cast<std::size_t>(p)];
            ++children[static_cast<std::size_t>(p)];
        }
        highestParent_.push_back(highestOf(o->definition));
        reordered.push_back(o);
        objects_.handles_[static_cast<std::size_t>(old)] = nullptr;
    }
    for (Object *left : objects_.handles_)
        if (left)
            objects_.release(left);
    objects_.handles_ = std::move(reordered);
    rebuildNames();
    for (std::size_t i = 0; i < children.size(); ++i)
        childrenOf(i) = children[i];
}

void FigureModel::moveAfterTheRest(std::size_t begin, std::size_t end, const std::vector<char> &moving,
                                   std::size_t movingCount)
{
    std::vector<Object *> &handles = objects_.handles_;
    const int first = static_cast<int>(begin), last = static_cast<int>(end) - 1;
    // Parents inside the range get their new places, in the range and after it; an object whose
    // parents are all before the range keeps them.
    const auto renumberParents = [&](const auto &newPlace) {
        const std::size_t size = objects_.size();
        for (std::size_t i = nextBuiltOnOrAfter(highestParent_, begin, size, first); i < size;
             i = nextBuiltOnOrAfter(highestParent_, i + 1, size, first)) {
            int highest = -1;
            for (int &p : handles[i]->definition.parents) {
                if (p >= first && p <= last)
                    p = newPlace(p);
                highest = std::max(highest, p);
            }
            highestParent_[i] = highest;
        }
    };
    // Most often the objects that move are the first of the range (an object with nothing or little
    // built on it, going after a later parent): the range is turned, and the places follow from it.
    bool leading = true;
    for (std::size_t k = 0; k < movingCount && leading; ++k)
        leading = moving[k] != 0;
    if (leading) {
        const auto turn = [&](auto &v) {
            const auto at = v.begin() + static_cast<std::ptrdiff_t>(begin);
            std::rotate(at, at + static_cast<std::ptrdiff_t>(movingCount), at + static_cast<std::ptrdiff_t>(end - begin));
        };
        // The slots' places follow the turn when they are read (see placeOf); a full list of turns is
        // written first, with the places from before this one.
        if (turnCount_ == static_cast<int>(turns_.size()))
            settlePlaces();
        turn(handles);
        turn(slotOf_);
        turn(highestParent_);
        const int moved = static_cast<int>(movingCount), stayed = static_cast<int>(end - begin) - moved;
        renumberParents([&](int p) { return p < first + moved ? p + stayed : p - moved; });
        turns_[static_cast<std::size_t>(turnCount_++)] = {first, first + moved, static_cast<int>(end)};
    } else {
        settlePlaces();
        // One pass: the objects that stay are packed from `begin` on, those that move are set aside
        // (their handles, slots and highest parents), then put after them.
        std::vector<int> newIndex(end - begin);
        std::vector<Object *> aside;
        std::vector<int> asideSlots, asideHighest;
        aside.reserve(movingCount);
        asideSlots.reserve(movingCount);
        asideHighest.reserve(movingCount);
        std::size_t stay = begin, moved = end - movingCount;
        for (std::size_t k = begin; k < end; ++k) {
            if (moving[k - begin]) {
                newIndex[k - begin] = static_cast<int>(moved++);
                aside.push_back(handles[k]);
                asideSlots.push_back(slotOf_[k]);
                asideHighest.push_back(highestParent_[k]);
            } else {
                newIndex[k - begin] = static_cast<int>(stay);
                if (stay != k) {
                    handles[stay] = handles[k];
                    slotOf_[stay] = slotOf_[k];
                    highestParent_[stay] = highestParent_[k];
                }
                ++stay;
            }
        }
        for (std::size_t a = 0; a < aside.size(); ++a) {
            handles[stay + a] = aside[a];
            slotOf_[stay + a] = asideSlots[a];
            highestParent_[stay + a] = asideHighest[a];
        }
        renumberParents([&](int p) { return newIndex[static_cast<std::size_t>(p - first)]; });
        for (std::size_t i = begin; i < end; ++i)
            placeOfSlot_[static_cast<std::size_t>(slotOf_[i])] = static_cast<int>(i);
    }
}

void FigureModel::rebuildNames()
{
    names_.clear();
    innerPrefixes_.clear();
    slotOf_.clear();
    placeOfSlot_.clear();
    childrenOfSlot_.clear();
    turnCount_ = 0;
    freeSlots_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i)
        addName(objects_[i].name, static_cast<int>(i));
}

} // namespace pytha::figure
