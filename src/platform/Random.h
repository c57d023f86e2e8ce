#pragma once

#include <cstdint>

namespace platform {

// The one source of randomness. Seeded once (--seed); the same seed gives the same
// sequence on every platform (xoshiro256** with splitmix64 seeding, no library
// distributions).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t nextBits();
    // Uniform in [0, 1).
    double next();
    // Uniform integer in [lo, hi], both included; lo when hi < lo.
    int between(int lo, int hi);
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

    // The game's shared generator.
    static Random& shared();

private:
    std::uint64_t s_[4];
};

} // namespace platform
