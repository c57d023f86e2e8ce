/*
 * Measures the level of a sound in two ways. For loudness, each channel runs through two filters
 * in series, the squares are summed into one power value per frame, and means of that power are
 * turned into LUFS. The filters run over the whole sound before a stretch or block is picked, so a
 * measured part carries the filter state of what came before it. The peak measures skip the
 * filters and read the raw samples, truePeak() also estimating the wave between them.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

// A second-order filter with its coefficients already divided by a0. z1 and z2 carry over from
// sample to sample, so one instance serves one channel, fed in time order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting filter at any sample rate.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the digital form, so the corner stays at
    // f0 at each rate. The result has gain 1 at 0 Hz and `vh`, about 1.58 or 4 dB, at half the
    // sample rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highpass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    // 1, -2, 1 sums to zero, which removes a constant offset. The BS.1770 table has these same
    // values, so dividing them by a0 would shift the readings slightly.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// The K-weighted square of every frame, summed over the channels.
std::vector<double> weightedPower(const Audio& sound) {
    const std::size_t frames = sound.frames();
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < sound.channels; ++c) {
        Biquad a = shelf(sound.rate), b = highpass(sound.rate);
        for (std::size_t i = 0; i < frames; ++i) {
            double y = b.run(a.run(sound.at(i, c)));
            // Channels add up without weights: the same signal on two channels reads 3 dB higher
            // than on one.
            power[i] += y * y;
        }
    }
    return power;
}

// Takes power, hence 10 * log10 where toDb() has 20: a mean square of 0.1 gives -10.691.
double lufs(double meanSquare) {
    return meanSquare > 1e-12 ? -0.691 + 10 * std::log10(meanSquare) : -100;
}

} // namespace

double toDb(double amplitude) {
    return amplitude > 1e-10 ? 20 * std::log10(amplitude) : -200;
}

double fromDb(double db) {
    return std::pow(10.0, db / 20);
}

double loudness(const Audio& sound) {
    const std::vector<double> power = weightedPower(sound);
    if (power.empty()) return -100;
    if (sound.seconds() < kGatedSeconds) {
        // Only the sound itself counts: from the first to the last sample within 40 dB
        // of its peak, not the silence around it.
        float peak = 0;
        for (float v : sound.samples)
            peak = std::max(peak, std::fabs(v));
        // In digital silence the threshold is 0 and every frame qualifies; the -100 then comes
        // from lufs().
        std::size_t first = sound.frames(), last = 0;
        for (std::size_t i = 0; i < sound.frames(); ++i)
            for (int c = 0; c < sound.channels; ++c)
                if (std::fabs(sound.at(i, c)) >= peak * 0.01f) {
                    first = std::min(first, i);
                    last = i;
                }
        if (first > last) return -100;
        double sum = 0;
        for (std::size_t i = first; i <= last; ++i)
            sum += power[i];
        return lufs(sum / static_cast<double>(last - first + 1));
    }
    // At 44100 Hz a block is 17640 frames and the step 4410, so neighbours overlap by three
    // quarters and one second gives 7 blocks. A tail too short for a block is left out.
    const std::size_t block = static_cast<std::size_t>(sound.rate * 0.4);
    const std::size_t step = block / 4;
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i)
            sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Averages power, not decibels, over the blocks above the gate; 0 means that no block passed.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double z : blocks)
            if (lufs(z) > gate) {
                sum += z;
                ++count;
            }
        return count > 0 ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -100;
    // With half the blocks at -20 LUFS and half at -40, the first mean is about -23, the gate
    // falls at -33, the quiet half drops out and the result is -20.
    return lufs(gatedMean(lufs(absolute) - 10));
}

double samplePeak(const Audio& sound) {
    float peak = 0;
    for (float v : sound.samples)
        peak = std::max(peak, std::fabs(v));
    return toDb(peak);
}

double truePeak(const Audio& sound) {
    // Four phases of a windowed sinc, 16 taps each side.
    constexpr int kPhases = 4, kTaps = 16;
    double taps[kPhases][2 * kTaps];
    // Phase 0 is the samples themselves, where x would reach 0 and the sinc divide by zero. Its
    // row stays unset and must not be read.
    for (int p = 1; p < kPhases; ++p)
        for (int t = 0; t < 2 * kTaps; ++t) {
            double x = (t - kTaps + 1) - static_cast<double>(p) / kPhases;
            double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps + 1));
            taps[p][t] = sinc * window;
        }
    double peak = 0;
    const long frames = static_cast<long>(sound.frames());
    for (int c = 0; c < sound.channels; ++c)
        for (long i = 0; i < frames; ++i) {
            const double here = std::fabs(sound.at(i, c));
            peak = std::max(peak, here);
            // Between two samples the wave rises at most a few dB above them: quiet
            // stretches cannot hold the peak.
            const double next = i + 1 < frames ? std::fabs(sound.at(i + 1, c)) : 0.0;
            if (std::max(here, next) < peak * 0.5) continue;
            for (int p = 1; p < kPhases; ++p) {
                double sum = 0;
                for (int t = 0; t < 2 * kTaps; ++t) {
                    // Tap 15 falls on frame i and tap 16 on the next, so phase p estimates the
                    // wave at i + p/4. The index is signed because it runs below 0 near the start;
                    // frames outside the sound count as silence.
                    long j = i + t - kTaps + 1;
                    if (j >= 0 && j < frames) sum += taps[p][t] * sound.at(j, c);
                }
                peak = std::max(peak, std::fabs(sum));
            }
        }
    return toDb(peak);
}

} // namespace audio
