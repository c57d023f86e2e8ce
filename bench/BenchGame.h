/*
 * Runs the real game headless for benchmarks: the constructor loads the assets, makes a GameApp
 * over the runtime and goes straight to the manager screen, which engine() then hands out. The
 * destructor drops the app before resetting the runtime, and deletes the save folder last.
 */
#pragma once

// The game on the shipped content and headless backends, on the game screen, for the
// benchmarks that drive the engine.
#include "core/BaseClass.h"
#include "core/GameApp.h"
#include "engine/managerScreen.h"
#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

struct Game {
    platform::Library library;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    std::string saveDir = (std::filesystem::temp_directory_path() / "bimlow-engine-bench").string();
    // Members initialise in declaration order, so saveDir must stay declared above this one.
    platform::RecordingSystem system{saveDir};
    platform::Random random{7};
    platform::Runtime runtime{library, audio, http, files, system, random};
    std::unique_ptr<core::GameApp> app;

    Game() {
        library.loadAssets(BIMLOW_ASSET_DIR);
        runtime.options.headless = true;
        runtime.options.saveDir = saveDir;
        app = std::make_unique<core::GameApp>(runtime, core::GameApp::Setup{});
        base().openScreenNow("manager");
    }
    ~Game() {
        app.reset();
        runtime.reset();
        std::filesystem::remove_all(saveDir);
    }
    core::BaseClass& base() { return app->base(); }
    // The cast is unchecked: it holds only while the manager screen is running, and switching
    // screens leaves earlier references dangling.
    engine::managerScreen& engine() {
        return *static_cast<engine::managerScreen*>(base().runningScreen.get());
    }
};

} // namespace bench
