#include "Master.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

// Raised-cosine ramp from 0 (at 0) to 1 (at 1).
double ramp(double t) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

// Sample peaks allowed before the true-peak measure: vorbis adds a little on top.
constexpr double kEncodeMargin = 0.6;
constexpr double kLeadIn = 0.005; // seconds

} // namespace

void scale(Audio& sound, double db) {
    const float factor = static_cast<float>(fromDb(db));
    for (float& v : sound.samples)
        v *= factor;
}

void foldLoop(Audio& sound, std::size_t loopFrames) {
    const std::size_t frames = sound.frames();
    if (loopFrames == 0 || loopFrames >= frames) return;
    const int ch = sound.channels;
    for (std::size_t i = loopFrames; i < frames; ++i)
        for (int c = 0; c < ch; ++c)
            sound.samples[(i % loopFrames) * ch + c] += sound.samples[i * ch + c];
    sound.samples.resize(loopFrames * ch);
}

// Near the seam the loop hands over to a copy of itself shifted by half its length,
// whose own seam lies in the middle where it is silent: equal power for noise, the
// sound untouched away from the seam, and the last sample runs into the first.
void crossfadeSeam(Audio& sound, double seconds) {
    const std::size_t frames = sound.frames();
    const std::size_t width = std::min(static_cast<std::size_t>(seconds * sound.rate), frames / 4);
    if (width < 2) return;
    const int ch = sound.channels;
    const Audio source = sound;
    const std::size_t half = frames / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t edge = std::min(i, frames - i);
        if (edge >= width) continue;
        const double own = std::sin(std::numbers::pi / 2 *
                                    ramp(static_cast<double>(edge) / static_cast<double>(width)));
        const double other = std::sqrt(std::max(0.0, 1 - own * own));
        const std::size_t j = (i + half) % frames;
        for (int c = 0; c < ch; ++c)
            sound.samples[i * ch + c] = static_cast<float>(own * source.samples[i * ch + c] +
                                                           other * source.samples[j * ch + c]);
    }
}

void trimSilence(Audio& sound, double belowPeakDb) {
    float peak = 0;
    for (float v : sound.samples)
        peak = std::max(peak, std::fabs(v));
    if (peak <= 0) return;
    const float floor = static_cast<float>(peak * fromDb(belowPeakDb));
    std::size_t last = sound.samples.size();
    while (last > 0 && std::fabs(sound.samples[last - 1]) < floor)
        --last;
    std::size_t frames = (last + sound.channels - 1) / sound.channels;
    // A few milliseconds stay for the fade that ends the sound.
    frames = std::min(sound.frames(), frames + static_cast<std::size_t>(sound.rate * 0.005));
    sound.samples.resize(frames * sound.channels);
}

void fadeEdges(Audio& sound, double inSeconds, double outSeconds) {
    const std::size_t frames = sound.frames();
    if (frames == 0) return;
    const std::size_t in = std::min(frames / 4, static_cast<std::size_t>(inSeconds * sound.rate));
    const std::size_t out = std::min(frames / 3, static_cast<std::size_t>(outSeconds * sound.rate));
    const int ch = sound.channels;
    for (std::size_t i = 0; i < in; ++i)
        for (int c = 0; c < ch; ++c)
            sound.samples[i * ch + c] *=
                static_cast<float>(ramp(static_cast<double>(i) / static_cast<double>(in)));
    // The last frame reaches exactly zero.
    for (std::size_t k = 0; k < out; ++k) {
        const std::size_t i = frames - 1 - k;
        const double t = out > 1 ? static_cast<double>(k) / static_cast<double>(out - 1) : 0;
        for (int c = 0; c < ch; ++c)
            sound.samples[i * ch + c] *= static_cast<float>(ramp(t));
    }
}

// The gain each frame may have so no sample passes the ceiling, then smoothed: a fast
// backward pass (the attack, before a peak arrives) and a slow forward pass (the
// release). Loops are passed round twice so the gain meets itself at the seam.
void limit(Audio& sound, double ceilingDb, bool loop) {
    const std::size_t frames = sound.frames();
    if (frames == 0) return;
    const double ceiling = fromDb(ceilingDb);
    const int ch = sound.channels;
    std::vector<double> gain(frames, 1.0);
    bool any = false;
    for (std::size_t i = 0; i < frames; ++i) {
        double peak = 0;
        for (int c = 0; c < ch; ++c)
            peak = std::max(peak, static_cast<double>(std::fabs(sound.samples[i * ch + c])));
        if (peak > ceiling) {
            gain[i] = ceiling / peak;
            any = true;
        }
    }
    if (!any) return;
    // Short sounds recover fast, or one peak would hold the whole sound down.
    const double releaseSeconds = std::clamp(sound.seconds() / 20, 0.002, 0.08);
    const double release = std::exp(-1.0 / (releaseSeconds * sound.rate));
    const double attack = std::exp(-1.0 / (0.0015 * sound.rate));
    const std::size_t laps = loop ? 2 : 1;
    double level = 1;
    for (std::size_t n = 0; n < laps * frames; ++n) {
        const std::size_t i = n % frames;
        level = std::min(gain[i], 1 - (1 - level) * release);
        gain[i] = level;
    }
    level = 1;
    for (std::size_t n = 0; n < laps * frames; ++n) {
        const std::size_t i = frames - 1 - n % frames;
        level = std::min(gain[i], 1 - (1 - level) * attack);
        gain[i] = level;
    }
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < ch; ++c)
            sound.samples[i * ch + c] *= static_cast<float>(gain[i]);
}

void master(Audio& sound, const MasterPlan& plan) {
    if (plan.loop) {
        if (plan.loopFrames > 0)
            foldLoop(sound, plan.loopFrames);
        else
            crossfadeSeam(sound, std::min(0.5, sound.seconds() / 8));
    } else {
        trimSilence(sound, -60);
        fadeEdges(sound, 0.001, std::min(0.02, sound.seconds() / 6));
        // A few milliseconds of silence before the sound keep the coder's pre-echo of a
        // sharp start off the first sample.
        sound.samples.insert(sound.samples.begin(),
                             static_cast<std::size_t>(sound.rate * kLeadIn) * sound.channels, 0.0f);
    }
    const double measured = loudness(sound);
    if (measured <= -90) return;
    const Audio source = sound;
    double sampleCeiling = plan.ceiling - kEncodeMargin;
    double gain = plan.target - measured;
    for (int pass = 0; pass < 4; ++pass) {
        for (int round = 0; round < 12; ++round) {
            sound = source;
            scale(sound, gain);
            limit(sound, sampleCeiling, plan.loop);
            const double now = loudness(sound);
            if (std::fabs(now - plan.target) < 0.1) break;
            gain += plan.target - now;
        }
        const double peak = truePeak(sound);
        if (peak <= plan.ceiling - kEncodeMargin + 0.05) return;
        sampleCeiling -= peak - (plan.ceiling - kEncodeMargin);
    }
}

} // namespace audio
