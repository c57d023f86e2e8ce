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
#include "net/CurlHttp.h"
#include "scenario/ScenarioRunner.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlFonts.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlSystem.h"
#include "sdl/SdlWindow.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// --data, else the asset folder beside the binary (a build), else the installed one.
std::string findAssetDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    for (const char* candidate : {"assets", BIMLOW_INSTALLED_ASSETS}) {
        fs::path dir = fs::path(base) / candidate;
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir.lexically_normal().string();
    }
    return (fs::path(base) / "assets").string();
}

bool loadContent(const std::string& assetDir, Library& library, SdlFonts& fonts) {
    std::vector<ContentError> errors = library.loadAssets(assetDir);
    for (const auto& [family, files] : library.fonts()) {
        std::string error;
        if (!fonts.addFamily(family, files, assetDir, error))
            errors.push_back({"fonts.json", error});
    }
    for (const ContentError& e : errors)
        std::fprintf(stderr, "bimlow: broken content: %s: %s\n", e.file.c_str(), e.message.c_str());
    if (!errors.empty())
        std::fprintf(stderr, "bimlow: the game's assets in %s are broken; reinstall the game\n",
                     assetDir.c_str());
    return errors.empty();
}

// A folder of its own for a headless run that was given no --save-dir, so that a
// script never touches the player's saves.
std::string temporarySaveDir() {
    std::error_code ec;
    fs::path dir =
        fs::temp_directory_path(ec) / ("bimlow-headless-" + std::to_string(SDL_GetTicks64()) + "-" +
                                       std::to_string(Random::shared().nextBits() % 100000));
    fs::create_directories(dir, ec);
    return dir.string();
}

int runHeadless(const Options& options, const Library& library, SdlFonts& fonts,
                const ApplicationFactory& makeApp) {
    setTraceEcho(false);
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
    HeadlessSession session{runtime, http, system, makeApp, screenshot};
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
    Quality quality_ = Quality::High;
    bool qualityChanged_ = false;
};

// The window, its renderer and the steady clock as the game loop sees them.
class WindowOutput : public LoopWindow, public LoopClock {
public:
    WindowOutput(SdlWindow& window, SdlRenderer& renderer, WindowDisplay& display)
        : window_(window), renderer_(renderer), display_(display), start_(Clock::now()) {}
    void waitEvents(double seconds, WindowEvents& out) override {
        window_.waitEvents(seconds, out, renderer_.viewport());
        if (display_.takeRedraw()) out.redraw = true;
    }
    int present(const Clip& stage, const Clip* overlay) override {
        renderer_.render(stage);
        if (overlay) renderer_.renderOver(*overlay);
        renderer_.present();
        return renderer_.lastFrame().drawnItems;
    }
    double refreshRate() const override { return window_.refreshRate(); }
    void idle() override { renderer_.trim(); }
    double now() override { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    SdlWindow& window_;
    SdlRenderer& renderer_;
    WindowDisplay& display_;
    Clock::time_point start_;
};

// The remembered window lives in the user's config folder, apart from the saves.
std::string windowConfigPath(const SdlSystem& system) {
    return (fs::path(system.userConfigDir()) / "Tolvane" / "Velmora" / WindowConfig::kFileName)
        .string();
}

int runWindowed(Options options, const Library& library, SdlFonts& fonts,
                const ApplicationFactory& makeApp) {
    DiskFiles files;
    SdlSystem system;
    const std::string configPath = windowConfigPath(system);
    std::optional<WindowConfig> remembered = WindowConfig::read(files, configPath);
    // A player who left full screen last time starts in a window again.
    if (remembered && !remembered->fullscreen) options.windowed = true;

    std::string error;
    // The window opens as a window: the game itself goes full screen at start, unless
    // it was asked to stay in a window (--windowed).
    std::unique_ptr<SdlWindow> window = SdlWindow::create(false, error, remembered);
    if (!window) {
        std::fprintf(stderr, "bimlow: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::onWindow(*window, fonts);
    if (!renderer) {
        std::fprintf(stderr, "bimlow: cannot draw into the window\n");
        return 1;
    }
    MixerAudio audio;
    CurlHttp http;
    Runtime runtime(library, audio, http, files, system, Random::shared());
    runtime.options = options;
    WindowDisplay display(*window, *renderer);
    runtime.setDisplay(&display);
    std::unique_ptr<Application> app = makeApp(runtime);

    WindowOutput output(*window, *renderer, display);
    GameLoop loop(runtime, *app, output, output);
    loop.showStats(options.showFps);
    loop.run();
    if (options.showFps)
        std::printf("frames: %lld drawn, %lld unchanged and not drawn, in %.1f s\n",
                    loop.stats().totalPresented(), loop.stats().totalSkipped(), output.now());
    window->config().write(files, configPath);
    app.reset();
    return 0;
}

} // namespace

int launch(int argc, const char* const* argv, const ApplicationFactory& makeApp) {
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

    Library library;
    SdlFonts fonts;
    if (!loadContent(findAssetDir(*options), library, fonts)) return 1;
    setFontMetrics(&fonts);
    int status = options->headless ? runHeadless(*options, library, fonts, makeApp)
                                   : runWindowed(*options, library, fonts, makeApp);
    setFontMetrics(nullptr);
    return status;
}

} // namespace platform
