#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The shapes of the desktop pointer: the arrow, a hand over what a tap or a drag
// reaches, a closed hand while something is dragged.
enum class CursorShape : std::uint8_t { arrow, hand, grab };

constexpr std::string_view cursorShapeName(CursorShape shape) {
    switch (shape) {
    case CursorShape::arrow:
        return "arrow";
    case CursorShape::hand:
        return "hand";
    case CursorShape::grab:
        return "grab";
    }
    return "arrow";
}

} // namespace platform
