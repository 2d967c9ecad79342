#pragma once

#include <cstdint>

namespace artwork {

// A fixed linear congruential generator: the same seed gives the same numbers on every
// platform and library, which std::uniform_*_distribution does not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    // A number in [0, 1).
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state;
};

} // namespace artwork
