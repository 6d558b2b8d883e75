// SPDX-License-Identifier: GPL-3.0-or-later
// The objects of one live plane figure in definition order, with their names, and the structural
// changes: adding, redefining in place (moving after new parents when needed) and removing.
#pragma once

#include "object_list.h"

#include <array>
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

    // The objects in definition order. Through the list an object's definition is never changed:
    // place() does that, so that the model keeps each object's highest parent.
    const ObjectList &objects() const { return objects_; }
    ObjectList &objects() { return objects_; }

    // Index of the object of that name, or -1. A segment "[XY]" is also found as "[YX]".
    int find(std::string_view name) const;

    // Whether an object is named "<prefix>/...": an inner object of the use named `prefix`.
    bool hasInnerObjects(std::string_view prefix) const;

    // Puts `object` into the figure. A new name is appended; an existing one is replaced in place (one
    // object), and moved with everything built on it after its new parents when it must; the same
    // definition again keeps the object's appearance and free parameters. Returns the
    // index, or -1 with `error` set (a component's own object, or a definition that would be a cycle).
    // Recomputes what changed, unless `evaluate` is false (the caller evaluates once at the end).
    // Work: the same definition again changes nothing else and costs no more than a look-up;
    // otherwise linear in the objects after the redefined one, in small steps (indices and handles:
    // no object is copied or moved in memory); objects change places only from the redefined object
    // to its last new parent, and no name is looked up again.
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
    void append(Object &&object);
    void reorder(const std::vector<int> &newOrder); // newOrder[k] = old index of the new k-th object
    // Moves the objects of [begin, end) for which moving[i - begin] is set (movingCount of them) after
    // the others of the range, both in their order, and gives the parents their new places.
    void moveAfterTheRest(std::size_t begin, std::size_t end, const std::vector<char> &moving, std::size_t movingCount);
    // Recomputes objects[from] and the objects of [from, to) built on it.
    void evaluateRange(std::size_t from, std::size_t to);
    void rebuildNames();
    // The place of the object that holds `slot`: placeOfSlot_ with the turns since it was written.
    int placeOf(int slot) const;
    // Writes the pending turns into placeOfSlot_ (before anything else writes there).
    void settlePlaces();
    // Gives the object at `index` a slot for its name, with `children` (see childrenOfSlot_).
    void addName(const std::string &name, int index, int children = 0);
    int &childrenOf(std::size_t index) { return childrenOfSlot_[static_cast<std::size_t>(slotOf_[index])]; }
    int childrenOf(std::size_t index) const { return childrenOfSlot_[static_cast<std::size_t>(slotOf_[index])]; }
    void dropName(const std::string &name, int index);

    // Names lead to slots, and slots to places: moving objects updates their slots' places, and
    // no name is hashed again. slotOf_ runs along objects_; placeOfSlot_[slot] is -1 for a free slot.
    ObjectList objects_;
    // highestParent_[i]: the largest parent index of objects_[i], -1 for none. An object whose highest
    // parent is before a place cannot be built on anything from that place on: the walks over the
    // objects after a redefined one read this compact array and visit only the objects that may be.
    std::vector<int> highestParent_;
    std::unordered_map<std::string, int> names_; // name -> slot
    std::vector<int> slotOf_;
    std::vector<int> placeOfSlot_;
    // childrenOfSlot_[slot]: how many times the object holding the slot is a parent (an object with
    // none has no dependents). Kept by slot, it stays where it is when objects change places.
    std::vector<int> childrenOfSlot_;
    // A redefined object moved far passes many objects, and each of them changes place: rather than
    // rewriting all their slots' places at each move, the last turns of a range are kept (the
    // objects of [begin, split) went after those of [split, end)) and applied when a place is read,
    // up to turns_.size() of them, then written once for them all.
    struct Turn {
        int begin, split, end;
    };
    std::array<Turn, 32> turns_{};
    int turnCount_ = 0;
    std::vector<int> freeSlots_;
    // How many objects are named "<prefix>/...", by prefix (inner objects of uses).
    std::unordered_map<std::string, int> innerPrefixes_;
    long serial_ = 0;
};

} // namespace pytha::figure
