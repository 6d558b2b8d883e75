/*
 * Tells from the construction kind alone whether an object has free parameters; a kind not listed
 * counts as not free.
 */
#include "object.h"

namespace pytha::figure {

bool isFreeConstruction(Construction c)
{
    switch (c) {
    case Construction::FreePoint:
    case Construction::IntegerPoint:
    case Construction::PointOnLine:
    case Construction::PointOnCircle:
    case Construction::PointOnSegment:
    case Construction::FreeReal:
        return true;
    default:
        return false;
    }
}

} // namespace pytha::figure
