#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A rasterised piece of a clip (its shapes or its text): straight-alpha pixels and
// the rectangle of the clip's local space they cover.
struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, not premultiplied, row by row
    double left = 0, top = 0;          // local coordinates of the top-left corner
    double scaleX = 1, scaleY = 1;     // pixels per local unit

    bool empty() const { return width <= 0 || height <= 0; }
    double localWidth() const { return width / scaleX; }
    double localHeight() const { return height / scaleY; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The same alpha with every colour white: the mask that tints are added through.
    Raster silhouette() const;
    // Gives fully transparent pixels next to drawn ones the colour of their neighbour,
    // so that filtering between the two fades the edge instead of darkening it.
    void bleedEdges();
};

} // namespace platform
