// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the space figure component with the cuboid of exercise ex33:
//   BM_Render/ex33     paints the whole figure (scene, faces, hidden parts, names) into a
//                      960 x 1080 image, the size of the component on a 1920 x 1080 screen;
//   BM_TurnStep/ex33   one painted step of a "vue de face" turn of the component, shown
//                      offscreen at 960 x 1080 with no pause between steps;
//   BM_KeyPress/<case> one whole press of key 1 through the key-command line, its views painted
//                      with no pause: the counter "steps" is how many views it paints and
//                      "held_ms" how long at most it holds the window with the component's step
//                      pause (steps x pause + the painting measured here). Cases: the exercise's own
//                      turn, the same ten times, and five turns of 100 steps ten times (5000 views
//                      asked for).
// All at the drawing scale of a 1920 x 1080 screen (1.8, as the course sets it there).
// The benchmarks make their own QApplication (offscreen) unless the program's main has made one.
#include "bench_application.h"
#include "ge0ctl.h"
#include "space_painter.h"
#include "space_presses.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

const int kStepPause = GE0Ctl::stepPause(); // the component's own pause, before a benchmark sets 0

using bench::ensureApplication;

QString ex33Text()
{
    QFile f(QStringLiteral(":/figures/ex33.fig"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

void BM_Render(benchmark::State &state)
{
    ensureApplication();
    const QString text = ex33Text();
    if (text.isEmpty()) {
        state.SkipWithError("the figure :/figures/ex33.fig is not embedded");
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const pytha::space::SpaceFigure figure = pytha::space::SpaceFigure::fromText(
        std::string_view(utf8.constData(), size_t(utf8.size())), nullptr);
    QImage image(960, 1080, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(0, 0, 960, 1080);
    for (auto _ : state) {
        QPainter painter(&image);
        pytha::space::paintFigure(painter, figure, area, bench::kFullHdScale);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Render)->Name("BM_Render/ex33")->Unit(benchmark::kMillisecond);

void BM_TurnStep(benchmark::State &state)
{
    ensureApplication();
    GE0Ctl::setStepPause(0);
    GE0Ctl figure(ex33Text());
    bench::showAsOnFullHd(figure);
    int key = 1;
    int64_t steps = 0;
    for (auto _ : state) {
        const int before = figure.paintCount();
        figure.ExecuteCommand(bench::keyLine(key)); // ten painted steps
        steps += figure.paintCount() - before;
        key = key == 1 ? 2 : 1;
    }
    // Time of one step (seconds): the iterations' time divided among the steps painted.
    state.counters["per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnStep)->Name("BM_TurnStep/ex33")->Unit(benchmark::kMillisecond);

void keyPress(benchmark::State &state, int commands, int steps, int times)
{
    ensureApplication();
    GE0Ctl::setStepPause(0);
    QString text = ex33Text();
    if (commands > 0) {
        QString turns;
        for (int i = 0; i < commands; ++i)
            turns += QStringLiteral("T%1 (touche 1) vue de face du plan p%2 en %3 étape(s)\r\n").arg(i).arg(1 + i % 2).arg(steps);
        text.replace(QStringLiteral("Cm0 (touche 1) vue de face du plan p1 en 10 étape(s)\r\n"), turns);
    }
    GE0Ctl figure(text);
    if (!figure.diagnostics().empty()) {
        state.SkipWithError("the figure text was not taken");
        return;
    }
    bench::showAsOnFullHd(figure);
    bench::timePresses(state, figure, bench::keyLine(1, times), kStepPause);
}
BENCHMARK_CAPTURE(keyPress, ex33, 0, 10, 1)->Name("BM_KeyPress/ex33")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyPress, ex33_ten_times, 0, 10, 10)->Name("BM_KeyPress/ex33_ten_times")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyPress, five_turns_of_100_steps_ten_times, 5, 100, 10)
    ->Name("BM_KeyPress/five_turns_of_100_steps_ten_times")
    ->Unit(benchmark::kMillisecond);

} // namespace
