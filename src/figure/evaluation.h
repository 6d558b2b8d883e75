// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation pass: recomputes the objects' values in definition order, in one linear pass.
// An object whose parents are undefined, or that cannot be computed, becomes undefined.
#pragma once

#include "object_list.h"

#include <cstddef>
#include <vector>

namespace pytha::figure {

// Recomputes objects[from], objects[from + 1], ... (the objects before `from` cannot depend on a
// change made at `from`). Allocates nothing, except when a polygon first becomes defined.
void evaluateFrom(ObjectList &objects, std::size_t from = 0);

// Recomputes objects[index] alone, from its parents' current values.
void evaluateOne(ObjectList &objects, std::size_t index);

} // namespace pytha::figure
