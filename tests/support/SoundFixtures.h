#pragma once

#include <string>

namespace testing_support {

struct WavFormat {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
};

// A PCM WAV file of `frames` frames of a quiet square wave.
std::string wavBytes(const WavFormat& format, int frames);

// Writes bytes to a file; false when it cannot.
bool writeBytes(const std::string& path, const std::string& bytes);

// The Ogg Vorbis fixture: 16538 frames at 22050 Hz, mono (0.75 s).
std::string toneOggPath();
constexpr double kToneOggSeconds = 16538.0 / 22050.0;

} // namespace testing_support
