#include "SdlRenderer.h"

#include "KeptFrame.h"
#include "SdlWindow.h"
#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <string_view>

namespace platform {

namespace {

// True when the machine shows no graphics device that OpenGL could draw with (no DRM
// render node, no NVIDIA device): any OpenGL there is done on the processor.
bool noGraphicsDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return !std::filesystem::exists("/dev/nvidia0", ec);
}

// True when the renderer draws through OpenGL done on the processor (Mesa's llvmpipe
// or softpipe, or another software rasteriser).
bool onSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl")
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (gl.find(soft) != std::string_view::npos) return true;
    return false;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::onWindow(SdlWindow& window, SdlFonts& fonts) {
    // OpenGL done on the processor fills every pixel of every frame it is given, and
    // shows a frame by copying the whole window; SDL's own software renderer draws into
    // the window's surface, which keeps the last frame, so that only the parts that
    // changed are drawn and sent to the screen. Without a graphics device it is chosen
    // before an OpenGL is even started (one holds some 30 MB); unless a driver was asked
    // for (SDL_RENDER_DRIVER).
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choose = !(asked && *asked);
    SDL_Renderer* renderer = nullptr;
    if (choose && noGraphicsDevice()) {
        trace("renderer: no graphics device; drawing with SDL's software renderer");
    } else {
        renderer = SDL_CreateRenderer(window.handle(), -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            trace(std::string("renderer: no accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
        } else if (choose && onSoftwareGl(renderer)) {
            trace("renderer: the OpenGL here draws in software; drawing with SDL's own");
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) {
        // The window's surface shown as it is (X11's shared memory), not through an
        // OpenGL texture of the whole window (SDL_FRAMEBUFFER_ACCELERATION decides).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) { // a video system without such a surface (Wayland): SDL's default
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            renderer = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer) {
        trace(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, software ? window.handle() : nullptr, fonts));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, SdlFonts& fonts) {
    if (width <= 0 || height <= 0) {
        trace("renderer: an off-screen size must be positive");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        trace(std::string("renderer: cannot make an off-screen renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr, fonts));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* surfaceWindow,
                         SdlFonts& fonts)
    : renderer_(renderer), target_(target), window_(surfaceWindow),
      drawer_(std::make_unique<TreeDrawer>(renderer, fonts)),
      kept_(std::make_unique<KeptFrame>(renderer, !target && !surfaceWindow)) {
    kept_->setPartial(!target); // a window; off-screen frames are drawn whole unless asked
}

SdlRenderer::~SdlRenderer() {
    kept_.reset(); // its textures, and the drawer's, go before the renderer
    drawer_.reset();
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
    // The list starts with the output's clear (black, or the opaque backdrop drawn first).
    drawer_->build(stage, base, view.scale, view.outputWidth, view.outputHeight,
                   kept_->startFrame());
    KeptFrame::Cost cost = kept_->draw(view.outputWidth, view.outputHeight);
    RenderStats& stats = drawer_->stats();
    stats.redrawnItems = cost.ops;
    stats.redrawnPixels = cost.pixels;
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::renderOver(const Clip& tree) {
    Viewport view = viewport();
    Matrix base{view.scale, 0, 0, view.scale, view.offsetX, view.offsetY};
    std::size_t from = kept_->frame().size();
    drawer_->buildOver(tree, base, kept_->frame());
    drawer_->stats().redrawnItems += kept_->drawOver(from);
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::trim() {
    drawer_->trim();
    kept_->dropLayer();
}

void SdlRenderer::setPartialRedraws(bool on) {
    kept_->setPartial(on);
}

void SdlRenderer::invalidate() {
    kept_->invalidate();
}

std::size_t SdlRenderer::layerOps() const {
    return kept_->layerOps();
}

void SdlRenderer::present() {
    if (target_) return;
    if (!window_) {
        kept_->toWindow();
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer has drawn into the window's surface: only what changed goes
    // to the screen.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : kept_->changed())
        rects.push_back(r.sdl());
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlRenderer::setQuality(Quality quality) {
    drawer_->setQuality(quality);
    kept_->invalidate(); // the textures' sampling may have changed
}

std::vector<std::uint32_t> SdlRenderer::readPixels(int& width, int& height) const {
    std::vector<std::uint32_t> pixels;
    width = height = 0;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        trace(std::string("renderer: no frame to read: ") + SDL_GetError());
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(w) * h);
    kept_->bind();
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
