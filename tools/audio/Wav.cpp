/*
 * Reads and writes WAV files byte by byte, so the byte order of the machine doesn't matter.
 * Reading loads the whole file, walks its chunks, remembers the format chunk and converts the
 * first data chunk to floats. `into` is changed only after the header checks have passed, so a
 * false from readWav() leaves it as it was. Writing puts out a fixed 44-byte header and then the
 * samples.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audio {

namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned first, as shifting it as an int could run into the sign
    // bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void put32(std::ofstream& out, std::uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<char*>(b), 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<char*>(b), 2);
}

} // namespace

bool readWav(const std::string& path, Audio& into) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        std::size_t size = le32(chunk + 4);
        // The loop condition keeps `body` within the file, so the subtraction below can't wrap
        // around.
        std::size_t body = pos + 8;
        // sox and espeak-ng may leave the size of a streamed data chunk unset.
        if (size > bytes.size() - body) size = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = le16(bytes.data() + body);
            channels = le16(bytes.data() + body + 2);
            rate = le32(bytes.data() + body + 4);
            bits = le16(bytes.data() + body + 14);
            // 0xFFFE marks the extensible layout, where the actual format code opens the
            // sub-format field at offset 24. Reading its two bytes needs a chunk of at least 26.
            if (format == 0xFFFE && size >= 26) format = le16(bytes.data() + body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Also catches a data chunk that comes before any format chunk, since the fields are
            // then still 0.
            if (channels <= 0 || bits <= 0 || rate == 0) return false;
            const int width = bits / 8;
            const bool isFloat = format == 3;
            if ((format != 1 && !isFloat) || (isFloat && bits != 32 && bits != 64) ||
                (!isFloat && (bits < 8 || bits > 32)))
                return false;
            std::size_t count = size / width;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo are 5 samples, of which 4
            // are kept.
            count -= count % channels;
            into.rate = static_cast<int>(rate);
            into.channels = channels;
            into.samples.resize(count);
            const unsigned char* p = bytes.data() + body;
            for (std::size_t i = 0; i < count; ++i, p += width) {
                float v = 0;
                if (isFloat && bits == 32) {
                    std::uint32_t raw = le32(p);
                    std::memcpy(&v, &raw, 4);
                } else if (isFloat) {
                    double d;
                    std::uint64_t raw = le32(p) | (static_cast<std::uint64_t>(le32(p + 4)) << 32);
                    std::memcpy(&d, &raw, 8);
                    v = static_cast<float>(d);
                } else if (bits == 8) {
                    // 8-bit WAV is unsigned with its middle at 128: 0 becomes -1.0 and 255 about
                    // 0.992.
                    v = (p[0] - 128) / 128.0f;
                } else {
                    // The bytes are moved to the top of the 32-bit word, so the sign bit lands in
                    // place and one divisor fits all widths. The 16-bit value 0x4000 becomes
                    // 0x40000000, which gives 0.5.
                    std::int32_t s = 0;
                    for (int b = 0; b < width; ++b)
                        s |= static_cast<std::int32_t>(p[b]) << (8 * b + 32 - bits);
                    v = static_cast<float>(s / 2147483648.0);
                }
                into.samples[i] = v;
            }
            return true;
        }
        // Chunks start at even offsets and the pad byte isn't part of the size: a chunk of 5 bytes
        // takes up 6.
        pos = body + size + (size & 1);
    }
    return false;
}

bool writeWav(const std::string& path, const Audio& sound, bool pcm16) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const int width = pcm16 ? 2 : 4;
    const std::uint32_t data = static_cast<std::uint32_t>(sound.samples.size() * width);
    out.write("RIFF", 4);
    // 36 is what follows this field before the samples: 4 for the WAVE tag, 24 for the format
    // chunk and 8 for the data chunk's header. Both sample widths are even, so no pad byte is
    // needed.
    put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, pcm16 ? 1 : 3);
    put16(out, static_cast<std::uint16_t>(sound.channels));
    put32(out, static_cast<std::uint32_t>(sound.rate));
    // Bytes per second, then bytes per frame: 176400 and 4 for 16-bit stereo at 44100 Hz.
    put32(out, static_cast<std::uint32_t>(sound.rate * sound.channels * width));
    put16(out, static_cast<std::uint16_t>(sound.channels * width));
    put16(out, static_cast<std::uint16_t>(width * 8));
    out.write("data", 4);
    put32(out, data);
    for (float v : sound.samples) {
        if (pcm16) {
            // Clamped before scaling, or louder samples would wrap to the opposite sign in the
            // 16-bit cast. -1.0 becomes -32767, so -32768 is never written. The float branch keeps
            // values beyond full scale.
            long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
        } else {
            std::uint32_t raw;
            std::memcpy(&raw, &v, 4);
            put32(out, raw);
        }
    }
    return static_cast<bool>(out);
}

bool readSound(const std::string& path, Audio& into) {
    std::ifstream in(path, std::ios::binary);
    // A missing file or one under four bytes leaves zeros here, fails the comparison and gets its
    // false from readWav().
    char magic[4] = {};
    in.read(magic, 4);
    if (std::memcmp(magic, "OggS", 4) == 0) return readOgg(path, into);
    return readWav(path, into);
}

} // namespace audio
