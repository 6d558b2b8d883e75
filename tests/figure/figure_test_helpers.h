// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests of the figure engine: values of named objects.
// They fail the test (QVERIFY-style) rather than crash when the object is missing or undefined.
#pragma once

#include "figure/figure.h"

#include <QtTest>
#include <cmath>

namespace figure_test {

using namespace pytha::figure;

inline const Object *objectNamed(const Figure &f, const char *name)
{
    const int i = f.find(name);
    return i < 0 ? nullptr : &f.objects()[static_cast<std::size_t>(i)];
}

inline Point pointOf(const Figure &f, const char *name)
{
    const Object *o = objectNamed(f, name);
    if (!o || !std::holds_alternative<Point>(o->value)) {
        qWarning("no point %s", name);
        return {std::nan(""), std::nan("")};
    }
    return std::get<Point>(o->value);
}

inline double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline bool near(double a, double b, double tolerance = 1e-9) { return std::fabs(a - b) <= tolerance; }
inline bool near(Point a, Point b, double tolerance = 1e-9) { return dist(a, b) <= tolerance; }

// The parents of every object come before it.
inline bool inDependencyOrder(const Figure &f)
{
    for (std::size_t i = 0; i < f.objects().size(); ++i)
        for (int p : f.objects()[i].definition.parents)
            if (p >= static_cast<int>(i))
                return false;
    return true;
}

} // namespace figure_test
