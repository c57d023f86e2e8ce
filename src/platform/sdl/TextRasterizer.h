#pragma once

#include "Raster.h"
#include "platform/TextField.h"

#include <set>
#include <string>

namespace platform {

class SdlFonts;

// Rasterises a text field's layout with SDL_ttf: every run in white at the field's size
// times the scale, so the drawn colour can come from the vertex colour. The raster's
// pixels are white with the glyph coverage as alpha, which makes it its own silhouette.
class TextRasterizer {
public:
    explicit TextRasterizer(SdlFonts& fonts) : fonts_(fonts) {}

    // Empty when the text draws nothing (no text, an unknown font, a size below a pixel).
    Raster rasterize(const TextField& field, double scale);

private:
    SdlFonts& fonts_;
    std::set<std::string> reported_; // fonts already named in the trace
};

} // namespace platform
