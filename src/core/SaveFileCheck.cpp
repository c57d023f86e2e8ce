/*
 * Guards an encoded value with a CRC-32 placed behind it. withCheck appends the tag and four check
 * bytes; verify needs the value's length from its caller to find them again. Both run crc32 over
 * the value's bytes alone, so the tag is compared separately.
 */
#include "SaveFileCheck.h"

#include <array>

namespace core::savecheck {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;

// Entry n is byte n after eight shift-and-xor steps, which lets crc32 take a whole byte per
// lookup.
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

std::uint32_t readBigEndian(std::string_view four) {
    std::uint32_t v = 0;
    for (char c : four)
        v = v << 8 | static_cast<std::uint8_t>(c);
    return v;
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = kTable[(c ^ static_cast<std::uint8_t>(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string withCheck(std::string value) {
    const std::uint32_t check = crc32(value);
    value.append(kCheckTag);
    for (int shift = 24; shift >= 0; shift -= 8)
        value.push_back(static_cast<char>((check >> shift) & 0xFFu));
    return value;
}

Verdict verify(std::string_view file, std::size_t valueSize) {
    // Must come first: substr throws when its start lies past the end.
    if (valueSize > file.size()) return Verdict::Damaged;
    const std::string_view rest = file.substr(valueSize);
    if (rest.empty()) return Verdict::Unchecked;
    // The size must match exactly, so even one byte after the check counts as damage.
    if (rest.size() != kCheckSize || !rest.starts_with(kCheckTag)) return Verdict::Damaged;
    const std::uint32_t stored = readBigEndian(rest.substr(kCheckTag.size()));
    return stored == crc32(file.substr(0, valueSize)) ? Verdict::Good : Verdict::Damaged;
}

} // namespace core::savecheck
