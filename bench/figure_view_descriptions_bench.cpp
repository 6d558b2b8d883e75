// SPDX-License-Identifier: GPL-3.0-or-later
// The description pass of the plane component after a keyboard step: every exposed object's
// description worked out again and compared with the one last told (FigureAccessibility::
// tellChanges), the changed ones told.
//   BM_StepDescriptions/<figure>  that pass alone, right after one Shift+arrow step of the first
//                                 point Tab reaches (the step itself not timed);
//   BM_KeyStep/<figure>           the whole step for comparison: the key press (move, evaluation,
//                                 move event), that pass and the release.
// Figures: pyth2 as the course loads it, and "A, B, [AB] and n midpoints of [AB]" (every midpoint
// moves with A, so each one's description changes at each step).
#include "bench_application.h"
#include "figure_accessibility.h"
#include "gp0ctl.h"

#include "../tests/figure/bounded_cases.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QKeyEvent>

#include <memory>

namespace {

QByteArray figureText(const std::string &name)
{
    if (name.rfind("midpoints", 0) == 0)
        return QByteArray::fromStdString(bounded_cases::earlySegment(std::stoi(name.substr(9))));
    QFile f(QStringLiteral(PYTHA_SOURCE_DIR "/resources/figures/%1.fig").arg(QString::fromStdString(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Stepped {
    explicit Stepped(const std::string &name)
    {
        bench::ensureApplication();
        figure = std::make_unique<GP0Ctl>(figureText(name));
        figure->resize(864, 864);
        figure->show();
        figure->activateWindow();
        for (int i = 0; i < 100 && !figure->isActiveWindow(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        figure->setFocus(Qt::TabFocusReason);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier); // on to the first point
        QCoreApplication::sendEvent(figure.get(), &tab);
        for (int i = 0; i < 10; ++i) // the focus is told through a queued call
            QCoreApplication::processEvents();
    }
    // One Shift+arrow step, right and left in turn so that the point stays where it was.
    void press()
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::ShiftModifier);
        QCoreApplication::sendEvent(figure.get(), &down);
    }
    void release()
    {
        QKeyEvent up(QEvent::KeyRelease, key, Qt::ShiftModifier);
        QCoreApplication::sendEvent(figure.get(), &up);
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    std::unique_ptr<GP0Ctl> figure;
    int key = Qt::Key_Right;
};

void stepDescriptions(benchmark::State &state, const std::string &name)
{
    Stepped stepped(name);
    if (stepped.figure->accessibility().focusName().empty()) {
        state.SkipWithError("no point has the focus");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        stepped.press(); // a step within a second of the last one: its pass is left for later
        state.ResumeTiming();
        stepped.figure->accessibility().tellChanges(true);
        state.PauseTiming();
        stepped.release();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(stepped.figure->accessibility().exposedSerials().size());
}

void keyStep(benchmark::State &state, const std::string &name)
{
    Stepped stepped(name);
    for (auto _ : state) {
        stepped.press();
        stepped.figure->accessibility().tellChanges(true);
        stepped.release();
    }
}

} // namespace

BENCHMARK_CAPTURE(stepDescriptions, pyth2, "pyth2")->Name("BM_StepDescriptions/pyth2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepDescriptions, midpoints100, "midpoints100")
    ->Name("BM_StepDescriptions/midpoints100")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepDescriptions, midpoints1000, "midpoints1000")
    ->Name("BM_StepDescriptions/midpoints1000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keyStep, pyth2, "pyth2")->Name("BM_KeyStep/pyth2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keyStep, midpoints100, "midpoints100")->Name("BM_KeyStep/midpoints100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keyStep, midpoints1000, "midpoints1000")->Name("BM_KeyStep/midpoints1000")->Unit(benchmark::kMicrosecond);
