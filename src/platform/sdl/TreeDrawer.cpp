#include "TreeDrawer.h"

#include "DrawList.h"
#include "SdlFonts.h"
#include "ShapeRasterizer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Rasterisations not drawn for this many frames are freed.
constexpr std::uint64_t kKeepFrames = 60;
// Rectangles covering at least this many output pixels are filled directly.
constexpr double kDirectFillArea = 256.0 * 256.0;

Uint8 toByte(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

template <typename T> void appendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Everything about a text field that changes its rasterisation (the colour does not:
// it comes from the vertex colour). Kept beside the cached texture, so a field made
// at the address of a freed one never shows the old one's text.
std::string textSignature(const TextField& f, std::uint64_t fontGeneration) {
    std::string s = f.text();
    s += '\0';
    s += f.font;
    s += '\0';
    appendBytes(s, f.size);
    appendBytes(s, f.width);
    appendBytes(s, f.leading);
    appendBytes(s, f.align);
    appendBytes(s, f.bold);
    appendBytes(s, f.wordWrap);
    appendBytes(s, f.multiline);
    appendBytes(s, fontGeneration);
    return s;
}

// A corner of a textured polygon: output position and texture coordinates.
struct Corner {
    double x, y, u, v;
};

Corner between(const Corner& a, const Corner& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// Cuts a convex polygon (at most 4 corners) to a rectangle, in place, carrying the
// texture coordinates along (exact, as the mapping is affine). Returns the new corner
// count, at most 8.
int clipToRect(Corner (&poly)[8], int count, double left, double top, double right, double bottom) {
    auto clipEdge = [&](auto inside, auto crossing) {
        Corner out[8];
        int n = 0;
        for (int i = 0; i < count && n < 8; ++i) {
            const Corner& a = poly[i];
            const Corner& b = poly[(i + 1) % count];
            bool ina = inside(a), inb = inside(b);
            if (ina) out[n++] = a;
            if (ina != inb && n < 8) out[n++] = between(a, b, crossing(a, b));
        }
        std::copy(out, out + n, poly);
        count = n;
    };
    auto alongX = [](double edge) {
        return [edge](const Corner& a, const Corner& b) { return (edge - a.x) / (b.x - a.x); };
    };
    auto alongY = [](double edge) {
        return [edge](const Corner& a, const Corner& b) { return (edge - a.y) / (b.y - a.y); };
    };
    clipEdge([&](const Corner& p) { return p.x >= left; }, alongX(left));
    clipEdge([&](const Corner& p) { return p.x <= right; }, alongX(right));
    clipEdge([&](const Corner& p) { return p.y >= top; }, alongY(top));
    clipEdge([&](const Corner& p) { return p.y <= bottom; }, alongY(bottom));
    return count;
}

} // namespace

TreeDrawer::Placed TreeDrawer::placedOf(const CachedTexture& entry) {
    Placed placed;
    placed.texture = entry.texture;
    placed.left = entry.left;
    placed.top = entry.top;
    placed.width = entry.width;
    placed.height = entry.height;
    placed.pixelWidth = entry.width * entry.scaleX;
    placed.pixelHeight = entry.height * entry.scaleY;
    return placed;
}

TreeDrawer::TreeDrawer(SDL_Renderer* renderer, SdlFonts& fonts)
    : fonts_(fonts), text_(fonts), shapes_(renderer, kKeepFrames), texts_(renderer, kKeepFrames),
      images_(renderer, kKeepFrames) {}

void TreeDrawer::setQuality(Quality quality) {
    bool antialiasChanged = (quality == Quality::Low) != (quality_ == Quality::Low);
    quality_ = quality;
    if (antialiasChanged) shapes_.clear();
    bool smooth = quality != Quality::Low;
    shapes_.setSmooth(smooth);
    texts_.setSmooth(smooth);
    images_.setSmooth(smooth);
}

void TreeDrawer::build(const Clip& stage, const Matrix& base, double viewportScale, int outputWidth,
                       int outputHeight, DrawList& out) {
    stats_ = RenderStats{};
    viewportScale_ = viewportScale > 0 ? viewportScale : 1;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    Matrix above = stage.parent() ? base * stage.parent()->worldMatrix() : base;
    out.clear();
    list_ = &out;
    clearPending_ = true;
    drawClip(stage, above, ColorTransform{});
    clear(0x000000);
    list_ = nullptr;
    shapes_.endFrame();
    texts_.endFrame();
    images_.endFrame();
    stats_.cached = shapes_.size() + texts_.size();
    stats_.images = images_.size();
}

void TreeDrawer::clear(std::uint32_t rgb) {
    if (!clearPending_) return;
    clearPending_ = false;
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.color = SDL_Color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    list_->add(op); // key 0: the clear
}

void TreeDrawer::trim() {
    shapes_.trim();
    texts_.trim();
    images_.trim();
    stats_.cached = shapes_.size() + texts_.size();
    stats_.images = images_.size();
}

void TreeDrawer::buildOver(const Clip& tree, const Matrix& base, DrawList& out) {
    list_ = &out;
    drawClip(tree, base, ColorTransform{});
    list_ = nullptr;
}

void TreeDrawer::emit(DrawOp& op) {
    // The clip's address and the op's place among the clip's own: the same item of the
    // same clip from frame to frame.
    std::uint64_t k = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(keyClip_));
    k = (k ^ (k >> 33)) * 0xff51afd7ed558ccdull; // spread the address's bits
    op.key = (k ^ (k >> 29)) + 0x9e3779b97f4a7c15ull * ++keyOrdinal_;
    list_->add(op);
    ++stats_.drawnItems;
}

void TreeDrawer::drawClip(const Clip& clip, const Matrix& parentWorld,
                          const ColorTransform& parentColor) {
    if (!clip.visible || !(clip.alpha > 0)) return;
    ColorTransform color = parentColor.then(clip.tint, clip.alpha);
    if (!(color.alpha > 0)) return;
    Matrix world = parentWorld * clip.localMatrix();
    if (!finite(world)) return;
    keyClip_ = &clip;
    keyOrdinal_ = 0;
    if (const Graphics* g = clip.drawing(); g && !g->empty()) drawShapes(*g, world, color);
    if (const Image* image = clip.image()) drawImage(*image, world, color);
    if (const TextField* field = clip.textField()) drawText(*field, world, color);
    for (const ClipPtr& child : clip.children())
        drawClip(*child, world, color);
}

// Pixels per local unit to rasterise at: the drawn scale relative to the viewport,
// rounded to steps, so a tweened scale rasterises anew only now and then, while a
// clip at its natural size is rasterised exactly at the output's resolution.
double TreeDrawer::rasterScale(double axisScale) const {
    double relative = axisScale / viewportScale_;
    if (!(relative > 1e-6) || !std::isfinite(relative)) return 0;
    double stepsPerOctave = quality_ == Quality::Medium ? 2 : 4;
    return viewportScale_ *
           std::exp2(std::round(std::log2(relative) * stepsPerOctave) / stepsPerOctave);
}

// Large filled rectangles (backgrounds, curtains, the fade's black) are filled on the
// output directly rather than rasterised: a texture of their size would cost memory
// and a blended pass over every pixel of it. Only where the result is the same: an
// unrotated drawing of rectangles alone, filled and not outlined, and either one of
// them or fully opaque on the whole (overlapping translucent rectangles blend with
// each other inside a raster before the clip's alpha applies).
bool TreeDrawer::fillsAsRectangles(const Graphics& graphics, const Matrix& world,
                                   const ColorTransform& color) const {
    if (world.b != 0 || world.c != 0) return false;
    const auto& items = graphics.items();
    if (items.size() != 1 && color.alpha < 1) return false;
    for (const ShapeItem& item : items)
        if (item.kind != ShapeItem::Kind::Rect || !item.fill || item.stroke) return false;
    Rect area = world.mapRect(graphics.bounds());
    return area.width * area.height >= kDirectFillArea;
}

void TreeDrawer::fillRectangles(const Graphics& graphics, const Matrix& world,
                                const ColorTransform& color) {
    for (const ShapeItem& item : graphics.items()) {
        Rect r = world.mapRect({item.x, item.y, item.width, item.height});
        // Edges land on whole pixels, as a raster's would at its own resolution.
        double left = std::max(std::round(r.x), -1.0);
        double top = std::max(std::round(r.y), -1.0);
        double right = std::min(std::round(r.right()), outputWidth_ + 1.0);
        double bottom = std::min(std::round(r.bottom()), outputHeight_ + 1.0);
        if (right <= left || bottom <= top) continue;
        const Color& fill = *item.fill;
        double rgb[3] = {fill.r(), fill.g(), fill.b()};
        for (int i = 0; i < 3; ++i)
            rgb[i] = rgb[i] * color.mul[i] + color.add[i];
        Uint8 alpha = toByte(fill.alpha * color.alpha);
        if (alpha == 0) continue;
        // An opaque backdrop over the whole output, drawn first, is the frame's clear.
        if (clearPending_ && alpha == 255 && left <= 0 && top <= 0 && right >= outputWidth_ &&
            bottom >= outputHeight_) {
            clear(std::uint32_t(toByte(rgb[0])) << 16 | std::uint32_t(toByte(rgb[1])) << 8 |
                  toByte(rgb[2]));
            ++stats_.drawnItems;
            continue;
        }
        clear(0x000000);
        DrawOp op;
        op.kind = DrawOp::Kind::Fill;
        op.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        op.color = SDL_Color{toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]), alpha};
        op.rect = SDL_FRect{static_cast<float>(left), static_cast<float>(top),
                            static_cast<float>(right - left), static_cast<float>(bottom - top)};
        emit(op);
    }
}

void TreeDrawer::drawShapes(const Graphics& graphics, const Matrix& world,
                            const ColorTransform& color) {
    if (fillsAsRectangles(graphics, world, color)) {
        fillRectangles(graphics, world, color);
        return;
    }
    double sx = rasterScale(std::hypot(world.a, world.b));
    double sy = rasterScale(std::hypot(world.c, world.d));
    if (sx <= 0 || sy <= 0) return;
    bool antialias = quality_ != Quality::Low;
    TextureCache::Key key{&graphics, sx, sy};
    CachedTexture* entry = shapes_.find(key, graphics.version());
    if (!entry) {
        // Shapes off the output are not rasterised until they come into view.
        if (!onOutput(world.mapRect(graphics.bounds()))) return;
        entry = &shapes_.store(key, graphics.version(), {},
                               rasterizeShapes(graphics, sx, sy, antialias));
        ++stats_.rasterised;
    }
    if (!entry->texture) return;
    Placed placed = placedOf(*entry);
    // Shapes carry their own colours: the vertex colour is the multiplier alone.
    if (!drawPass(placed, world, color.mul, color.alpha) || !color.hasOffset()) return;
    if (!entry->silhouette)
        shapes_.addSilhouette(
            *entry,
            rasterizeShapes(graphics, entry->scaleX, entry->scaleY, antialias).silhouette());
    placed.texture = entry->silhouette;
    drawPass(placed, world, color.add, color.alpha);
}

void TreeDrawer::drawText(const TextField& field, const Matrix& world,
                          const ColorTransform& color) {
    double s = rasterScale(world.scaleFactor());
    if (s <= 0) return;
    TextureCache::Key key{&field, s, s};
    std::string signature = textSignature(field, fonts_.generation());
    CachedTexture* entry = texts_.find(key, field.version(), signature);
    if (!entry) {
        entry = &texts_.store(key, field.version(), signature, text_.rasterize(field, s));
        ++stats_.rasterised;
    }
    if (!entry->texture) return;
    Placed placed = placedOf(*entry);
    double rgb[3] = {color.mul[0] * field.color.r(), color.mul[1] * field.color.g(),
                     color.mul[2] * field.color.b()};
    double alpha = color.alpha * field.color.alpha;
    if (!drawPass(placed, world, rgb, alpha) || !color.hasOffset()) return;
    // Text rasters are white already: the silhouette is the same raster drawn additively.
    if (!entry->silhouette) texts_.addSilhouette(*entry, text_.rasterize(field, entry->scaleX));
    placed.texture = entry->silhouette;
    drawPass(placed, world, color.add, alpha);
}

void TreeDrawer::drawImage(const Image& image, const Matrix& world, const ColorTransform& color) {
    const ImageCache::Entry& entry = images_.get(image.path);
    if (!entry.texture) return;
    Placed placed{entry.texture,
                  0,
                  0,
                  image.width > 0 ? double(image.width) : double(entry.width),
                  image.height > 0 ? double(image.height) : double(entry.height),
                  double(entry.width),
                  double(entry.height)};
    if (!drawPass(placed, world, color.mul, color.alpha) || !color.hasOffset()) return;
    placed.texture = images_.silhouette(image.path);
    drawPass(placed, world, color.add, color.alpha);
}

bool TreeDrawer::onOutput(const Rect& area) const {
    return !area.empty() && area.right() > 0 && area.bottom() > 0 && area.x < outputWidth_ &&
           area.y < outputHeight_;
}

bool TreeDrawer::drawPass(const Placed& item, const Matrix& world, const double rgb[3],
                          double alpha) {
    if (!item.texture) return false;
    Point corners[4] = {world.apply({item.left, item.top}),
                        world.apply({item.left + item.width, item.top}),
                        world.apply({item.left + item.width, item.top + item.height}),
                        world.apply({item.left, item.top + item.height})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!onOutput({minX, minY, maxX - minX, maxY - minY})) return false;

    // Drawn unrotated at the texture's own resolution: land on whole pixels, so that
    // the texture is copied as it is instead of being resampled half a pixel off.
    bool axisAligned = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    bool natural = axisAligned && std::abs(world.a * item.width - item.pixelWidth) < 1e-6 &&
                   std::abs(world.d * item.height - item.pixelHeight) < 1e-6;
    if (natural) {
        double x = std::round(corners[0].x), y = std::round(corners[0].y);
        corners[0] = {x, y};
        corners[1] = {x + item.pixelWidth, y};
        corners[2] = {x + item.pixelWidth, y + item.pixelHeight};
        corners[3] = {x, y + item.pixelHeight};
    }

    SDL_Color c{toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]), toByte(alpha)};
    if (c.a == 0) return false;
    Corner quad[8] = {{corners[0].x, corners[0].y, 0, 0},
                      {corners[1].x, corners[1].y, 1, 0},
                      {corners[2].x, corners[2].y, 1, 1},
                      {corners[3].x, corners[3].y, 0, 1}};
    int count = 4;
    // A quad reaching far beyond the output (a clip scaled up enormously) is cut to it
    // first: renderers choke on coordinates that large.
    constexpr double kReach = 1024;
    if (minX < -kReach || minY < -kReach || maxX > outputWidth_ + kReach ||
        maxY > outputHeight_ + kReach)
        count = clipToRect(quad, count, -1, -1, outputWidth_ + 1, outputHeight_ + 1);
    if (count < 3) return false;
    // The polygon starts at its top-left corner: SDL's software renderer copies a
    // rectangle given as geometry directly, and reads its size from the first corner
    // (another first corner gives a negative size and a crash).
    int first = 0;
    for (int i = 1; i < count; ++i)
        if (quad[i].x + quad[i].y < quad[first].x + quad[first].y) first = i;
    DrawOp op;
    op.texture = item.texture;
    op.color = c;
    op.count = count;
    for (int i = 0; i < count; ++i) {
        const Corner& q = quad[(first + i) % count];
        op.vertices[i] = SDL_Vertex{SDL_FPoint{static_cast<float>(q.x), static_cast<float>(q.y)}, c,
                                    SDL_FPoint{static_cast<float>(q.u), static_cast<float>(q.v)}};
    }
    clear(0x000000);
    // SDL's software renderer copies two triangles that make an axis-aligned rectangle as
    // a rectangle, unturned; a quarter turn lands axis-aligned with the texture's sides
    // swapped, so its triangles are drawn one at a time.
    const double turnedSides = std::abs(world.a) + std::abs(world.d);
    const double sides = std::abs(world.b) + std::abs(world.c);
    op.oneTriangleAtATime = turnedSides < 1e-9 * sides;
    op.scaledCopy = world.b == 0 && world.c == 0 && !natural;
    emit(op);
    return true;
}

} // namespace platform
