// SPDX-License-Identifier: GPL-3.0-or-later
// BM_RtfRead/<case>: the lesson-text reader on hostile shapes that a quadratic or recursive reader
// would choke on. Budget: 2 s for DeepNesting (a million nested groups) and 3 s for
// LongWordsManyRuns (a 2-million-letter control word, then 400,000 runs); the reader is linear, so
// both take a small fraction of it. What the reader keeps of these texts is checked by
// tests/rtf/rtf_reader_test.
#include "rtf_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string deepNesting()
{
    const std::size_t depth = 1'000'000;
    std::string input = "{\\rtf1 ";
    input.append(depth, '{');
    input += "\\b dedans";
    input.append(depth, '}');
    input += " dehors}";
    return input;
}

std::string longWordsManyRuns()
{
    std::string input = "{\\rtf1 \\";
    input.append(2'000'000, 'a');
    input += " x";
    for (int i = 0; i < 200'000; ++i)
        input += "\\b y\\b0 z";
    input += "}";
    return input;
}

void readText(benchmark::State &state, const std::string &input)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::read(input));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

} // namespace

BENCHMARK_CAPTURE(readText, DeepNesting, deepNesting())->Name("BM_RtfRead/DeepNesting")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readText, LongWordsManyRuns, longWordsManyRuns())
    ->Name("BM_RtfRead/LongWordsManyRuns")
    ->Unit(benchmark::kMillisecond);
