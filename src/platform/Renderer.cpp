/*
 * Scales the design area by the smaller ratio and centres it.
 */
#include "Renderer.h"

#include <algorithm>

namespace platform {

Viewport Viewport::fit(int outputWidth, int outputHeight) {
    Viewport v;
    v.outputWidth = std::max(outputWidth, 0);
    v.outputHeight = std::max(outputHeight, 0);
    // Scale stays 1 here, so toStage never divides by zero.
    if (v.outputWidth == 0 || v.outputHeight == 0) return v; // a minimised window
    // For 1920 by 1080, min(2.4, 2.25) gives offsetX 60 and offsetY 0.
    v.scale = std::min(v.outputWidth / kDesignWidth, v.outputHeight / kDesignHeight);
    v.offsetX = (v.outputWidth - kDesignWidth * v.scale) / 2;
    v.offsetY = (v.outputHeight - kDesignHeight * v.scale) / 2;
    return v;
}

} // namespace platform
