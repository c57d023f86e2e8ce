// The browser's host: saves in the page's IndexedDB, requests through the browser's
// fetch, and the loop turned by the browser's animation frames.
#include "BrowserFiles.h"
#include "BrowserProbe.h"
#include "FetchHttp.h"
#include "platform/GameLoop.h"
#include "platform/host/Host.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace platform {

namespace {

// The save folder, mounted on IndexedDB by the page before the game starts.
constexpr const char* kStorageDir = "/persist";

class BrowserSystem : public SdlSystem {
public:
    std::string userDataDir() const override { return kStorageDir; }
};

// The CJK fonts are a package of their own (bimlow-cjk.data), which the page loads
// when a text first needs them, unless the browser's language needed them at start.
class BrowserLateFonts : public LateFonts {
public:
    bool isLate(const std::string& path) const override {
        return path.find("CJK") != std::string::npos;
    }
    void fetch(const std::string&) override {
        EM_ASM({
            if (Module.bimlowFetchLateFonts) Module.bimlowFetchLateFonts();
        });
    }
};

// The loop the page turns, and what runs after its last turn.
struct DrivenLoop {
    GameLoop* loop = nullptr;
    std::function<void()> ended;
    bool firstFrameTold = false;
};
DrivenLoop* gDriven = nullptr;

void turnOnce(void*) {
    GameLoop& loop = *gDriven->loop;
    if (loop.turn(false)) {
        if (!gDriven->firstFrameTold && loop.stats().totalPresented() > 0) {
            gDriven->firstFrameTold = true;
            EM_ASM({
                if (Module.bimlowFirstFrame) Module.bimlowFirstFrame();
            });
        }
        return;
    }
    emscripten_cancel_main_loop();
    setProbedLoop(nullptr);
    loop.finish();
    std::function<void()> ended = std::move(gDriven->ended);
    delete gDriven;
    gDriven = nullptr;
    ended();
    syncBrowserStorage();
    EM_ASM({
        if (Module.bimlowEnded) Module.bimlowEnded();
    });
}

// A hidden page may be closed without another turn: the game saves as it does when it
// ends, and the page stores the saves.
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && gDriven) gDriven->loop->finish();
    return EM_FALSE;
}

} // namespace

std::unique_ptr<Files> makeHostFiles() {
    return std::make_unique<BrowserFiles>();
}

std::unique_ptr<SdlSystem> makeHostSystem() {
    return std::make_unique<BrowserSystem>();
}

std::unique_ptr<Http> makeHostHttp() {
    return std::make_unique<FetchHttp>();
}

LateFonts* hostLateFonts() {
    static BrowserLateFonts late;
    return &late;
}

void driveLoop(GameLoop& loop, std::function<void()> ended) {
    gDriven = new DrivenLoop{&loop, std::move(ended)};
    setProbedLoop(&loop);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibilityChange);
    // On every resize of the page SDL sets the canvas's size again, which clears the
    // canvas even when the size stays; a still game would leave it black. The page's
    // listener runs after SDL's.
    EM_ASM({
        window.addEventListener(
            "resize", function() { Module._bimlow_canvas_cleared(); });
    });
    // Frame rate 0: one turn per animation frame of the browser. The function returns
    // (the page turns the loop from now on); what `launch` built lives on the heap.
    emscripten_set_main_loop_arg(turnOnce, nullptr, 0, EM_FALSE);
}

} // namespace platform

// The next turn draws the whole frame, as after the window was uncovered.
extern "C" EMSCRIPTEN_KEEPALIVE void bimlow_canvas_cleared() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&event);
}
