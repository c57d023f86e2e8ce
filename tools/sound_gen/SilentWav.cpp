/*
 * Builds a silent WAV in memory and writes it in one go, and recognises such a file later by its
 * content alone. The two functions share the 44-byte header layout, so a change to the header in
 * one must be matched in the other.
 */
#include "SilentWav.h"

#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace sound_gen {

namespace {

// Emits the low byte first, as RIFF needs, whatever the machine's byte order: 44100 (0xAC44) in
// width 4 becomes 44 AC 00 00.
void put(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

bool writeSilentWav(const std::string& path, double seconds) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    // At least one frame, even for zero seconds, because isSilentWav rejects a file with no data
    // after its header.
    const auto frames = static_cast<std::uint32_t>(std::max(1.0, std::round(seconds * kRate)));
    const std::uint32_t dataBytes = frames * kChannels * kBytesPerSample;

    std::string bytes = "RIFF";
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
    // Half a second is 22050 frames, 44100 data bytes, so 44136 here.
    put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);                                  // format chunk size
    put(bytes, 1, 2);                                   // PCM
    put(bytes, kChannels, 2);                           // channels
    put(bytes, kRate, 4);                               // frames per second
    put(bytes, kRate * kChannels * kBytesPerSample, 4); // bytes per second
    put(bytes, kChannels * kBytesPerSample, 2);         // bytes per frame
    put(bytes, 8 * kBytesPerSample, 2);                 // bits per sample
    bytes += "data";
    put(bytes, dataBytes, 4);
    bytes.append(dataBytes, '\0');

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool isSilentWav(const std::string& path) {
    constexpr std::size_t kHeader = 44;
    std::ifstream in(path, std::ios::binary);
    std::string block(kHeader, '\0');
    if (!in.read(block.data(), kHeader) || block.compare(0, 4, "RIFF") != 0) return false;
    // Read in blocks, so a sound is told apart at its first sample that is not zero.
    block.resize(64 * 1024);
    bool any = false;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read usually comes up short, and the block's remainder still holds older bytes,
        // so only this many are checked.
        auto got = static_cast<std::size_t>(in.gcount());
        if (std::any_of(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got),
                        [](char c) { return c != 0; }))
            return false;
        any = any || got > 0;
    }
    return any;
}

} // namespace sound_gen
