// SPDX-License-Identifier: GPL-3.0-or-later
// Figure texts and run-time lines that ask the engine for much work, shared by the tests that check
// their results (tst_figure_bounds) and the benchmarks that check their time (bench/figure_bounds_bench).
#pragma once

#include "../support/numbered_lines.h"

#include <string>
#include <vector>

namespace bounded_cases {

// Blocks x0 ... x<levels - 1>: x0 places a circle (3 objects), each next block uses the one below
// `uses` times, passing its own input on (or, `byNumber`, the number 2). Then one object line per
// name of `topUses`, each a use "t<i> x<level> de 3".
inline std::string nestedBlocks(int levels, int uses, const std::vector<int> &topUses, bool byNumber = false)
{
    std::string t = "Figure GP0\r\nNuméro de version: 2\r\n"
                    "Début de [x0]\r\na réel donné\r\nP point de coordonnées (1,2) dans le repère Roxy\r\n"
                    "c cercle de centre P et de rayon a (unité Uoxy)\r\nDescription de l'interface\r\n"
                    "c x0 de a\r\nAntécédent 1 (nombre réel):\r\nRésultat (cercle):\r\nFin de [x0]\r\n";
    for (int k = 1; k < levels; ++k) {
        const std::string name = "x" + std::to_string(k), below = "x" + std::to_string(k - 1);
        t += "Début de [" + name + "]\r\na réel donné\r\n";
        for (int u = 1; u <= uses; ++u)
            t += "u" + std::to_string(u) + " " + below + (byNumber ? " de 2\r\n" : " de a\r\n");
        t += "Description de l'interface\r\nu" + std::to_string(uses) + " " + name +
             " de a\r\nAntécédent 1 (nombre réel):\r\nRésultat (cercle):\r\nFin de [" + name + "]\r\n";
    }
    for (std::size_t i = 0; i < topUses.size(); ++i)
        t += "t" + std::to_string(i) + " x" + std::to_string(topUses[i]) + " de 3\r\n";
    return t + "Fin de la figure\r\n";
}

// The objects one use of x<level> places with `uses` uses per level, its input given by a number
// (an object for it, "a") or passed on from the block above (no object).
inline long nestedCount(int level, int uses, bool byNumber = true)
{
    return (byNumber ? 1 : 0) + (level == 0 ? 2 : uses * nestedCount(level - 1, uses, false));
}

// A figure of `points` free points P0, P1, ... (and the component's own objects).
inline std::string manyPoints(int points)
{
    std::string t = "Figure GP0\r\nm point libre\r\n";
    for (int i = 0; i < points; ++i) {
        const std::string p = "P" + std::to_string(i);
        t += p + " point libre\r\n   Objet libre " + p + ", paramètres: " + std::to_string(i) + ", " +
             std::to_string(i % 7) + "\r\n";
    }
    return t + "Fin de la figure\r\n";
}

// Run-time lines that cannot be taken: uses of constructions the figure lacks, lines of no form,
// definitions on unknown points; `count` of them.
inline std::vector<std::string> unreadableLines(int count)
{
    return test_support::numberedLines(count, {"x{n} inconnue de {n}", "{n} point libre", "q{n} milieu du segment [ZZ{n}]"});
}

// Redefinitions of m (defined first, see manyPoints) that each move it after its new parents:
// "m milieu du segment [P<i>P<i+1>]" for i = 0 ... count - 1.
inline std::vector<std::string> movingRedefinitions(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back("m milieu du segment [P" + std::to_string(i) + "P" + std::to_string(i + 1) + "]");
    return lines;
}

// The block "tri" of ex34's figure (three lengths: a triangle), then the end of the figure.
inline std::string triangleBlock()
{
    return "Figure GP0\r\nNuméro de version: 2\r\nDébut de [tri]\r\na réel donné\r\nb réel donné\r\n"
           "c réel donné\r\nA point de coordonnées (0,0) dans le repère Roxy\r\n"
           "cc cercle de centre A et de rayon c (unité Uoxy)\r\nB point libre sur le cercle cc\r\n"
           "   Objet libre B, paramètre: 1.0063090177\r\nca cercle de centre B et de rayon a (unité Uoxy)\r\n"
           "cb cercle de centre A et de rayon b (unité Uoxy)\r\nC point d'intersection 1 des cercles ca et cb\r\n"
           "t polygone ABC\r\nDescription de l'interface\r\nt tri longueurs a et b et c\r\n"
           "Antécédent 1 (nombre réel):\r\nAntécédent 2 (nombre réel):\r\nAntécédent 3 (nombre réel):\r\n"
           "Résultat (polygone):\r\nFin de [tri]\r\nFin de la figure\r\n";
}

// `count` different uses of the block: "t<i> tri longueurs 3 et 4 et 5" (ten objects each).
inline std::vector<std::string> triangleUses(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back("t" + std::to_string(i) + " tri longueurs 3 et 4 et 5");
    return lines;
}

// Two free points A and B, the segment [AB], then `after` free points built after them.
inline std::string earlySegment(int after)
{
    std::string t = "Figure GP0\r\nA point libre\r\nB point libre\r\n   Objet libre B, paramètres: 3, 4\r\n"
                    "Segment [AB]\r\n";
    for (int i = 0; i < after; ++i)
        t += "P" + std::to_string(i) + " milieu du segment [AB]\r\n";
    return t + "Fin de la figure\r\n";
}

} // namespace bounded_cases
