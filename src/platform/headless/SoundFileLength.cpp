#include "SoundFileLength.h"

#include <cstdint>

namespace platform {

namespace {

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

// RIFF chunks: a four-letter id, a 32-bit size, the body, a pad byte to an even size.
std::optional<double> wavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint64_t byteRate = 0;
    std::optional<std::uint64_t> dataSize;
    std::size_t at = 12;
    while (at + 8 <= bytes.size() && (!dataSize || byteRate == 0)) {
        std::string_view id = bytes.substr(at, 4);
        std::uint64_t size = littleEndian(bytes, at + 4, 4);
        std::size_t body = at + 8;
        std::uint64_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) return std::nullopt;
            byteRate = littleEndian(bytes, body + 8, 4);
        } else if (id == "data") {
            // A writer that could not seek back leaves the size open; the file's end tells.
            dataSize = size < available ? size : available;
        }
        if (size >= available) break;
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!dataSize || byteRate == 0) return std::nullopt;
    return static_cast<double>(*dataSize) / static_cast<double>(byteRate);
}

// Ogg pages: "OggS", version, flags, 64-bit granule position, serial number, sequence
// number, checksum, a segment count and the segment sizes, then the segments.
struct OggPage {
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    std::string_view body;
    std::size_t next = 0;
};

std::optional<OggPage> oggPage(std::string_view bytes, std::size_t at) {
    constexpr std::size_t kHeader = 27;
    if (at + kHeader > bytes.size() || bytes.substr(at, 4) != "OggS") return std::nullopt;
    std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    if (at + kHeader + segments > bytes.size()) return std::nullopt;
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i)
        bodySize += static_cast<unsigned char>(bytes[at + kHeader + i]);
    std::size_t body = at + kHeader + segments;
    if (body + bodySize > bytes.size()) return std::nullopt;
    OggPage page;
    page.granule = littleEndian(bytes, at + 6, 8);
    page.serial = static_cast<std::uint32_t>(littleEndian(bytes, at + 14, 4));
    page.body = bytes.substr(body, bodySize);
    page.next = body + bodySize;
    return page;
}

std::optional<double> vorbisLength(std::string_view bytes) {
    std::optional<OggPage> first = oggPage(bytes, 0);
    // The identification header: packet type 1, "vorbis", version, channels, rate.
    if (!first || first->body.size() < 16 || first->body.substr(0, 7) != "\x01vorbis")
        return std::nullopt;
    std::uint64_t rate = littleEndian(first->body, 12, 4);
    if (rate == 0) return std::nullopt;
    constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};
    std::uint64_t granule = 0;
    // A cut-off file ends at its last whole page.
    for (std::optional<OggPage> page = first; page; page = oggPage(bytes, page->next)) {
        if (page->serial == first->serial && page->granule != kNoGranule) granule = page->granule;
    }
    // Only header pages: the file was cut off before its first sound.
    if (granule == 0) return std::nullopt;
    return static_cast<double>(granule) / static_cast<double>(rate);
}

} // namespace

std::optional<double> soundFileLength(std::string_view bytes) {
    if (std::optional<double> length = wavLength(bytes)) return length;
    return vorbisLength(bytes);
}

} // namespace platform
