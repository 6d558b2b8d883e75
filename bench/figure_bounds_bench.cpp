// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's bounded work, timed: texts of nested construction blocks whose uses would create
// hundreds of thousands of objects (refused at the cap, the rest placed), 100,000 run-time lines that cannot be taken
// on a figure of 10,000 objects, and 10,000 redefinitions that each move an object after its new
// parents. The budgets: 1 s each, 2 s for the 100,000 lines. The results are checked by
// tests/figure/tst_figure_bounds.
//
// The cases counted by lines (the argument n): n different uses of ex34's block (ten objects each:
// the uses past the cap on the objects of uses are refused), the same unchanged lines sent n times
// for objects defined before n others ("Segment [AB]", "A point libre"), and one use that built
// about 65,000 objects sent again. Budget: 1 s at n = 100,000.
//
// FarMoves: 10,000 objects each moved past 10,000 points and the objects not yet moved (budget 1 s);
// FarMovesPast100000: 1,000 objects each moved past 100,000 (the same budget); FarMovesAtTheCap:
// 10,000 objects each moved past 90,000 (100,000 objects in all, the cap; budget 1 s). Each move is
// linear in the objects it passes (their handles and indices), so the time grows with moves x objects.
#include "figure/figure.h"

#include "../tests/figure/bounded_cases.h"

#include <benchmark/benchmark.h>

namespace {

using pytha::figure::Figure;

// Six levels, each block using the one below 10 times: x5 would place 311,111 objects.
void nestedBlocks(benchmark::State &state)
{
    const std::string text = bounded_cases::nestedBlocks(6, 10, {4, 5, 3, 4, 4, 3, 3});
    for (auto _ : state) {
        Figure figure(text);
        benchmark::DoNotOptimize(figure.objects().size());
    }
}

// The same blocks, each use inside them given a number: x4 places 31,111 objects, x5 311,111.
void nestedBlocksByNumber(benchmark::State &state)
{
    const std::string text = bounded_cases::nestedBlocks(6, 10, {4, 5}, true);
    for (auto _ : state) {
        Figure figure(text);
        benchmark::DoNotOptimize(figure.objects().size());
    }
}

// The figure of `text` loaded (not timed), then `lines` sent to it, each through executeCommand or
// (`define`) defineObject.
void sendLines(benchmark::State &state, const std::string &text, const std::vector<std::string> &lines,
               bool define = false)
{
    for (auto _ : state) {
        state.PauseTiming();
        Figure figure(text);
        state.ResumeTiming();
        for (const std::string &line : lines)
            if (define)
                figure.defineObject(line);
            else
                figure.executeCommand(line);
        benchmark::DoNotOptimize(figure.objects().size());
    }
}

void unreadableLines(benchmark::State &state)
{
    sendLines(state, bounded_cases::manyPoints(10000), bounded_cases::unreadableLines(100000));
}

void movingRedefinitions(benchmark::State &state)
{
    sendLines(state, bounded_cases::manyPoints(10001), bounded_cases::movingRedefinitions(10000), true);
}

// `moved` objects defined first, each defined again on the last two of `others` points after them:
// each moves past all the points and the objects not yet moved.
void farMoves(benchmark::State &state, int moved, int others)
{
    std::string text = "Figure GP0\r\n";
    for (int i = 0; i < moved; ++i)
        text += "Q" + std::to_string(i) + " point libre\r\n";
    text += bounded_cases::manyPoints(others).substr(10);
    const std::string last = "[P" + std::to_string(others - 2) + "P" + std::to_string(others - 1) + "]";
    std::vector<std::string> lines;
    for (int i = 0; i < moved; ++i)
        lines.push_back("Q" + std::to_string(i) + " milieu du segment " + last);
    sendLines(state, text, lines, true);
}

void distinctUses(benchmark::State &state)
{
    sendLines(state, bounded_cases::triangleBlock(), bounded_cases::triangleUses(int(state.range(0))));
}

void sameLineAgain(benchmark::State &state)
{
    std::vector<std::string> lines;
    for (int i = 0; i < int(state.range(0)); ++i)
        lines.push_back(i % 2 ? "Segment [AB]" : "A point libre");
    sendLines(state, bounded_cases::earlySegment(int(state.range(0))), lines);
}

// x5 with eight uses per level: 65,537 objects (t0/u1/u1/u1/u1/u1/P among them); the same use line
// sent again, five times.
void useAgain(benchmark::State &state)
{
    sendLines(state, bounded_cases::nestedBlocks(6, 8, {5}), std::vector<std::string>(5, "t0 x5 de 3"));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Bounded/DistinctUses", distinctUses)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Arg(1000)
        ->Arg(10000)
        ->Arg(100000);
    benchmark::RegisterBenchmark("BM_Bounded/SameLineAgain", sameLineAgain)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Arg(1000)
        ->Arg(10000)
        ->Arg(100000);
    benchmark::RegisterBenchmark("BM_Bounded/UseAgainFiveTimes", useAgain)->Unit(benchmark::kMillisecond)->Iterations(1);
    // 10,000 objects each moved past 10,000 others; 1,000 past 100,000; 10,000 past 90,000.
    benchmark::RegisterBenchmark("BM_Bounded/FarMoves", farMoves, 10000, 10000)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Bounded/FarMovesPast100000", farMoves, 1000, 100000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Bounded/FarMovesAtTheCap", farMoves, 10000, 90000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Bounded/NestedBlocks", nestedBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_Bounded/NestedBlocksByNumber", nestedBlocksByNumber)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Bounded/UnreadableLines", unreadableLines)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Bounded/MovingRedefinitions", movingRedefinitions)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}();

} // namespace
