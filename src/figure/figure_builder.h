// SPDX-License-Identifier: GPL-3.0-or-later
// Turns read statements into objects: resolves the names of an ObjectSpec into parent indices with
// kind checks, applies attribute lines, and instantiates the uses of construction blocks.
#pragma once

#include "figure_model.h"
#include "statements.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pytha::figure {

// Name -> object index (-1: unknown). The figure's own names, or a construction's inner names first.
using Resolver = std::function<int(std::string_view)>;

struct BuiltObject {
    bool ok = false;
    Object object;
    std::string error;
};

// Builds the object of `spec` (not a Use) without placing it; free parameters start at 0 (a point on
// a segment at its middle).
BuiltObject buildObject(const FigureModel &model, const ObjectSpec &spec, const Resolver &resolve);

// "Objet libre": sets the free parameters of `object` (two for a free point, one for a point on a
// line, circle or segment and for a free real); whole-coordinate points are rounded.
bool applyFreeParameters(Object &object, const std::vector<double> &values, std::string &error);

// "Pas de pilotage au clavier": the keyboard step of a free real.
bool applyKeyStep(Object &object, double step, std::string &error);

using ConstructionTable = std::map<std::string, ConstructionDef, std::less<>>;

// Adds (or redefines in place) the result of a use line and its inner objects, named "<result>/<inner>"
// and marked internal. Returns the result's index, or -1 with `error` (the model unchanged). The
// construction is looked up before anything is copied; the objects that uses create in one figure,
// counted in `useObjects`, stay within kMaxUseObjects (beyond, the use is refused before it builds
// anything); the whole use is evaluated once.
int instantiateUse(FigureModel &model, const ConstructionTable &constructions, const ObjectSpec &use, Origin origin,
                   std::string &error, std::size_t &useObjects);

} // namespace pytha::figure
