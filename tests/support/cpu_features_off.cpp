// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded by the test command (LD_PRELOAD) into the tests that draw: takes the processor features
// named in QT_NO_CPU_FEATURE ("avx2 avx sse4.2 sse4.1 ssse3") out of Qt's table of the processor's
// features before anything is painted, so that Qt's painting takes its plain code paths, those of
// an older processor. Qt 6.4 reads that variable itself but compares its names with the entries of
// its own list, which begin with a blank, so by itself the variable turns nothing off; and it cuts
// the variable's value into names in place, blanks overwritten, before this runs: the names are
// read back from the process's first environment, where the names after the first one follow it
// as pieces without "=". An unknown name stops the process: a misspelt feature must not pass
// unnoticed.
#include <QtCore/qatomic.h>
#include <QtCore/qglobal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if !defined(Q_PROCESSOR_X86_64) || QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "the bits of Qt's processor features below are those of Qt 6.4 on x86-64"
#endif

// Qt Core's table of the processor's features and the function that fills it in (C names).
extern "C" {
Q_CORE_EXPORT extern QBasicAtomicInteger<quint64> qt_cpu_features[1];
Q_CORE_EXPORT quint64 qDetectCpuFeatures() noexcept;
}

namespace {

// Qt 6.4's features in the order of their bits.
const char *const kFeatures[] = {
    "sse2", "sse3", "ssse3", "fma", "sse4.1", "sse4.2", "movbe", "popcnt", "aes", "avx", "f16c",
    "rdrnd", "bmi", "avx2", "bmi2", "avx512f", "avx512dq", "rdseed", "avx512ifma", "avx512cd",
    "sha", "avx512bw", "avx512vl", "avx512vbmi", "avx512vbmi2", "shstk", "gfni", "vaes",
    "avx512vnni", "avx512bitalg", "avx512vpopcntdq", "hybrid", "ibt", "avx512fp16"};
constexpr quint64 kDetected = Q_UINT64_C(1) << 63; // Qt's mark of a table filled in

// The names in QT_NO_CPU_FEATURE, as the process was started with it.
std::vector<std::string> namesTurnedOff()
{
    std::ifstream file("/proc/self/environ", std::ios::binary);
    const std::string block((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string key = "QT_NO_CPU_FEATURE=";
    std::vector<std::string> names;
    bool inValue = false;
    for (std::size_t at = 0; at < block.size();) {
        const std::size_t end = std::min(block.find('\0', at), block.size());
        std::string piece = block.substr(at, end - at);
        at = end + 1;
        if (piece.compare(0, key.size(), key) == 0) {
            inValue = true;
            piece.erase(0, key.size());
        } else if (!inValue || piece.find('=') != std::string::npos) {
            inValue = false;
            continue;
        }
        for (std::size_t from = 0; from < piece.size();) {
            const std::size_t blank = std::min(piece.find(' ', from), piece.size());
            if (blank > from)
                names.push_back(piece.substr(from, blank - from));
            from = blank + 1;
        }
    }
    return names;
}

__attribute__((constructor)) void turnFeaturesOff()
{
    quint64 off = 0;
    for (const std::string &name : namesTurnedOff()) {
        int bit = -1;
        for (int i = 0; i < int(std::size(kFeatures)); ++i)
            if (name == kFeatures[i])
                bit = i;
        if (bit < 0) {
            std::fprintf(stderr, "QT_NO_CPU_FEATURE: unknown processor feature \"%s\"\n", name.c_str());
            std::abort();
        }
        off |= Q_UINT64_C(1) << bit;
    }
    if (off == 0)
        return;
    const quint64 features = qDetectCpuFeatures();
    qt_cpu_features[0].storeRelaxed((features & ~off) | kDetected);
}

} // namespace
