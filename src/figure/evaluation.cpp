// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation.h"

#include "construction_kinds.h"

namespace pytha::figure {

void evaluateOne(ObjectList &objects, std::size_t index)
{
    Object &o = objects[index];
    const ConstructionKind &kind = kindOf(o.definition.construction);
    if (kind.evaluate)
        kind.evaluate(Inputs(objects, o.definition), o);
}

// Each object reads values refreshed earlier in this same pass, which relies on parents standing
// before their dependents; a `from` past the end recomputes nothing.
void evaluateFrom(ObjectList &objects, std::size_t from)
{
    for (std::size_t i = from; i < objects.size(); ++i)
        evaluateOne(objects, i);
}

} // namespace pytha::figure
