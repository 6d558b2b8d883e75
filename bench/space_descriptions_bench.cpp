// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader costs the space figure after a turn. A turn tells every drawn point's
// description (space_accessibility::viewChanged); the reader then asks each point told for its name,
// description and place, and walks the canvas' children to find them.
//   BM_SpaceTurnRead/n  after one arrow turn (not timed) of n points and an opaque cube, the
//                       reader's pass: the children counted, then for each point its interface, name,
//                       description and place. The counter "scenes" is how many times the view's
//                       scene was worked out for that pass.
//   BM_SpaceTurn/n      the arrow turn itself (three painted steps at 960 x 1080), for comparison.
#include "bench_application.h"
#include "ge0ctl.h"

#include "../tests/space/space_bounded_cases.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QKeyEvent>

namespace {

QString pointsAndCube(int points)
{
    std::string text = space_cases::manyPoints(points);
    const std::string end = "Fin de la figure\r\n";
    text.insert(text.rfind(end), space_cases::box(0, 2, 2, 0.5, 3, 2, 1.5));
    return QString::fromStdString(text);
}

void turn(GE0Ctl &figure, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&figure, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&figure, &release);
}

struct Shown {
    explicit Shown(int points) : figure(pointsAndCube(points))
    {
        bench::ensureApplication();
        GE0Ctl::setStepPause(0);
        figure.resize(960, 1080);
        figure.setDrawingScale(1.8);
        figure.show();
        QCoreApplication::processEvents();
    }
    GE0Ctl figure;
};

void BM_SpaceTurnRead(benchmark::State &state)
{
    bench::ensureApplication();
    Shown shown(int(state.range(0)));
    GE0Ctl &figure = shown.figure;
    if (!figure.diagnostics().empty()) {
        state.SkipWithError("the figure text was not taken");
        return;
    }
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(&figure);
    int key = Qt::Key_Right;
    int64_t scenes = 0, passes = 0, told = 0;
    for (auto _ : state) {
        state.PauseTiming();
        turn(figure, key);
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        const int before = figure.sceneBuilds();
        state.ResumeTiming();
        const int children = canvas->childCount();
        for (int i = 0; i < children; ++i) {
            QAccessibleInterface *child = canvas->child(i);
            if (!child || child->role() != QAccessible::Graphic || !child->isValid())
                continue;
            benchmark::DoNotOptimize(child->text(QAccessible::Name));
            benchmark::DoNotOptimize(child->text(QAccessible::Description));
            benchmark::DoNotOptimize(child->rect());
            ++told;
        }
        scenes += figure.sceneBuilds() - before;
        ++passes;
    }
    state.counters["scenes"] = double(scenes) / double(std::max<int64_t>(passes, 1));
    state.counters["points"] = double(told) / double(std::max<int64_t>(passes, 1));
}
BENCHMARK(BM_SpaceTurnRead)->Name("BM_SpaceTurnRead")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SpaceTurn(benchmark::State &state)
{
    bench::ensureApplication();
    Shown shown(int(state.range(0)));
    int key = Qt::Key_Right;
    for (auto _ : state) {
        turn(shown.figure, key);
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
}
BENCHMARK(BM_SpaceTurn)->Name("BM_SpaceTurn")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
