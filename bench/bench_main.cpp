// SPDX-License-Identifier: GPL-3.0-or-later
// The single main of figure_bench; the benchmarks register themselves in the other bench/*.cpp files.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
