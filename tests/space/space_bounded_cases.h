// SPDX-License-Identifier: GPL-3.0-or-later
// Space figure texts and run-time lines that ask the space engine for much work, shared by the tests
// that check what it answers (space_model_test) and the benchmarks that time it
// (bench/space_bounds_bench).
#pragma once

#include "../support/numbered_lines.h"

#include <cstdio>
#include <string>
#include <vector>

namespace space_cases {

// A number as the figure language writes it (no exponent), with fifteen decimals.
inline std::string number(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15f", v);
    return buffer;
}

inline std::string point(const std::string &name, double x, double y, double z)
{
    return name + " point de coordonnées (" + number(x) + "," + number(y) + "," + number(z) +
           ") dans le repère Rxyz\r\n";
}

// `count` points P0, P1, ... and, with `segments`, the segments [P0P1], [P1P2], ... (count - 1).
inline std::string manyPoints(int count, bool segments = false)
{
    std::string t = "Figure GE0\r\nNuméro de version: 1\r\n";
    for (int i = 0; i < count; ++i)
        t += "P" + std::to_string(i) + " point de coordonnées (" + std::to_string(i % 10) + "," +
             std::to_string(i % 7) + "," + std::to_string(i % 3) + ") dans le repère Rxyz\r\n";
    if (segments)
        for (int i = 0; i + 1 < count; ++i)
            t += "Segment [P" + std::to_string(i) + "P" + std::to_string(i + 1) + "]\r\n";
    return t + "Fin de la figure\r\n";
}

// The eight corners A<i> ... H<i> of a box of sides (a, b, c) with its corner A<i> at (x, y, z), and
// the solid s<i> on them.
inline std::string box(int i, double x, double y, double z, double a, double b, double c, bool opaque = true)
{
    const std::string n = std::to_string(i);
    std::string t = point("A" + n, x, y, z) + point("B" + n, x + a, y, z) + point("C" + n, x + a, y + b, z) +
                    point("D" + n, x, y + b, z) + point("E" + n, x, y, z + c) + point("F" + n, x + a, y, z + c) +
                    point("G" + n, x + a, y + b, z + c) + point("H" + n, x, y + b, z + c);
    t += "s" + n + " polyèdre convexe de sommets A" + n + "B" + n + "C" + n + "D" + n + "E" + n + "F" + n + "G" + n +
         "H" + n + "\r\n";
    if (opaque)
        t += "   Dessin de s" + n + ": opaque\r\n";
    return t;
}

// `count` opaque unit cubes in rows of ten (or, `stacked`, all nearly at one place, so that each hides
// the others' edges), then `segments` segments across them, a chain through points Q0, Q1, ..., with a face view on key 1 (the
// plane through three corners of the first cube, in `steps` steps) and a stored view on key 0.
inline std::string manyCubes(int count, bool stacked = false, int segments = 0, int steps = 10)
{
    std::string t = "Figure GE0\r\nNuméro de version: 1\r\n"
                    "Rotations de Rxyz: verticale: -20 horizontale: 20 frontale: 0\r\n";
    for (int i = 0; i < count; ++i)
        t += stacked ? box(i, 0.001 * i, 0.002 * i, 0.003 * i, 1, 1, 1)
                     : box(i, 1.5 * (i % 10) - 7, 1.5 * (i / 10 % 10) - 7, -0.5 + 1.5 * (i / 100), 1, 1, 1);
    t += "p1 plan (A0B0F0)\r\nCm1 (touche 1) vue de face du plan p1 en " + std::to_string(steps) + " étape(s)\r\n"
         "Cm0 (touche 0) vue mémorisée\r\n   Paramètres pour Cm0: -0.35 0.35 0\r\n";
    for (int k = 0; k <= segments && segments > 0; ++k) {
        const double u = k * 0.6180339887, v = k * 0.4142135624;
        t += point("Q" + std::to_string(k), 3 * (u - int(u)) - 1, 3 * (v - int(v)) - 1, 0.5 + (k % 3));
        if (k > 0)
            t += "Segment [Q" + std::to_string(k - 1) + "Q" + std::to_string(k) + "]\r\n";
    }
    return t + "Fin de la figure\r\n";
}

// Run-time lines that cannot be taken, `count` of them: segments and planes on unknown points,
// solids of unknown vertices, lines of no form.
inline std::vector<std::string> unreadableLines(int count)
{
    return test_support::numberedLines(
        count, {"Segment [Q{n}P{n}]", "p{n} plan (P{n}Q1Q2)", "s{n} polyèdre convexe de sommets P1P2Z{n}", "{n} point libre"});
}

} // namespace space_cases
