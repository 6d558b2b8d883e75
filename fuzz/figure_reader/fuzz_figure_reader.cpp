// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a plane figure text. The figure must build without crashing, keep its
// objects in dependency order, and never hand out a NaN length.
#include "figure/figure.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace pytha::figure;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Figure figure(std::string_view(reinterpret_cast<const char *>(data), size));
    const auto &objects = figure.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (int p : objects[i].definition.parents)
            if (p >= static_cast<int>(i))
                __builtin_trap();
        if (figure.find(objects[i].name) != static_cast<int>(i))
            __builtin_trap();
        if (const auto v = figure.objectValue(objects[i].name); v && !std::isfinite(*v))
            __builtin_trap();
    }
    for (const Diagnostic &d : figure.diagnostics())
        if (d.reason.empty())
            __builtin_trap();
    // A few operations on whatever was built.
    figure.runTest("Teste orthogonalité des droites (AB) et (AC)");
    figure.executeCommand("t1 tri longueurs 3 et 4 et 5");
    for (std::size_t i = 0; i < objects.size(); ++i)
        figure.moveFreePoint(static_cast<int>(i), {1.5, -2.5});
    return 0;
}
