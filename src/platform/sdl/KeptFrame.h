#pragma once

#include "DrawList.h"

#include <cstddef>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The frame on the output, kept from one present to the next so that a new frame is
// drawn only where it differs from the last (Damage), and the unchanged bottom of the
// drawing order is drawn from a texture of its own (the cached layer).
//
// A window's frame is kept in a texture that is copied to the window at each present
// (a window's own back buffer is not kept by every driver); an off-screen renderer keeps
// it in its surface. The cached layer is one texture of the output's size: the first
// ops of the list that have stayed the same for a few frames, many enough to be worth
// it, drawn once; a frame then starts from a copy of it and draws only the ops above.
// Copies of it are exact, so the pixels are those of drawing every op.
//
// A whole frame is drawn when partial drawing is off, after `invalidate` (a resize, an
// uncovered window, a new render quality), and when the changes cover half the output
// or more (a screen change, a fade).
class KeptFrame {
public:
    // Ops the cached layer holds at least, and the frames they must have stayed the same.
    static constexpr std::size_t kMinLayerOps = 8;
    static constexpr int kSettleFrames = 3;

    KeptFrame(SDL_Renderer* renderer, bool inTexture);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    void setPartial(bool on);
    // The next frame is drawn whole, and the cached layer is made anew.
    void invalidate();
    // Frees the cached layer's texture; one is made again once needed.
    void dropLayer();

    // The list of the next frame, emptied, for the caller to fill; the one of the frame
    // shown is kept to compare.
    DrawList& startFrame();
    DrawList& frame() { return next_; }
    // Draws the next frame over the kept one. Returns the ops drawn and the pixels
    // drawn again.
    struct Cost {
        int ops = 0;
        long long pixels = 0;
    };
    Cost draw(int width, int height);
    // Draws the next frame's ops from `from` on over the whole frame (an overlay added
    // to the list after `draw`).
    int drawOver(std::size_t from);
    // Makes the kept frame the renderer's target (to read it).
    void bind() const;
    // A window's frame goes to the window (and is shown with SDL_RenderPresent).
    void toWindow();
    // The ops the cached layer holds (0: none).
    std::size_t layerOps() const { return layerOps_; }
    // The parts of the frame drawn since `startFrame` (the overlay's included).
    const std::vector<PixelRect>& changed() const { return changed_; }

private:
    bool fit(SDL_Texture*& texture, int width, int height);
    void updateLayer(const DrawList& before, const DrawList& now);

    SDL_Renderer* renderer_;
    bool inTexture_;
    bool software_ = false; // SDL's software renderer (see DrawOp::scaledCopy)
    bool partial_ = false;
    bool invalid_ = true;
    int width_ = 0, height_ = 0;
    SDL_Texture* frame_ = nullptr; // a window's kept frame
    SDL_Texture* layer_ = nullptr;
    std::size_t layerOps_ = 0;
    std::uint64_t layerDigest_ = 0;
    std::size_t stableOps_ = 0; // the first ops unchanged over the last stableFrames_
    int stableFrames_ = 0;
    Damage damage_;
    std::vector<PixelRect> changed_;
    DrawList shown_; // the frame on the output
    DrawList next_;
};

} // namespace platform
