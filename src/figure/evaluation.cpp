#include "evaluation.h"

#include "construction_kinds.h"

namespace pytha::figure {

void evaluateFrom(std::vector<Object> &objects, std::size_t from)
{
    for (std::size_t i = from; i < objects.size(); ++i) {
        Object &o = objects[i];
        const ConstructionKind &kind = kindOf(o.definition.construction);
        if (kind.evaluate)
            kind.evaluate(Inputs(objects, o.definition), o);
    }
}

} // namespace pytha::figure
