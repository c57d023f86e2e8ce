#pragma once

#include <cstdint>

namespace ui {

// The menus' colours: cream for lines, knobs and light button boxes; black for dark
// buttons; white text on dark backgrounds.
inline constexpr std::uint32_t kCream = 0xEAE1D4;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

} // namespace ui
