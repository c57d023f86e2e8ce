/*
 * Spreads a 64-bit seed over four state words and steps them with shifts, xors and rotations.
 * Every draw advances that state, so an added or dropped draw changes all later results.
 */
#include "Random.h"

namespace platform {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& s : s_) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
}

std::uint64_t Random::nextBits() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

int Random::between(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow int; between(1, 6) gives a span of 6.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return static_cast<int>(lo + static_cast<std::int64_t>(nextBits() % span));
}

Random& Random::shared() {
    static Random instance;
    return instance;
}

} // namespace platform
