// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small seeded random source, so that the picture comes out the same at
// every run and on every machine (the standard distributions are not portable).

#include <cstdint>

namespace sommaire {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    // Uniform in [0, 1).
    double next()
    {
        // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
        return double(v >> 11) * (1.0 / 9007199254740992.0);
    }

    double uniform(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state_;
};

} // namespace sommaire
