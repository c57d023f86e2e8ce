// The room engine on the shipped content: building the busiest view, and one engine
// step while a part is being dragged.

#include "core/BaseClass.h"
#include "core/GameApp.h"
#include "engine/World.h"
#include "engine/managerScreen.h"
#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// Measures the room engine inside a complete game that runs on recording backends and a temporary
// save folder. Each benchmark builds its own Game, whose constructor loads the content and opens
// the manager screen, then drives that screen directly through engine(). Setup, the search for the
// busiest view and the choice of a dragged object all come before the timed loops.
struct Game {
    platform::Library library;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    std::string saveDir = (std::filesystem::temp_directory_path() / "bimlow-engine-bench").string();
    platform::RecordingSystem system{saveDir};
    platform::Random random{7};
    // Takes references to the members above, so it has to be declared after them.
    platform::Runtime runtime{library, audio, http, files, system, random};
    std::unique_ptr<core::GameApp> app;

    Game() {
        library.loadAssets(BIMLOW_ASSET_DIR);
        runtime.options.headless = true;
        runtime.options.saveDir = saveDir;
        app = std::make_unique<core::GameApp>(runtime, core::GameApp::Setup{});
        // openScreen would switch only once its fade tween had finished, and nothing steps the
        // tweens here; this call switches at once.
        base().openScreenNow("manager");
    }
    ~Game() {
        // The app was built on the runtime, so it goes first. The folder is removed last, along
        // with whatever was saved until then.
        app.reset();
        runtime.reset();
        std::filesystem::remove_all(saveDir);
    }
    core::BaseClass& base() { return app->base(); }
    engine::managerScreen& engine() {
        // The cast is unchecked: it holds only while the manager screen is the running one.
        return *static_cast<engine::managerScreen*>(base().runningScreen.get());
    }
};

// The view with the most objects: a wall.
int busiestView(engine::managerScreen& e) {
    int best = 1;
    std::size_t most = 0;
    for (int position = 1; position <= 4; ++position) {
        e.makePos(position);
        std::size_t count = 0;
        for (const engine::WorldItem& object : e.itemArray)
            count += object ? 1 : 0;
        // A tie keeps the lower position: counts of 5, 9, 9 and 2 give 2. The search leaves the
        // engine at position 4, so callers must choose their view again.
        if (count > most) {
            most = count;
            best = position;
        }
    }
    return best;
}

void BM_MakePosBusiestView(benchmark::State& state) {
    Game game;
    engine::managerScreen& e = game.engine();
    int position = busiestView(e);
    for (auto _ : state) {
        e.makePos(position);
        benchmark::DoNotOptimize(e.itemArray.data());
    }
}
BENCHMARK(BM_MakePosBusiestView)->Unit(benchmark::kMicrosecond);

void BM_EngineUpdateWhileDragging(benchmark::State& state) {
    Game game;
    engine::managerScreen& e = game.engine();
    e.makePos(1);
    const engine::WorldItem* dragged = nullptr;
    for (const engine::WorldItem& object : e.itemArray)
        if (object) dragged = &object;
    // Must come before the drag starts, which dereferences the pointer.
    if (!dragged) {
        state.SkipWithError("no object to drag");
        return;
    }
    e.makeDragThing(dragged->clip, -1000, 1000, -1000, 1000);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        // The pointer circles (400, 240), x from 300 to 500 and y from 180 to 300, one turn in
        // about 188 steps, so each update sees a new position.
        game.base().mouse = {400 + 100 * std::sin(t / 30), 240 + 60 * std::cos(t / 30)};
        e.saveIval = 0; // the autosave is measured with the save record, not here
        e.update();
    }
}
BENCHMARK(BM_EngineUpdateWhileDragging);

} // namespace
