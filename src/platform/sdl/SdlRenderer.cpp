/*
 * Owns an SDL renderer, aimed at a window or at a memory surface, and hands display trees to a
 * TreeDrawer to be drawn through it. The two factories are the only way in, and give null on
 * failure. A frame runs render(), then optionally renderOver(), then present(), and pixels are
 * read or saved before present(). The same calls work off screen, where present() has nothing to
 * do.
 */
#include "SdlRenderer.h"

#include "SdlWindow.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>

namespace platform {

std::unique_ptr<SdlRenderer> SdlRenderer::onWindow(SdlWindow& window, SdlFonts& fonts) {
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        trace(std::string("renderer: no accelerated renderer (") + SDL_GetError() +
              "), drawing in software");
        renderer = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        trace(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, fonts));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, SdlFonts& fonts) {
    if (width <= 0 || height <= 0) {
        trace("renderer: an off-screen size must be positive");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface there is no renderer either, so one check covers both failures.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        trace(std::string("renderer: cannot make an off-screen renderer: ") + SDL_GetError());
        // A software renderer does not own its surface, so it is freed separately.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, fonts));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, SdlFonts& fonts)
    : renderer_(renderer), target_(target), drawer_(std::make_unique<TreeDrawer>(renderer, fonts)) {
}

// The drawer is reset by hand because members are destroyed after this body, when the renderer
// would already be gone. The surface goes last, as the renderer draws into it.
SdlRenderer::~SdlRenderer() {
    drawer_.reset(); // its textures go before the renderer
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

// Asks SDL afresh on each call, so a resized output takes effect at the next render. If SDL cannot
// tell the size, the viewport is fitted to 800 by 480.
Viewport SdlRenderer::viewport() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return Viewport::fit(800, 480);
    return Viewport::fit(w, h);
}

void SdlRenderer::render(const Clip& stage) {
    Viewport view = viewport();
    Matrix base{view.scale, 0, 0, view.scale, view.offsetX, view.offsetY};
    // The drawer clears the output to black (or to the opaque backdrop it draws first).
    drawer_->draw(stage, base, view.scale, view.outputWidth, view.outputHeight);
    // SDL may queue drawing commands; off screen no real present follows to carry them out, so
    // they are flushed here.
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::renderOver(const Clip& tree) {
    Viewport view = viewport();
    Matrix base{view.scale, 0, 0, view.scale, view.offsetX, view.offsetY};
    drawer_->drawOver(tree, base);
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::present() {
    if (!target_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::setQuality(Quality quality) {
    drawer_->setQuality(quality);
}

// Width and height stay 0 on failure and are set only together with a full set of pixels.
std::vector<std::uint32_t> SdlRenderer::readPixels(int& width, int& height) const {
    std::vector<std::uint32_t> pixels;
    width = height = 0;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        trace(std::string("renderer: no frame to read: ") + SDL_GetError());
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             w * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        trace(std::string("renderer: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    for (std::uint32_t& p : pixels)
        p |= 0xFF000000u; // the frame is opaque whatever the blending left in alpha
    width = w;
    height = h;
    return pixels;
}

bool SdlRenderer::saveScreenshot(const std::string& pngPath) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = readPixels(w, h);
    if (pixels.empty()) return false;
    std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
    std::error_code ec;
    // A bare file name has no parent; ec then stays clear and the file goes to the current folder.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        trace("cannot make the folder " + parent.string() + " for a screenshot: " + ec.message());
        return false;
    }
    // The surface borrows the vector's memory without copying, so pixels must outlive it. Rows are
    // packed: 800 pixels make a pitch of 3200 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), w, h, 32, w * static_cast<int>(sizeof(std::uint32_t)),
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        trace(std::string("cannot write screenshot ") + pngPath + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) trace("cannot write screenshot " + pngPath + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace platform
