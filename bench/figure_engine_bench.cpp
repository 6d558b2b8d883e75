// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the plane figure engine: loading each figure text (read, build, first evaluation)
// and one drag step of a free point (move, re-evaluation, the move event's callback).
#include "figure/figure.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using pytha::figure::Figure;
using pytha::figure::Point;

std::string readFigure(const std::string &name)
{
    std::ifstream in(std::string(PYTHA_SOURCE_DIR "/resources/figures/") + name + ".fig", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void loadFigure(benchmark::State &state, const std::string &name)
{
    const std::string text = readFigure(name);
    if (text.empty()) {
        state.SkipWithError("figure text missing");
        return;
    }
    for (auto _ : state) {
        Figure figure(text);
        benchmark::DoNotOptimize(figure.objects().size());
    }
}

// One step of the pupil's drag of `point` between two nearby places, as the widget does it: move,
// re-evaluate, then raise the move event through a callback that asks for the moved object's name.
void dragStep(benchmark::State &state, const std::string &name, const std::string &point)
{
    Figure figure(readFigure(name));
    const int index = figure.find(point);
    if (index < 0 || !figure.isPupilMovable(index)) {
        state.SkipWithError("no point the pupil can drag");
        return;
    }
    std::size_t events = 0;
    const std::function<void(int)> moveEvent = [&](int code) {
        events += static_cast<std::size_t>(code) + figure.movedObjectName().size();
    };
    const Point start = std::get<Point>(figure.objects()[static_cast<std::size_t>(index)].value);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const Point target{start.x + 0.5 * (step & 1), start.y + 0.25 * (step & 1)};
        if (figure.moveFreePoint(index, target).moved)
            moveEvent(16);
        benchmark::DoNotOptimize(figure.objects().back().value);
    }
    benchmark::DoNotOptimize(events);
}

const bool registered = [] {
    for (const char *name : {"pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4", "pyth2", "pyth3", "rpyt1", "rpyth2", "ex11",
                             "ex12", "ex13", "ex21", "ex22", "ex23", "ex31", "ex32", "ex34"})
        benchmark::RegisterBenchmark((std::string("BM_LoadFigure/") + name).c_str(), loadFigure, std::string(name))
            ->Unit(benchmark::kMicrosecond);
    // Every figure with a point the pupil can drag, as loaded (the exercises' figures have none
    // until the pupil builds one), with the point whose drag recomputes the most.
    const std::pair<const char *, const char *> drags[] = {
        {"pyth1-1", "A"}, {"pyth1-2", "A"}, {"pyth1-3", "C"}, {"pyth1-4", "B"}, {"pyth2", "B"},
        {"pyth3", "B"},   {"rpyt1", "E"},   {"rpyth2", "A"},  {"ex31", "A"},    {"ex32", "K"}};
    for (const auto &[name, point] : drags)
        benchmark::RegisterBenchmark((std::string("BM_DragStep/") + name).c_str(), dragStep, std::string(name),
                                     std::string(point))
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
