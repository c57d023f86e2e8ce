/*
 * Rewrites pixel colours while leaving every alpha value as it was; silhouette works on a copy,
 * bleedEdges on the raster itself.
 */
#include "Raster.h"

namespace platform {

Raster Raster::silhouette() const {
    Raster out = *this;
    for (std::uint32_t& p : out.pixels)
        p = (p & 0xFF000000u) | 0x00FFFFFFu;
    return out;
}

void Raster::bleedEdges() {
    std::vector<std::uint32_t> source = pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (source[i] >> 24) continue;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width || ny[k] >= height) continue;
                std::uint32_t n = source[static_cast<std::size_t>(ny[k]) * width + nx[k]];
                if (n >> 24) {
                    // Alpha stays 0, so the pixel remains invisible: a left neighbour of
                    // 0xFF336699 gives 0x00336699. The first drawn neighbour wins, in the order
                    // left, right, above, below.
                    pixels[i] = n & 0x00FFFFFFu;
                    break;
                }
            }
        }
    }
}

} // namespace platform
