// SPDX-License-Identifier: GPL-3.0-or-later
// The space engine's bounded work, timed. Each case has a budget of 1 s at its cap:
//   BM_SpaceBounded/ReadPoints/n       a text of n points read;
//   BM_SpaceBounded/ReadSegments/n     n points and n - 1 segments between them;
//   BM_SpaceBounded/UnreadableLines    100,000 run-time lines that cannot be taken, on 10,000 points;
//   BM_SpaceBounded/Scene/n            what the view shows of n points worked out (buildScene);
//   BM_SpaceBounded/PaintCubes/n       one paint of n opaque cubes at 960 x 1080 (beyond the cap, the
//                                      cubes the figure takes);
//   BM_SpaceBounded/PaintStackedCubes/n  the same, the cubes nearly at one place (each edge tested
//                                      against every solid);
//   BM_SpaceBounded/PaintSegments/n    20 stacked cubes and n segments between their corners;
//   BM_SpaceBounded/PaintPointsAndSegments/n  n points with their names and n - 1 segments;
//   BM_SpaceBounded/KeyPressCubes/n    one press of key 1 (ten painted steps) on n opaque cubes, with
//                                      "held_ms" the time it holds the window with the component's
//                                      own step pause (budget 5 s).
//   BM_SpaceBounded/KeyPressHeld/s/n   a turn of 100 steps with the real pause on s stacked cubes and
//                                      n segments (at the caps), the window's hold (budget 5 s).
//   BM_SpaceBounded/UnknownLetterAfterLongRun  a polyhedron named by 60 letters A and one that names
//                                      nothing, with points A and AA (more splits than can be tried);
//   BM_SpaceBounded/LongRunWithManySplits  one named by 4000 letters A with points A, AA and AAA
//                                      (refused: too many vertices either way); budget 100 ms each.
//                                      The work of their splits is counted by tests/figure/tst_name_runs.
// What they answer is checked by tests/space/space_model_test.
#include "ge0ctl.h"
#include "space_painter.h"
#include "space_scene.h"

#include "../tests/space/space_bounded_cases.h"

#include "bench_application.h"
#include "space_presses.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

using pytha::space::SpaceFigure;

const int kStepPause = GE0Ctl::stepPause();

void readText(benchmark::State &state, bool segments)
{
    const std::string text = space_cases::manyPoints(int(state.range(0)), segments);
    for (auto _ : state) {
        std::vector<pytha::space::SpaceDiagnostic> diagnostics;
        const SpaceFigure figure = SpaceFigure::fromText(text, &diagnostics);
        benchmark::DoNotOptimize(figure.objects().data());
    }
}

void unreadableLines(benchmark::State &state)
{
    const std::string text = space_cases::manyPoints(10000);
    const std::vector<std::string> lines = space_cases::unreadableLines(100000);
    for (auto _ : state) {
        state.PauseTiming();
        SpaceFigure figure = SpaceFigure::fromText(text, nullptr);
        state.ResumeTiming();
        for (const std::string &line : lines)
            benchmark::DoNotOptimize(figure.execute(line));
    }
}

void scene(benchmark::State &state)
{
    const SpaceFigure figure = SpaceFigure::fromText(space_cases::manyPoints(int(state.range(0))), nullptr);
    const pytha::space::Projection projection = pytha::space::projectionFor(figure, QRectF(0, 0, 960, 1080));
    for (auto _ : state) {
        const pytha::space::Scene s = pytha::space::buildScene(figure, projection);
        benchmark::DoNotOptimize(s.points.data());
    }
}

// One paint at 960 x 1080 of the figure that `text` makes for the benchmark's argument.
template <typename Text>
void paint(benchmark::State &state, Text text)
{
    bench::ensureApplication();
    const SpaceFigure figure = SpaceFigure::fromText(text(int(state.range(0))), nullptr);
    QImage image(960, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        pytha::space::paintFigure(painter, figure, QRectF(0, 0, 960, 1080), bench::kFullHdScale);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void keyPressCubes(benchmark::State &state, bool stacked)
{
    bench::ensureApplication();
    GE0Ctl::setStepPause(0);
    GE0Ctl figure(QString::fromStdString(space_cases::manyCubes(int(state.range(0)), stacked)));
    bench::showAsOnFullHd(figure);
    bench::timePresses(state, figure, bench::keyLine(1), kStepPause);
}

// One press of key 1 as the pupil sees it: a turn of 100 steps with the component's own pause, on the
// figure at its caps (stacked cubes as many as it takes, then segments across them up to the cap on
// objects). The time is the window's real hold; budget 5 s.
void keyPressHeld(benchmark::State &state)
{
    bench::ensureApplication();
    GE0Ctl::setStepPause(kStepPause);
    GE0Ctl figure(QString::fromStdString(space_cases::manyCubes(int(state.range(0)), true, int(state.range(1)), 100)));
    bench::showAsOnFullHd(figure);
    int64_t painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GE0Ctl::setStepPause(0);
        figure.ExecuteCommand(bench::keyLine(0));
        GE0Ctl::setStepPause(kStepPause);
        const int before = figure.paintCount();
        state.ResumeTiming();
        figure.ExecuteCommand(bench::keyLine(1));
        painted += figure.paintCount() - before;
    }
    state.counters["painted"] = double(painted);
    state.counters["objects"] = double(figure.figure().objects().size());
    GE0Ctl::setStepPause(0);
}

// A polyhedron s on the points named, at (0,0,0), (1,0,0), ..., named by the run `vertices`.
std::string polyhedronOn(const std::vector<std::string> &points, const std::string &vertices)
{
    std::string text = "Figure GE0\r\n";
    for (std::size_t i = 0; i < points.size(); ++i)
        text += space_cases::point(points[i], double(i), 0, 0);
    return text + "s polyèdre convexe de sommets " + vertices + "\r\nFin de la figure";
}

void vertexRun(benchmark::State &state, const std::vector<std::string> &points, const std::string &vertices)
{
    const std::string text = polyhedronOn(points, vertices);
    for (auto _ : state) {
        std::vector<pytha::space::SpaceDiagnostic> diagnostics;
        SpaceFigure::fromText(text, &diagnostics);
        benchmark::DoNotOptimize(diagnostics.data());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_SpaceBounded/UnknownLetterAfterLongRun", vertexRun,
                                 std::vector<std::string>{"A", "AA"}, std::string(60, 'A') + "Z")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SpaceBounded/LongRunWithManySplits", vertexRun,
                                 std::vector<std::string>{"A", "AA", "AAA"}, std::string(4000, 'A'))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SpaceBounded/KeyPressHeld", keyPressHeld)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Args({1000, 0})->Args({20, 100000});
    benchmark::RegisterBenchmark("BM_SpaceBounded/ReadPoints", readText, false)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/ReadSegments", readText, true)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/UnreadableLines", unreadableLines)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_SpaceBounded/Scene", scene)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/PaintCubes", paint<std::string (*)(int)>,
                                 [](int n) { return space_cases::manyCubes(n); })
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(150)->Arg(300)->Arg(1000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/PaintStackedCubes", paint<std::string (*)(int)>,
                                 [](int n) { return space_cases::manyCubes(n, true); })
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(150)->Arg(300)->Arg(1000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/PaintSegments", paint<std::string (*)(int)>,
                                 [](int n) { return space_cases::manyCubes(20, true, n); })
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/PaintPointsAndSegments", paint<std::string (*)(int)>,
                                 [](int n) { return space_cases::manyPoints(n, true); })
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/KeyPressCubes", keyPressCubes, false)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(150)->Arg(300)->Arg(1000);
    benchmark::RegisterBenchmark("BM_SpaceBounded/KeyPressStackedCubes", keyPressCubes, true)
        ->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(150)->Arg(300)->Arg(1000);
    return true;
}();

} // namespace
