#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace audio {

// A sound in memory: interleaved float samples, full scale at 1.0.
struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
    float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// Reads a RIFF WAVE file: 8/16/24/32-bit PCM or 32/64-bit float. False when it is not one.
bool readWav(const std::string& path, Audio& into);
// Writes 32-bit float WAV (for work files) or 16-bit PCM, rounded without dither.
bool writeWav(const std::string& path, const Audio& sound, bool pcm16 = false);

// Ogg Vorbis through libvorbis. The stream's serial number is given, so the same sound
// always gives the same bytes. A loop is coded so that its end runs into its start.
bool writeOgg(const std::string& path, const Audio& sound, float quality, int serial,
              bool loop = false);
bool readOgg(const std::string& path, Audio& into);

// Either format, by its contents.
bool readSound(const std::string& path, Audio& into);

} // namespace audio
