#pragma once

#include "TreeDrawer.h"
#include "platform/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class KeptFrame;
class SdlFonts;
class SdlWindow;

// The renderer of the game: draws the display tree through SDL, into a window or into
// an off-screen surface (screenshots of headless runs; needs no video driver). The tree
// becomes a list of drawing calls (TreeDrawer); a window draws again only the parts of
// the frame where the list changed, over the frame it keeps (KeptFrame), while an
// off-screen renderer draws every frame whole unless asked otherwise. Where the only
// OpenGL draws on the processor, a window is drawn by SDL's software renderer, which
// sends only the changed parts to the screen.
class SdlRenderer : public Renderer {
public:
    // An accelerated renderer with vsync on the window, else a software one. Null (with a
    // trace line) when neither can be made.
    static std::unique_ptr<SdlRenderer> onWindow(SdlWindow& window, SdlFonts& fonts);
    // A software renderer into a surface of the given pixel size.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height, SdlFonts& fonts);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const Clip& stage) override;
    // Draws another tree over the last render (the frame-time overlay), in stage units.
    void renderOver(const Clip& tree);
    void present() override;
    // Frees the textures the last frame did not draw (TreeDrawer::trim), and the cached
    // layer (a still frame needs none).
    void trim();
    // Partial redraws and the cached layer (on for a window, off off-screen).
    void setPartialRedraws(bool on);
    // The output lost its picture (or its textures): the next frame is drawn whole.
    void invalidate();
    // The drawing calls of the last frame drawn from the cached layer (0: none).
    std::size_t layerOps() const;
    bool saveScreenshot(const std::string& pngPath) override;
    // Low: shapes without antialiasing, textures sampled nearest. Medium and High:
    // antialiased and smooth; Medium rasterises scaled clips at coarser steps.
    void setQuality(Quality quality) override;
    Viewport viewport() const override;

    // The last rendered frame as opaque 0xAARRGGBB pixels, row by row; empty (with a
    // trace line) when it cannot be read. On a window, read before present().
    std::vector<std::uint32_t> readPixels(int& width, int& height) const;
    const RenderStats& lastFrame() const { return drawer_->stats(); }

private:
    // `surfaceWindow`: the window a software renderer draws into, shown by updating
    // the changed parts of its surface.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* surfaceWindow,
                SdlFonts& fonts);

    SDL_Renderer* renderer_;
    SDL_Surface* target_; // the off-screen surface, null on a window
    SDL_Window* window_;  // a window drawn into by the software renderer
    std::unique_ptr<TreeDrawer> drawer_;
    std::unique_ptr<KeptFrame> kept_;
};

} // namespace platform
