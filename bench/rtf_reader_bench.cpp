// SPDX-License-Identifier: GPL-3.0-or-later
// BM_RtfRead/<case>: the lesson-text reader on hostile shapes that a quadratic or recursive reader
// would choke on. Budget: 2 s for DeepNesting (a million nested groups) and 3 s for
// LongWordsManyRuns (a 2-million-letter control word, then 400,000 runs); the reader is linear, so
// both take a small fraction of it. What the reader keeps of these texts is checked by
// tests/rtf/rtf_reader_test.
#include "rtf_reader.h"

#include "../tests/rtf/rtf_hostile_texts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void readText(benchmark::State &state, const std::string &input)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::read(input));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

} // namespace

BENCHMARK_CAPTURE(readText, DeepNesting, rtf_hostile::deepNesting())
    ->Name("BM_RtfRead/DeepNesting")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readText, LongWordsManyRuns, rtf_hostile::longWordsManyRuns())
    ->Name("BM_RtfRead/LongWordsManyRuns")
    ->Unit(benchmark::kMillisecond);
