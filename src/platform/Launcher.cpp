#include "Launcher.h"

#include "Application.h"
#include "ConsoleOutput.h"
#include "GameLoop.h"
#include "Library.h"
#include "Options.h"
#include "Random.h"
#include "Runtime.h"
#include "Trace.h"
#include "WindowConfig.h"
#include "fs/DiskFiles.h"
#include "headless/RecordingAudio.h"
#include "headless/RecordingHttp.h"
#include "headless/RecordingSystem.h"
#include "host/Host.h"
#include "scenario/ScenarioRunner.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlCursors.h"
#include "sdl/SdlFonts.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlSystem.h"
#include "sdl/SdlWindow.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The loaded content library and its fonts, shared by everything that draws.
struct Content {
    Library library;
    SdlFonts fonts;
};

// --data, else the asset folder beside the binary (a build), else the installed one.
std::string findAssetDir(const Options& options) {
    // A folder given by the player is returned unchecked and never falls back to another; if it is
    // missing, `Library::loadAssets` reports it.
    if (!options.dataDir.empty()) return options.dataDir;
    std::string base;
    // SDL allocates this string, so it is copied and then released with SDL_free. On null, `base`
    // stays empty and a relative candidate is looked up from the working directory.
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    // Order matters: the folder beside the binary wins over the installed one. Joining an absolute
    // path to `base` gives that absolute path alone, so the second candidate may lie anywhere.
    for (const char* candidate : {"assets", BIMLOW_INSTALLED_ASSETS}) {
        fs::path dir = fs::path(base) / candidate;
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir.lexically_normal().string();
    }
    // Neither candidate is a folder. The path beside the binary is still returned, so that the
    // load error can name a place.
    return (fs::path(base) / "assets").string();
}

bool loadContent(const std::string& assetDir, std::span<const RequiredSymbol> required,
                 Library& library, SdlFonts& fonts) {
    LateFonts* late = hostLateFonts();
    std::vector<ContentError> errors = library.loadAssets(
        assetDir, [late](const std::string& path) { return late && late->isLate(path); });
    for (const auto& [family, files] : library.fonts()) {
        std::string error;
        if (!fonts.addFamily(family, files, assetDir, error))
            errors.push_back({"fonts.json", error});
    }
    for (const ContentError& e : errors)
        std::fprintf(stderr, "bimlow: broken content: %s: %s\n", e.file.c_str(), e.message.c_str());
    // What the game creates by name must be there: without it a screen would stay black.
    const std::vector<ContentError> missing = library.checkRequired(required);
    for (const ContentError& e : missing)
        std::fprintf(stderr, "bimlow: missing content: %s: %s\n", e.file.c_str(),
                     e.message.c_str());
    if (!missing.empty())
        std::fprintf(stderr, "bimlow: the game's files are incomplete: reinstall the game (%s)\n",
                     assetDir.c_str());
    else if (!errors.empty())
        std::fprintf(stderr, "bimlow: the game's assets in %s are broken; reinstall the game\n",
                     assetDir.c_str());
    return errors.empty() && missing.empty();
}

// A folder of its own for a headless run that was given no --save-dir, so that a
// script never touches the player's saves.
std::string temporarySaveDir() {
    std::error_code ec;
    // The tick count and a random number from 0 to 99999 keep runs apart: ticks 532 and random
    // bits 1234567 give `bimlow-headless-532-34567`.
    fs::path dir =
        fs::temp_directory_path(ec) / ("bimlow-headless-" + std::to_string(SDL_GetTicks64()) + "-" +
                                       std::to_string(Random::shared().nextBits() % 100000));
    fs::create_directories(dir, ec);
    return dir.string();
}

// Where the last frames of two renderers differ by more than 1 in a channel, if they do.
Done framesDiffer(SdlRenderer& a, SdlRenderer& b) {
    int wa = 0, ha = 0, wb = 0, hb = 0;
    std::vector<std::uint32_t> pa = a.readPixels(wa, ha), pb = b.readPixels(wb, hb);
    if (pa.empty() || wa != wb || ha != hb) return "cannot read the frames";
    for (std::size_t i = 0; i < pa.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            int ca = int(pa[i] >> shift & 0xFF), cb = int(pb[i] >> shift & 0xFF);
            if (std::abs(ca - cb) <= 1) continue;
            char where[160];
            std::snprintf(where, sizeof where,
                          "the frame drawn in parts has %06X at pixel %d, %d where the whole "
                          "one has %06X",
                          unsigned(pa[i] & 0xFFFFFF), int(i % std::size_t(wa)),
                          int(i / std::size_t(wa)), unsigned(pb[i] & 0xFFFFFF));
            return std::string(where);
        }
    }
    return std::nullopt;
}

int runHeadless(const Options& options, const Library& library, SdlFonts& fonts,
                const ApplicationFactory& makeApp) {
    RecordingAudio audio;
    RecordingHttp http;
    DiskFiles files;
    RecordingSystem system(options.saveDir.empty() ? temporarySaveDir() : options.saveDir);
    Runtime runtime(library, audio, http, files, system, Random::shared());
    runtime.options = options;

    std::unique_ptr<SdlRenderer> offscreen;
    auto screenshot = [&](const std::string& name) -> Done {
        if (options.screenshotDir.empty()) return "no --screenshot-dir given";
        if (!offscreen) offscreen = SdlRenderer::offscreen(800, 480, fonts);
        if (!offscreen) return "cannot make an off-screen renderer";
        offscreen->render(*runtime.stage);
        std::string path = (fs::path(options.screenshotDir) / (name + ".png")).string();
        if (!offscreen->saveScreenshot(path)) return "cannot write " + path;
        return std::nullopt;
    };
    // The frame drawn in parts over the last one, against the same frame drawn whole, at
    // a size that scales the design.
    std::unique_ptr<SdlRenderer> inParts, whole;
    auto compareRedraws = [&]() -> Done {
        if (!inParts) {
            inParts = SdlRenderer::offscreen(1000, 600, fonts);
            whole = SdlRenderer::offscreen(1000, 600, fonts);
            if (!inParts || !whole) return "cannot make an off-screen renderer";
            inParts->setPartialRedraws(true);
        }
        inParts->render(*runtime.stage);
        whole->render(*runtime.stage);
        return framesDiffer(*inParts, *whole);
    };
    HeadlessSession session{runtime, http, system, makeApp, screenshot, compareRedraws};
    return runScenarioFile(options.script, session, std::cout, options.gameTime);
}

// The display of a real window.
class WindowDisplay : public Display {
public:
    WindowDisplay(SdlWindow& window, SdlRenderer& renderer)
        : window_(window), renderer_(renderer) {}
    void setFullscreen(bool on) override { window_.setFullscreen(on); }
    bool fullscreen() const override { return window_.isFullscreen(); }
    void setQuality(Quality q) override {
        quality_ = q;
        renderer_.setQuality(q);
        qualityChanged_ = true;
    }
    Quality quality() const override { return quality_; }
    // True once after the render quality changed: the frame must be drawn anew.
    bool takeRedraw() { return std::exchange(qualityChanged_, false); }
    void setCursorVisible(bool visible) override { window_.showCursor(visible); }
    void setCursorShape(CursorShape shape) override { cursors_.show(shape); }
    CursorShape cursorShape() const override { return cursors_.shown(); }
    int screenWidth() const override {
        int w = 0, h = 0;
        window_.screenSize(w, h);
        return w;
    }
    int screenHeight() const override {
        int w = 0, h = 0;
        window_.screenSize(w, h);
        return h;
    }

private:
    SdlWindow& window_;
    SdlRenderer& renderer_;
    SdlCursors cursors_;
    Quality quality_ = Quality::High;
    bool qualityChanged_ = false;
};

// The window, its renderer and the steady clock as the game loop sees them.
class WindowOutput : public LoopWindow, public LoopClock {
public:
    WindowOutput(SdlWindow& window, SdlRenderer& renderer, WindowDisplay& display, SdlFonts& fonts)
        : window_(window), renderer_(renderer), display_(display), fonts_(fonts),
          start_(Clock::now()) {}
    void waitEvents(double seconds, WindowEvents& out) override {
        window_.waitEvents(seconds, out, renderer_.viewport());
        if (display_.takeRedraw()) out.redraw = true;
        if (fonts_.takeArrivals()) out.redraw = true;
        if (out.redraw) renderer_.invalidate();
    }
    int present(const Clip& stage, const Clip* overlay) override {
        renderer_.render(stage);
        if (overlay) renderer_.renderOver(*overlay);
        renderer_.present();
        return renderer_.lastFrame().redrawnItems;
    }
    double pixelsPerUnit() const override { return renderer_.viewport().scale; }
    double refreshRate() const override { return window_.refreshRate(); }
    void idle() override {
        renderer_.trim();
#ifdef __GLIBC__
        malloc_trim(0); // what was freed goes back to the system, not only to the heap
#endif
    }
    double now() override {
        return std::chrono::duration<double>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    SdlWindow& window_;
    SdlRenderer& renderer_;
    WindowDisplay& display_;
    SdlFonts& fonts_;
    Clock::time_point start_;
};

// A windowed run writes its trace to bimlow.log beside the saves, where a player can
// find it for a report; the terminal shows it only with --verbose.
void openTraceFile() {
#ifdef __EMSCRIPTEN__
    return; // a page's trace is its console
#endif
    std::error_code ec;
    fs::path dir = fs::path(makeHostSystem()->userDataDir()) / "Tolvane" / "Velmora";
    fs::create_directories(dir, ec);
    const fs::path path = dir / "bimlow.log";
    if (!setTraceFile(path.string()))
        std::fprintf(stderr, "bimlow: cannot write the log %s\n", path.string().c_str());
}

// The remembered window lives in the user's config folder, apart from the saves.
std::string windowConfigPath(const SdlSystem& system) {
    return (fs::path(system.userConfigDir()) / "Tolvane" / "Velmora" / WindowConfig::kFileName)
        .string();
}

// Everything a windowed game runs on, in the order it is built (and the reverse of the
// order it goes). It lives on the heap: in a browser it outlives `launch`.
struct WindowedGame {
    std::shared_ptr<Content> content;
    std::unique_ptr<Files> files = makeHostFiles();
    std::unique_ptr<SdlSystem> system = makeHostSystem();
    std::string configPath;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowDisplay> display;
    std::unique_ptr<Application> app;
    std::unique_ptr<WindowOutput> output;
    std::unique_ptr<GameLoop> loop;
    bool showFps = false;
    // --windowed is for one run: it does not make the next start windowed.
    bool windowedForThisRun = false;
    bool fullscreenBefore = true;

    ~WindowedGame() {
        loop.reset();
        app.reset();
        setFontMetrics(nullptr);
    }

    // After the loop: the frame counts asked for, the remembered window.
    void ended() {
        if (showFps)
            std::printf("frames: %lld drawn, %lld unchanged and not drawn, in %.1f s\n",
                        loop->stats().totalPresented(), loop->stats().totalSkipped(),
                        output->now());
        WindowConfig left = window->config();
        if (windowedForThisRun && !left.fullscreen) left.fullscreen = fullscreenBefore;
        left.write(*files, configPath);
    }
};

// Opens the window and starts the game; null (with the reason printed) when it cannot.
std::shared_ptr<WindowedGame> startWindowed(Options options, std::shared_ptr<Content> content,
                                            const ApplicationFactory& makeApp) {
    auto game = std::make_shared<WindowedGame>();
    game->content = std::move(content);
    game->configPath = windowConfigPath(*game->system);
    std::optional<WindowConfig> remembered = WindowConfig::read(*game->files, game->configPath);
    // A player who left full screen last time starts in a window again.
    game->windowedForThisRun = options.windowed;
    game->fullscreenBefore = remembered ? remembered->fullscreen : true;
    if (remembered && !remembered->fullscreen) options.windowed = true;

    std::string error;
    // The window opens as a window: the game itself goes full screen at start, unless
    // it was asked to stay in a window (--windowed).
    game->window = SdlWindow::create(false, error, remembered);
    if (!game->window) {
        std::fprintf(stderr, "bimlow: cannot open a window: %s\n", error.c_str());
        return nullptr;
    }
    game->renderer = SdlRenderer::onWindow(*game->window, game->content->fonts);
    if (!game->renderer) {
        std::fprintf(stderr, "bimlow: cannot draw into the window\n");
        return nullptr;
    }
    game->window->holdMinimumSize();
    game->audio = std::make_unique<MixerAudio>();
    game->http = makeHostHttp();
    game->runtime = std::make_unique<Runtime>(game->content->library, *game->audio, *game->http,
                                              *game->files, *game->system, Random::shared());
    game->runtime->options = options;
    game->display = std::make_unique<WindowDisplay>(*game->window, *game->renderer);
    game->runtime->setDisplay(game->display.get());
    game->app = makeApp(*game->runtime);
    game->output = std::make_unique<WindowOutput>(*game->window, *game->renderer, *game->display,
                                                  game->content->fonts);
    game->loop =
        std::make_unique<GameLoop>(*game->runtime, *game->app, *game->output, *game->output);
    game->loop->showStats(options.showFps);
    game->showFps = options.showFps;
    return game;
}

} // namespace

int launch(int argc, const char* const* argv, const ApplicationFactory& makeApp,
           std::span<const RequiredSymbol> required) {
    useParentConsole();
    std::string error;
    std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "bimlow: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("bimlow %s\n", BIMLOW_VERSION);
        return 0;
    }
    Random::shared().reseed(options->seedGiven
                                ? options->seed
                                : static_cast<std::uint64_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));

    setTraceEcho(options->verbose);
    if (!options->headless) openTraceFile();
    auto content = std::make_shared<Content>();
    content->fonts.setLateFonts(hostLateFonts());
    if (!loadContent(findAssetDir(*options), required, content->library, content->fonts)) return 1;
    setFontMetrics(&content->fonts);
    if (options->headless) {
        int status = runHeadless(*options, content->library, content->fonts, makeApp);
        setFontMetrics(nullptr);
        return status;
    }
    std::shared_ptr<WindowedGame> game = startWindowed(*options, std::move(content), makeApp);
    if (!game) {
        setFontMetrics(nullptr);
        return 1;
    }
    // The game ends when the last turn has run; on a desktop that is before this
    // returns, in a browser the page goes on turning it after `launch` has returned.
    driveLoop(*game->loop, [game]() mutable {
        game->ended();
        game.reset();
    });
    return 0;
}

} // namespace platform
