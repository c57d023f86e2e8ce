#pragma once

#include "Raster.h"
#include "platform/Graphics.h"

namespace platform {

// Textures are never made larger than this on either side; a shape drawn larger is
// rasterised at a lower scale and stretched.
constexpr int kMaxTextureSize = 4096;

// Rasterises a clip's shapes with cairo at the given scale (pixels per local unit on
// each axis): every item filled, then stroked, in order. The result covers the shapes'
// bounds with a small margin, so antialiased edges are not cut. An empty raster when
// nothing would be visible.
Raster rasterizeShapes(const Graphics& graphics, double scaleX, double scaleY, bool antialias);

} // namespace platform
