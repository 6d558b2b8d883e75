// SPDX-License-Identifier: GPL-3.0-or-later
// The table of construction kinds: one entry per kind of object of the plane figure language, read by
// the line reader (its patterns), the builder (the kinds of its inputs, its result kind, its check),
// the evaluation (its function), the moves (its free parameters and how a target gives them), the
// redefinition (when two definitions are the same) and the tests (the lines it gives).
//
// Adding a kind of construction: one value at the end of `Construction` (object.h), one entry in
// construction_kinds.cpp, and its test.
#pragma once

#include "object_list.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace pytha::figure {

// What one input of a construction is, as the line writes it and as the definition keeps it.
enum class Input : unsigned char {
    Point,          // a point's name                                    one parent
    Circle,         // a circle's name                                   one parent
    Transformation, // a transformation's name                           one parent
    Line,           // a line: "d1", "[AB]" or "(AB)" (see LineRef)     a line, segment or vector; or two points
    PointPair,      // two points' names written together: [AB]          two parents
    Vertices,       // points' names written together: polygone ABC      all the remaining parents (two or more)
    Number,         // a number, or the name of a real or a length       one parent, or a constant
    Constant,       // a number                                          a constant
    Index,          // the number of an intersection point: 1 or 2       a constant
};

// Typed read access to the inputs of one definition, from its parents' current values.
class Inputs {
public:
    Inputs(const ObjectList &objects, const Definition &definition)
        : objects_(objects), definition_(definition)
    {
    }

    const Value *value(std::size_t input, std::size_t which = 0) const
    {
        // The model keeps every parent index valid and before its child (FigureModel::place).
        const std::span<const int> p = parents(input);
        return which < p.size() ? &objects_[static_cast<std::size_t>(p[which])].value : nullptr;
    }
    const Point *point(std::size_t input, std::size_t which = 0) const { return get<Point>(input, which); }
    const Circle *circle(std::size_t input) const { return get<Circle>(input, 0); }
    const Rotation *rotation(std::size_t input) const { return get<Rotation>(input, 0); }
    // A line input: the line or segment (its carrier) named, or the line through the two points.
    bool line(std::size_t input, Line &out) const;
    // A number input: the real or length named, or the number written.
    bool number(std::size_t input, double &out) const;
    // A Constant or Index input.
    double constant(std::size_t input) const;
    // The parents of an input (one, two, or all the vertices).
    std::span<const int> parents(std::size_t input) const
    {
        // Walks the forms of the inputs before this one: at most three steps.
        static constexpr unsigned char kTaken[] = {1, 2, 0, 255}; // parents taken by each InputForm
        const std::vector<int> &all = definition_.parents;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < input; ++i)
            begin += kTaken[static_cast<std::size_t>(definition_.forms[i])];
        begin = std::min(begin, all.size());
        const std::size_t count = std::min<std::size_t>(kTaken[static_cast<std::size_t>(definition_.forms[input])], all.size() - begin);
        return std::span<const int>(all.data() + begin, count);
    }
    const ObjectList &objects() const { return objects_; }

private:
    template <class T> const T *get(std::size_t input, std::size_t which) const
    {
        const Value *v = value(input, which);
        return v ? std::get_if<T>(v) : nullptr;
    }
    const ObjectList &objects_;
    const Definition &definition_;
};

struct ConstructionKind {
    Construction construction;
    // The line forms after the new object's name, with "{0}", "{1}"... for the words of the inputs
    // (a word has no blank); none for a kind that no line writes.
    std::array<std::string_view, 2> patterns;
    std::array<Input, kMaxInputs> inputs;
    std::size_t inputCount;
    Kind result;
    // Computes the object's value (std::monostate when it cannot be computed); null: never recomputed.
    void (*evaluate)(const Inputs &in, Object &o);
    // Free parameters that a drag, a key, "Objet libre" or SetFreeReal sets: 0 (not free), 1 or 2.
    std::size_t freeParameters = 0;
    // The parameters that bring the point nearest to `target`; false when it cannot go there. Null for
    // a kind that is not a free point.
    bool (*place)(const Inputs &in, const Object &o, Point target, std::array<double, 2> &out) = nullptr;
    // Brings parameters into their domain (whole coordinates, [0, 1] along a segment); may be null.
    void (*normalise)(std::array<double, 2> &parameters) = nullptr;
    // Where a new object's free parameters start.
    std::array<double, 2> start{};
    // Two definitions are the same also with the two points of its first input in the other order.
    bool eitherWay = false;
    // A definition the kind refuses although its inputs are of the right kinds ("a radius cannot be
    // negative"): the reason, or null.
    const char *(*refuse)(const Definition &d) = nullptr;
    // The whole line is the pattern, without a name before it: the object is named "[XY]" after its
    // pair of points (Segment [XY]).
    bool namedByPair = false;
};

// The entry of a kind.
extern const ConstructionKind *const kConstructionKindTable;
inline const ConstructionKind &kindOf(Construction c) { return kConstructionKindTable[static_cast<std::size_t>(c)]; }
// Every entry, in the order of `Construction`.
std::span<const ConstructionKind> constructionKinds();

} // namespace pytha::figure
