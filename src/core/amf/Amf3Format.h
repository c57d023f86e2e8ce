#pragma once

// Constants of the AMF 3 byte format shared by the reader and the writer.

#include <cstdint>

namespace core::amf::format {

// The type marker that starts every value.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// Integers travel as 29-bit two's complement numbers (U29); anything outside goes as a double.
inline constexpr std::int32_t kIntMin = -(1 << 28);
inline constexpr std::int32_t kIntMax = (1 << 28) - 1;
inline constexpr std::uint32_t kU29Mask = 0x1FFFFFFF;

// Lengths, counts and table indices share their U29 with one flag bit.
inline constexpr std::uint32_t kMaxLength = (1u << 28) - 1;
// The sealed member count of a traits record shares its U29 with four flag bits.
inline constexpr std::uint32_t kMaxSealed = (1u << 25) - 1;

// The deepest nesting of arrays and objects either side handles, counting levels reached
// through references as well as inline ones. The save record nests four levels.
inline constexpr int kMaxNesting = 200;

// Flag bits of an object's U29 header.
inline constexpr std::uint32_t kInlineBit = 0x1;       // 0: reference to an earlier object
inline constexpr std::uint32_t kInlineTraitsBit = 0x2; // 0: reference to earlier traits
inline constexpr std::uint32_t kExternalBit = 0x4;     // class-defined encoding follows
inline constexpr std::uint32_t kDynamicBit = 0x8;      // name/value pairs follow the sealed values

} // namespace core::amf::format
