// SPDX-License-Identifier: GPL-3.0-or-later
// What the space component's benchmarks share: the component shown as on a 1920 x 1080 screen, and
// the timing of presses of a key through the key-command line.
#pragma once

#include "ge0ctl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace bench {

// The drawing scale the course sets on a 1920 x 1080 screen (screenScaleFor, src/shell/screen_scale.h).
inline constexpr double kFullHdScale = 1.8;

// The line that runs the view commands of `key` once, as a press of that digit key.
inline QString keyLine(int key, int times = 1)
{
    return QStringLiteral("Exécuter %1 fois la ou les commandes associées à la touche %2").arg(times).arg(key);
}

// Shows the component offscreen at 960 x 1080, its size on a 1920 x 1080 screen.
inline void showAsOnFullHd(GE0Ctl &figure)
{
    figure.resize(960, 1080);
    figure.setDrawingScale(kFullHdScale);
    figure.show();
    QCoreApplication::processEvents();
}

// Times `press` once per iteration, after key 0 has brought the stored view back (not timed), with
// the step pause the test set (0: painting only). Counters: "steps", the views painted per press,
// and "held_ms", at most how long a press holds the window with the component's own `stepPause`:
// every view's pause and every paint, one after the other (the widget holds a view while the next
// is due, so a paint shorter than the pause takes no extra time).
inline void timePresses(benchmark::State &state, GE0Ctl &figure, const QString &press, int stepPause)
{
    const QString back = keyLine(0);
    int64_t painted = 0, presses = 0, nanoseconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        state.PauseTiming();
        figure.ExecuteCommand(back);
        const int before = figure.paintCount();
        state.ResumeTiming();
        clock.start();
        figure.ExecuteCommand(press);
        nanoseconds += clock.nsecsElapsed();
        painted += figure.paintCount() - before;
        ++presses;
    }
    const double n = double(std::max<int64_t>(presses, 1));
    state.counters["steps"] = double(painted) / n;
    state.counters["held_ms"] = (double(painted) * stepPause + double(nanoseconds) / 1e6) / n;
}

} // namespace bench
