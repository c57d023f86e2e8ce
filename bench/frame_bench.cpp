// One frame of real views, as the window's game loop makes it: the logic step, the
// look for a change (StageWatch), and the drawing when there is one (the software
// renderer at the design size). "Still" is a frame of a view where nothing moves,
// which draws nothing; "Drawn" is the cost of a frame that must be drawn.

#include "core/BaseClass.h"
#include "core/GameApp.h"
#include "engine/managerScreen.h"
#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StageWatch.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

enum View { kStartScreen, kPodium, kOfficeWall };

// The game on headless backends with the shipped content, showing one view settled.
struct ShownView {
    platform::Library library;
    platform::SdlFonts fonts;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    std::string saveDir = (std::filesystem::temp_directory_path() / "bimlow-frame-bench").string();
    platform::RecordingSystem system{saveDir};
    platform::Random random{7};
    platform::Runtime runtime{library, audio, http, files, system, random};
    std::unique_ptr<core::GameApp> app;
    std::unique_ptr<platform::SdlRenderer> renderer;
    platform::StageWatch watch;

    explicit ShownView(View view) {
        platform::setTraceEcho(false); // the handlers still to come say so every frame
        library.loadAssets(BIMLOW_ASSET_DIR);
        for (const auto& [family, fontFiles] : library.fonts()) {
            std::string error;
            fonts.addFamily(family, fontFiles, BIMLOW_ASSET_DIR, error);
        }
        platform::setFontMetrics(&fonts);
        runtime.options.headless = true;
        runtime.options.saveDir = saveDir;
        app = std::make_unique<core::GameApp>(runtime, core::GameApp::Setup{});
        core::BaseClass& base = app->base();
        if (view == kStartScreen) {
            base.openScreenNow("start");
        } else {
            // The show's opening already seen: the podium with the curtain open.
            base.stores.statusArray[1].set("first_level", 1);
            if (view == kOfficeWall) base.stores.statusArray[1].set("bimlow_level", 13);
            base.makeProgress("level_pos1", view == kOfficeWall ? 2 : 10);
            base.openScreenNow("manager");
        }
        steps(180); // fades and openings over
        renderer = platform::SdlRenderer::offscreen(800, 480, fonts);
        frame();
    }
    ~ShownView() {
        renderer.reset();
        app.reset();
        runtime.reset();
        platform::setFontMetrics(nullptr);
        std::filesystem::remove_all(saveDir);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            runtime.step([this] { app->step(); });
    }
    // One loop turn: a step, then a drawing only when the stage changed.
    bool frame() {
        steps(1);
        if (!watch.changed(*runtime.stage)) return false;
        renderer->render(*runtime.stage);
        watch.presented();
        return true;
    }
};

void BM_FrameStill(benchmark::State& state) {
    ShownView shown(static_cast<View>(state.range(0)));
    int drawn = 0;
    for (auto _ : state)
        drawn += shown.frame() ? 1 : 0;
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameStill)
    ->ArgName("view")
    ->Arg(kStartScreen)
    ->Arg(kPodium)
    ->Arg(kOfficeWall)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDrawn(benchmark::State& state) {
    ShownView shown(static_cast<View>(state.range(0)));
    for (auto _ : state) {
        shown.steps(1);
        shown.renderer->render(*shown.runtime.stage);
    }
    state.counters["draws"] = shown.renderer->lastFrame().drawnItems;
}
BENCHMARK(BM_FrameDrawn)
    ->ArgName("view")
    ->Arg(kStartScreen)
    ->Arg(kPodium)
    ->Arg(kOfficeWall)
    ->Unit(benchmark::kMillisecond);

void BM_StageFingerprint(benchmark::State& state) {
    ShownView shown(static_cast<View>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::StageWatch::fingerprint(*shown.runtime.stage));
}
BENCHMARK(BM_StageFingerprint)
    ->ArgName("view")
    ->Arg(kPodium)
    ->Arg(kOfficeWall)
    ->Unit(benchmark::kMicrosecond);

} // namespace
