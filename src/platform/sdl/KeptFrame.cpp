/*
 * Draws a frame by repainting only what differs from the last one, over pixels kept from it.
 * startFrame() hands out an empty list to fill and draw() compares it with the previous list, so
 * they belong together, once a frame and in that order. The lowest ops, once unchanged for several
 * frames, are kept in a layer texture and copied from there. The whole output is drawn when too
 * much changed or the kept pixels no longer count.
 */
#include "KeptFrame.h"

#include "platform/Trace.h"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace platform {

KeptFrame::KeptFrame(SDL_Renderer* renderer, bool inTexture)
    : renderer_(renderer), inTexture_(inTexture) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, and draw() then leaves out holdScaledCopies().
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer has to outlive this object, because SDL frees a renderer's textures along with it.
KeptFrame::~KeptFrame() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (layer_) SDL_DestroyTexture(layer_);
}

void KeptFrame::setPartial(bool on) {
    partial_ = on;
    invalidate();
}

// Makes the next draw() paint everything. The layer's texture stays for reuse and merely counts as
// holding no ops; dropLayer() frees it but leaves the kept frame valid.
void KeptFrame::invalidate() {
    invalid_ = true;
    layerOps_ = 0;
    stableFrames_ = 0;
}

void KeptFrame::dropLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerOps_ = 0;
    stableFrames_ = 0;
}

// Gives `texture` the output's size (a render target, copied as it is). False when the
// renderer cannot make one.
bool KeptFrame::fit(SDL_Texture*& texture, int width, int height) {
    int w = 0, h = 0;
    // A texture that cannot be queried is replaced like one of the wrong size.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width &&
        h == height)
        return true;
    if (texture) SDL_DestroyTexture(texture);
    // The old pixels are gone after this, so the caller has to paint the texture in full. On
    // failure the pointer is left null and a later call tries again.
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!texture) {
        trace(std::string("renderer: cannot keep a frame in a texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

void KeptFrame::bind() const {
    SDL_SetRenderTarget(renderer_, inTexture_ ? frame_ : nullptr);
}

void KeptFrame::toWindow() {
    if (!inTexture_ || !frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

// The cached layer follows the ops that stay the same: once the first ops of the list
// have been unchanged for a few frames, and are more than the layer holds, they are
// drawn into it; an op among them that changes drops it.
void KeptFrame::updateLayer(const DrawList& before, const DrawList& now) {
    // The size is checked first because prefixDigest() may only be asked for as many ops as the
    // list has.
    if (layerOps_ > 0 && (layerOps_ > now.size() || now.prefixDigest(layerOps_) != layerDigest_))
        layerOps_ = 0;
    std::size_t common = now.commonPrefix(before);
    if (common < kMinLayerOps) {
        stableFrames_ = 0;
        return;
    }
    // The smallest shared beginning over the run of frames: 40, 35 and 50 give 35, the ops that
    // held still throughout.
    stableOps_ = stableFrames_ > 0 ? std::min(stableOps_, common) : common;
    // A layer is redrawn only if it gains at least kMinLayerOps ops, so it is not rebuilt for
    // every small addition.
    if (++stableFrames_ < kSettleFrames || stableOps_ < layerOps_ + kMinLayerOps) return;
    stableFrames_ = 0;
    if (!fit(layer_, width_, height_)) return;
    SDL_SetRenderTarget(renderer_, layer_);
    DrawList::Range first{0, stableOps_};
    now.draw(renderer_, first, nullptr);
    layerOps_ = stableOps_;
    layerDigest_ = now.prefixDigest(layerOps_);
    // The layer was the render target until here; without this the frame itself would be drawn
    // into it.
    bind();
}

DrawList& KeptFrame::startFrame() {
    // The list just shown becomes the one to compare with, and the older one is emptied for reuse,
    // without copying ops.
    std::swap(shown_, next_);
    next_.clear();
    return next_;
}

KeptFrame::Cost KeptFrame::draw(int width, int height) {
    const DrawList& before = shown_;
    const DrawList& now = next_;
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        invalidate();
    }
    if (inTexture_ && !fit(frame_, width, height)) {
        inTexture_ = partial_ = false; // whole frames straight into the window, from now on
    }
    bind();
    // Read before the flag is reset, so a change of size noted just above takes effect in this
    // very frame.
    bool whole = !partial_ || invalid_;
    invalid_ = false;
    if (partial_)
        updateLayer(before, now);
    else
        layerOps_ = 0;
    const PixelRect everything{0, 0, width, height};
    if (!whole) {
        damage_.between(before, now, width, height);
        if (software_) damage_.holdScaledCopies(now, width, height);
        // From half the output upwards everything is drawn: at 800x600 that is 240000 of 480000
        // pixels.
        whole = damage_.area() * 2 >= everything.area();
    }
    // A whole frame is just one rectangle over the output, so the loop below serves both cases.
    if (whole) {
        damage_.clear();
        damage_.add(everything);
    }
    changed_ = damage_.rects();
    Cost cost;
    DrawList::Range above{layerOps_, now.size()};
    for (const PixelRect& r : damage_.rects()) {
        if (layerOps_ > 0) {
            SDL_Rect area = r.sdl();
            // Same place in both textures. The copy stands in for the first layerOps_ ops, so it
            // must come before the ops above them.
            SDL_RenderCopy(renderer_, layer_, &area, &area);
            ++cost.ops;
        }
        // The area is null only for a whole frame without a layer, where nothing needs to be cut.
        cost.ops += now.draw(renderer_, above, layerOps_ > 0 || !whole ? &r : nullptr);
        cost.pixels += r.area();
    }
    return cost;
}

// For ops added to the list after draw(). They are painted unclipped and noted in changed_, and as
// they stay in the list, the next frame compares against them too.
int KeptFrame::drawOver(std::size_t from) {
    for (std::size_t i = from; i < next_.size(); ++i)
        if (PixelRect r = next_.ops()[i].bounds.clippedTo(width_, height_); !r.empty())
            changed_.push_back(r);
    return next_.draw(renderer_, DrawList::Range{from, next_.size()}, nullptr);
}

} // namespace platform
