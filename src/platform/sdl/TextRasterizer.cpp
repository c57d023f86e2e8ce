#include "TextRasterizer.h"

#include "SdlFonts.h"
#include "ShapeRasterizer.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct PlacedRun {
    SurfacePtr surface; // ARGB8888, white, coverage in alpha
    int x = 0, y = 0;   // top-left in raster pixels before the raster's offset
};

SurfacePtr renderRun(TTF_Font* face, const std::string& text, bool underline) {
    int style = TTF_GetFontStyle(face);
    if (underline) TTF_SetFontStyle(face, style | TTF_STYLE_UNDERLINE);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (underline) TTF_SetFontStyle(face, style);
    if (!raw) return nullptr;
    SurfacePtr surface(raw);
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    return surface;
}

// Lays the run's coverage over what is already there (runs may touch at their edges).
void composite(Raster& out, const PlacedRun& run, int originX, int originY) {
    SDL_Surface* s = run.surface.get();
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const auto* bytes = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        // Pixels outside the raster are dropped, which happens when rasterize() has capped its
        // size.
        int ty = run.y - originY + y;
        if (ty < 0 || ty >= out.height) continue;
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(bytes + std::ptrdiff_t{y} * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = run.x - originX + x;
            if (tx < 0 || tx >= out.width) continue;
            std::uint32_t src = row[x] >> 24;
            if (src == 0) continue;
            std::uint32_t& dst = out.pixels[static_cast<std::size_t>(ty) * out.width + tx];
            // Coverage adds up without passing 255: 128 over 128 gives 128 + 128 * 127 / 255 =
            // 191.
            std::uint32_t a = src + (dst >> 24) * (255 - src) / 255;
            dst = (a << 24) | 0x00FFFFFFu;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

double alignShare(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return 0.5;
    case TextAlign::Right:
        return 1;
    }
    return 0;
}

// Glyph advances are whole pixels at the drawn size, so a run drawn there is a little
// wider or narrower than it measures. The runs of a line are therefore drawn one after
// the other at their drawn widths, and the line keeps its place by its alignment. A run
// with letters the field's font lacks is drawn in pieces, each in a font that has them.
void placeLine(SdlFonts& fonts, std::set<std::string>& reported, const TextField& field,
               const TextLine& line, double scale, int px, std::vector<PlacedRun>& out) {
    struct Piece {
        std::string text;
        bool underline;
        TTF_Font* face;
        int advance;
    };
    std::vector<Piece> pieces;
    int drawnWidth = 0;
    double firstX = 0;
    for (const TextRun& run : line.runs) {
        if (run.text.empty()) continue;
        if (!fonts.face(field.font, px, run.style.bold)) {
            if (reported.insert(field.font).second)
                trace("renderer: no font '" + field.font + "' to draw text with");
            continue;
        }
        if (pieces.empty()) firstX = run.x;
        for (SdlFonts::GlyphRun& part : fonts.glyphRuns(field.font, run.style.bold, run.text)) {
            TTF_Font* face = fonts.face(part.font, px, run.style.bold);
            int w = 0, h = 0;
            if (!face || TTF_SizeUTF8(face, part.text.c_str(), &w, &h) != 0) continue;
            pieces.push_back({std::move(part.text), run.style.underline, face, w});
            drawnWidth += w;
        }
    }
    if (pieces.empty()) return;
    double start = firstX * scale + (line.width * scale - drawnWidth) * alignShare(field.align);
    int x = static_cast<int>(std::lround(start));
    int baseline = static_cast<int>(std::lround((line.y + line.ascent) * scale));
    for (const Piece& piece : pieces) {
        if (SurfacePtr surface = renderRun(piece.face, piece.text, piece.underline))
            out.push_back({std::move(surface), x, baseline - TTF_FontAscent(piece.face)});
        x += piece.advance;
    }
}

} // namespace

Raster TextRasterizer::rasterize(const TextField& field, double scale) {
    Raster out;
    const TextLayout& layout = field.layout();
    // Written as !(scale > 0) so that NaN is refused as well.
    if (layout.lines.empty() || !(scale > 0) || !std::isfinite(scale)) return out;
    // Keep the whole text inside the largest texture.
    double extent = std::max(layout.width, layout.height) + 2 * field.size;
    // With a longer side of 2000 and size 20 the extent is 2040; scale 4 would need 8160 pixels,
    // so it drops to 4088 / 2040, about 2.004, and the font to 40 pixels.
    if (extent * scale > kMaxTextureSize - 8) scale = (kMaxTextureSize - 8) / extent;
    int px = static_cast<int>(std::lround(field.size * scale));
    if (px < 1) return out;

    std::vector<PlacedRun> runs;
    for (const TextLine& line : layout.lines)
        placeLine(fonts_, reported_, field, line, scale, px, runs);
    if (runs.empty()) return out;

    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const PlacedRun& run : runs) {
        minX = std::min(minX, run.x);
        minY = std::min(minY, run.y);
        maxX = std::max(maxX, run.x + run.surface->w);
        maxY = std::max(maxY, run.y + run.surface->h);
    }
    out.width = std::min(maxX - minX, kMaxTextureSize);
    out.height = std::min(maxY - minY, kMaxTextureSize);
    if (out.width <= 0 || out.height <= 0) return Raster{};
    // Uncovered pixels are transparent but white, so linear filtering does not darken the glyph
    // edges.
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0x00FFFFFFu);
    for (const PlacedRun& run : runs)
        composite(out, run, minX, minY);
    // The scale may have been lowered above, so the raster carries the one really used, and its
    // corner is turned back into local units with it.
    out.scaleX = out.scaleY = scale;
    out.left = minX / scale;
    out.top = minY / scale;
    return out;
}

} // namespace platform
