// SPDX-License-Identifier: GPL-3.0-or-later
// The space figure's bounded work on long runs of vertex names, timed: a polyhedron named by 60
// letters A and one that names nothing, with points A and AA (more splits than can be tried one by
// one), and one named by 4000 letters A with points A, AA and AAA (refused: too many vertices
// either way). The budget: 100 ms each, on any machine the course runs on. What the figure answers
// is checked by tests/space/space_model_test, the work of the splits counted by
// tests/figure/tst_name_runs.
#include "space_figure.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using pytha::space::SpaceDiagnostic;
using pytha::space::SpaceFigure;

namespace {

std::string polyhedronOn(const std::vector<std::string> &points, const std::string &vertices)
{
    std::string text = "Figure GE0\r\n";
    for (std::size_t i = 0; i < points.size(); ++i)
        text += points[i] + " point de coordonnées (" + std::to_string(i) +
                ",0,0) dans le repère Rxyz\r\n";
    return text + "s polyèdre convexe de sommets " + vertices + "\r\nFin de la figure";
}

void unknownLetterAfterLongRun(benchmark::State &state)
{
    const std::string text = polyhedronOn({"A", "AA"}, std::string(60, 'A') + "Z");
    for (auto _ : state) {
        std::vector<SpaceDiagnostic> diagnostics;
        SpaceFigure::fromText(text, &diagnostics);
        benchmark::DoNotOptimize(diagnostics.data());
    }
}

void longRunWithManySplits(benchmark::State &state)
{
    const std::string text = polyhedronOn({"A", "AA", "AAA"}, std::string(4000, 'A'));
    for (auto _ : state) {
        std::vector<SpaceDiagnostic> diagnostics;
        SpaceFigure::fromText(text, &diagnostics);
        benchmark::DoNotOptimize(diagnostics.data());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_SpaceBounded/UnknownLetterAfterLongRun", unknownLetterAfterLongRun)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SpaceBounded/LongRunWithManySplits", longRunWithManySplits)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
