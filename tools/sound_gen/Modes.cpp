/*
 * Renders a struck object by sending one short noise burst through a two-pole resonator per mode
 * and adding up the results. The modes share the burst, so they start together and differ in
 * pitch, decay and level. A last pass scales the sum to a fixed peak, which leaves the mode gains
 * meaningful only against each other.
 */
#include "Modes.h"

#include <cmath>
#include <numbers>

namespace sound_gen {

audio::Audio strikeModes(const Part& part, std::uint64_t seed) {
    audio::Audio sound;
    const auto frames = static_cast<std::size_t>(std::max(1.0, part.length * kRate));
    const auto tick = static_cast<std::size_t>(std::max(1.0, part.strike * kRate));
    // The strike: noise under a falling half-sine, smoothed more the softer it is.
    std::vector<double> strike(tick);
    std::uint64_t state = seed | 1;
    double smooth = 0;
    const double keep = std::clamp(1 - part.hardness, 0.0, 0.95);
    for (std::size_t i = 0; i < tick; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits over 2^52 span 0 to 2, so the noise runs from -1 to just under 1.
        const double noise = static_cast<double>(state >> 11) / 4503599627370496.0 - 1;
        smooth = keep * smooth + (1 - keep) * noise;
        strike[i] = smooth * std::cos(std::numbers::pi / 2 * static_cast<double>(i) /
                                      static_cast<double>(tick));
    }
    std::vector<double> out(frames, 0.0);
    for (const Mode& mode : part.modes) {
        // At or above half the sample rate a mode would alias to a false pitch.
        if (mode.hertz <= 0 || mode.hertz >= kRate / 2.0) continue;
        // Multiplied up over `decay` seconds of samples, r reaches 10^-3, which is the 60 dB fall.
        const double r = std::pow(10.0, -3 / (std::max(mode.decay, 0.001) * kRate));
        const double w = 2 * std::numbers::pi * mode.hertz / kRate;
        const double a1 = 2 * r * std::cos(w), a2 = -r * r;
        const double gain = std::pow(10.0, mode.gain / 20) * (1 - r);
        double y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = i < tick ? strike[i] : 0.0;
            const double y = a1 * y1 + a2 * y2 + gain * x;
            y2 = y1;
            y1 = y;
            out[i] += y;
        }
    }
    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::fabs(v));
    sound.samples.reserve(frames);
    for (double v : out)
        sound.samples.push_back(static_cast<float>(peak > 0 ? 0.7 * v / peak : 0));
    return sound;
}

} // namespace sound_gen
