// SPDX-License-Identifier: GPL-3.0-or-later
// Run with cpu_features_off preloaded and QT_NO_CPU_FEATURE="avx2 avx sse4.2 sse4.1 ssse3": Qt's
// table of the processor's features holds none of the five, and still the others it found (SSE2,
// which every x86-64 processor has, at least).
#include <QtCore/qatomic.h>

#include <cstdio>

extern "C" {
Q_CORE_EXPORT extern QBasicAtomicInteger<quint64> qt_cpu_features[1];
}

int main()
{
    // Bits of Qt 6.4's table: sse2 0, ssse3 2, sse4.1 4, sse4.2 5, avx 9, avx2 13; 63 marks it filled.
    const quint64 features = qt_cpu_features[0].loadRelaxed();
    const quint64 off = (1u << 2) | (1u << 4) | (1u << 5) | (1u << 9) | (1u << 13);
    std::printf("Qt's processor features: %llx\n", static_cast<unsigned long long>(features));
    if (!(features >> 63) || !(features & 1)) {
        std::fprintf(stderr, "Qt's table is not filled in, or lacks SSE2\n");
        return 1;
    }
    if (features & off) {
        std::fprintf(stderr, "features still on: %llx\n", static_cast<unsigned long long>(features & off));
        return 1;
    }
    return 0;
}
