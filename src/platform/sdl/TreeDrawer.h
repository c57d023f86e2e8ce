#pragma once

#include "ImageCache.h"
#include "TextRasterizer.h"
#include "TextureCache.h"
#include "platform/Clip.h"
#include "platform/Renderer.h"

#include <cstddef>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlFonts;

// What the last frame cost.
struct RenderStats {
    int drawnItems = 0;     // textured quads drawn (a tinted item draws two)
    int rasterised = 0;     // shape and text rasterisations made this frame
    std::size_t cached = 0; // shape and text textures held
    std::size_t images = 0; // image textures held
};

// Walks a display tree and draws it through an SDL renderer: shapes rasterised by
// cairo and texts by SDL_ttf into cached textures, images from files, each drawn as
// two textured triangles through the clip's whole transform. A tint adds a second,
// additive pass of the item's white silhouette.
class TreeDrawer {
public:
    TreeDrawer(SDL_Renderer* renderer, SdlFonts& fonts);

    // Draws the tree (the stage and everything below it) with `base` applied last,
    // onto an output of the given pixel size.
    void draw(const Clip& stage, const Matrix& base, double viewportScale, int outputWidth,
              int outputHeight);
    // Draws another tree over the last `draw`, on the same output; its cost adds to
    // the frame's stats.
    void drawOver(const Clip& tree, const Matrix& base);
    // Frees every texture the last frame did not draw: called once the stage has been
    // still for a while, so what the player left behind goes.
    void trim();
    void setQuality(Quality quality);
    const RenderStats& stats() const { return stats_; }

private:
    // A texture placed on the clip's local rectangle, with its silhouette when it has one.
    struct Placed {
        SDL_Texture* texture = nullptr;
        double left = 0, top = 0, width = 0, height = 0; // local rectangle
        double pixelWidth = 0, pixelHeight = 0;          // texture size
    };

    static Placed placedOf(const CachedTexture& entry);
    void drawClip(const Clip& clip, const Matrix& parentWorld, const ColorTransform& parentColor);
    void drawShapes(const Graphics& graphics, const Matrix& world, const ColorTransform& color);
    bool fillsAsRectangles(const Graphics& graphics, const Matrix& world,
                           const ColorTransform& color) const;
    void fillRectangles(const Graphics& graphics, const Matrix& world, const ColorTransform& color);
    void drawText(const TextField& field, const Matrix& world, const ColorTransform& color);
    void drawImage(const Image& image, const Matrix& world, const ColorTransform& color);
    // The normal pass; true when the item is on the output and a tint pass should follow.
    bool drawPass(const Placed& item, const Matrix& world, const double rgb[3], double alpha);
    double rasterScale(double axisScale) const;
    // Clears the output to the colour if this frame has not been cleared yet.
    void clear(std::uint32_t rgb);
    bool onOutput(const Rect& area) const; // in output pixels

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    TextRasterizer text_;
    TextureCache shapes_;
    TextureCache texts_;
    ImageCache images_;
    Quality quality_ = Quality::High;
    double viewportScale_ = 1;
    int outputWidth_ = 0, outputHeight_ = 0;
    bool clearPending_ = false;
    RenderStats stats_;
};

} // namespace platform
