#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of whole output pixels, from (x0, y0) up to but not including (x1, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelRect united(const PixelRect& o) const;
    PixelRect clippedTo(int width, int height) const;
    SDL_Rect sdl() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// One drawing call of a frame: the output's clear, a filled rectangle or a textured
// polygon, with what identifies it between frames and the pixels it may touch.
struct DrawOp {
    enum class Kind : std::uint8_t { Clear, Fill, Geometry };
    Kind kind = Kind::Geometry;
    bool oneTriangleAtATime = false; // a quarter-turned quad (see TreeDrawer::drawPass)
    // An unturned quad drawn at another size than its texture's: SDL's software renderer
    // copies it as a scaled rectangle, whose pixels shift when it is cut by a clip
    // rectangle, so it is drawn again whole or not at all.
    bool scaledCopy = false;
    int count = 0;                             // polygon corners (a convex fan)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND; // fills
    SDL_Color color{};                         // the fill's, or the vertices' colour
    SDL_FRect rect{};                          // fills
    SDL_Texture* texture = nullptr;
    SDL_Vertex vertices[8]{};
    std::uint64_t key = 0;    // which item of which clip it draws
    std::uint64_t digest = 0; // everything that decides its pixels
    PixelRect bounds;         // the pixels it may change
};

// The drawing calls of one frame, bottom first, and a running digest of them.
class DrawList {
public:
    void clear();
    // Adds the op, working out its digest and bounds (the key must be set).
    void add(DrawOp op);
    const std::vector<DrawOp>& ops() const { return ops_; }
    std::size_t size() const { return ops_.size(); }
    // A digest of the first n ops together (0 <= n <= size()).
    std::uint64_t prefixDigest(std::size_t n) const { return prefix_[n]; }
    // How many first ops this list shares with `other`.
    std::size_t commonPrefix(const DrawList& other) const;

    // Ops [from, to).
    struct Range {
        std::size_t from = 0, to = 0;
    };
    // Draws the ops of the range that touch `area`, clipped to it (all of them, on the
    // whole output, when null). Returns the ops drawn.
    int draw(SDL_Renderer* renderer, Range range, const PixelRect* area) const;

private:
    std::vector<DrawOp> ops_;
    std::vector<std::uint64_t> prefix_{0};
};

// The parts of the output that differ between two frames' draw lists: the old and new
// bounds of every op that changed, appeared, went, or moved in the drawing order.
// A handful of rectangles; close ones are merged.
class Damage {
public:
    static constexpr std::size_t kMaxRects = 8;

    void between(const DrawList& before, const DrawList& after, int width, int height);
    // Grows the rectangles until none cuts a scaled copy of `list` (DrawOp::scaledCopy).
    void holdScaledCopies(const DrawList& list, int width, int height);
    void add(const PixelRect& r);
    void clear() { rects_.clear(); }
    const std::vector<PixelRect>& rects() const { return rects_; }
    long long area() const;

private:
    std::vector<PixelRect> rects_;
};

} // namespace platform
