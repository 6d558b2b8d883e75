// SPDX-License-Identifier: GPL-3.0-or-later
// The objects of one live plane figure in definition order, with their names, and the structural
// changes: adding, redefining in place (moving after new parents when needed) and removing.
#pragma once

#include "object.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pytha::figure {

class FigureModel {
public:
    // A model holding only the component's own objects: Roxy, Uoxy, o, ox, oy, vec(i), vec(j), time
    // (all but Roxy hidden: they are drawn with the frame).
    FigureModel();

    const std::vector<Object> &objects() const { return objects_; }
    std::vector<Object> &objects() { return objects_; }

    // Index of the object of that name, or -1. A segment "[XY]" is also found as "[YX]".
    int find(std::string_view name) const;

    // Puts `object` into the figure. A new name is appended; an existing one is replaced in place (one
    // object), and moved with everything built on it after its new parents when it must; the same
    // definition again keeps the object's appearance and free parameters. Returns the
    // index, or -1 with `error` set (a component's own object, or a definition that would be a cycle).
    // Recomputes what changed, unless `evaluate` is false (the caller evaluates once at the end).
    // Work: linear in the objects after the redefined one, in small steps (indices); names and
    // objects change only from the redefined object to its last new parent.
    int place(Object object, std::string &error, bool evaluate = true);

    // Removes the objects from `size` on (to undo what was just appended).
    void truncate(std::size_t size);

    // Removes the object and every object built on it; returns how many were removed.
    int removeWithDependents(int index);

    // Indices of `index` and of every object that depends on it, directly or not, in order.
    std::vector<int> dependents(int index) const;

    // Gives the object another name; its place, definition, dependents and serial stay. False when
    // the index is out of range or the name is empty or taken (a segment also in the other order).
    bool rename(int index, std::string name);

    long nextSerial() { return ++serial_; }

private:
    void reorder(const std::vector<int> &newOrder); // newOrder[k] = old index of the new k-th object
    // The objects from `begin` to begin + newOrder.size() in a new order (newOrder: their old indices).
    void reorderRange(std::size_t begin, const std::vector<int> &newOrder);
    // Recomputes objects[from] and the objects of [from, to) built on it.
    void evaluateRange(std::size_t from, std::size_t to);
    void rebuildNames();

    std::vector<Object> objects_;
    std::unordered_map<std::string, int> names_;
    long serial_ = 0;
};

} // namespace pytha::figure
