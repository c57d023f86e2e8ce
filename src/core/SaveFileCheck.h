#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The check value of a save file: the AMF 3 value, then kCheckTag and the CRC-32 of
// the value's bytes (big-endian). A reader that stops after the value, as AMF 3 readers
// do, never sees the check, so a file with one still reads anywhere, and files written
// before the check was added still load here.
namespace savecheck {

inline constexpr std::string_view kCheckTag = "CK32";
inline constexpr std::size_t kCheckSize = kCheckTag.size() + 4;

// The CRC-32 of ISO-HDLC (zip, PNG): reflected polynomial 0xEDB88320.
std::uint32_t crc32(std::string_view bytes);

// The value's bytes followed by their check.
std::string withCheck(std::string value);

enum class Verdict {
    Good,      // the check is there and matches
    Unchecked, // nothing after the value: a file from before checks
    Damaged,   // the check does not match, or other bytes follow the value
};

// What the bytes after a value that took `valueSize` bytes say about it.
Verdict verify(std::string_view file, std::size_t valueSize);

} // namespace savecheck

} // namespace core
