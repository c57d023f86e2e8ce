/*
 * Builds small PCM sound files in memory, so tests can choose channels, rate and sample width and
 * know the exact size.
 */
#include "SoundFixtures.h"

#include <cstdint>
#include <fstream>

namespace testing_support {

namespace {

// Writes the low byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string wavBytes(const WavFormat& format, int frames) {
    auto channels = static_cast<std::uint32_t>(format.channels);
    auto rate = static_cast<std::uint32_t>(format.rate);
    std::uint32_t sampleBytes = static_cast<std::uint32_t>(format.bits) / 8;
    // Two channels of 16 bits take 2 * 2 = 4 bytes a frame, so 100 frames hold 400 bytes.
    std::uint32_t blockAlign = channels * sampleBytes;
    std::uint32_t dataSize = blockAlign * static_cast<std::uint32_t>(frames);

    std::string out = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36.
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, static_cast<std::uint32_t>(format.bits), 2);
    out += "data";
    put(out, dataSize, 4);
    for (int f = 0; f < frames; ++f) {
        // A square wave that flips every 50 frames, starting high.
        bool high = (f / 50) % 2 == 0;
        for (std::uint32_t c = 0; c < channels; ++c) {
            if (sampleBytes == 1)
                put(out, high ? 140 : 116, 1); // 8-bit is unsigned
            else
                put(out, high ? 2000 : static_cast<std::uint32_t>(-2000), sampleBytes);
        }
    }
    return out;
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string toneOggPath() {
    return std::string(BIMLOW_TEST_DATA) + "/tone_750ms.ogg";
}

} // namespace testing_support
