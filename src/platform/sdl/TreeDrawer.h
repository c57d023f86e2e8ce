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
class DrawList;
struct DrawOp;

// What the last frame cost.
struct RenderStats {
    int drawnItems = 0;          // textured quads and fills in the frame (a tinted item has two)
    int redrawnItems = 0;        // those drawn again into the output (all on a full redraw)
    long long redrawnPixels = 0; // the output pixels drawn again
    int rasterised = 0;          // shape and text rasterisations made this frame
    std::size_t cached = 0;      // shape and text textures held
    std::size_t images = 0;      // image textures held
};

// Walks a display tree and lists how to draw it through an SDL renderer (DrawList):
// shapes rasterised by cairo and texts by SDL_ttf into cached textures, images from
// files, each drawn as two textured triangles through the clip's whole transform. A
// tint adds a second, additive pass of the item's white silhouette.
class TreeDrawer {
public:
    TreeDrawer(SDL_Renderer* renderer, SdlFonts& fonts);

    // Lists the drawing of the tree (the stage and everything below it) with `base`
    // applied last, onto an output of the given pixel size, into `out`; the list starts
    // with the output's clear.
    void build(const Clip& stage, const Matrix& base, double viewportScale, int outputWidth,
               int outputHeight, DrawList& out);
    // Adds the drawing of another tree over the last `build`, on the same output; its
    // cost adds to the frame's stats.
    void buildOver(const Clip& tree, const Matrix& base, DrawList& out);
    // Frees every texture the last frame did not draw: called once the stage has been
    // still for a while, so what the player left behind goes.
    void trim();
    void setQuality(Quality quality);
    const RenderStats& stats() const { return stats_; }
    RenderStats& stats() { return stats_; }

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
    // Lists the output's clear to the colour if this frame has not been cleared yet.
    void clear(std::uint32_t rgb);
    void emit(DrawOp& op);                 // an op of the current clip
    bool onOutput(const Rect& area) const; // in output pixels

    SdlFonts& fonts_;
    TextRasterizer text_;
    TextureCache shapes_;
    TextureCache texts_;
    ImageCache images_;
    Quality quality_ = Quality::High;
    double viewportScale_ = 1;
    int outputWidth_ = 0, outputHeight_ = 0;
    bool clearPending_ = false;
    DrawList* list_ = nullptr;      // the list being built
    const Clip* keyClip_ = nullptr; // the clip whose content is being listed
    std::uint64_t keyOrdinal_ = 0;  // its ops so far
    RenderStats stats_;
};

} // namespace platform
