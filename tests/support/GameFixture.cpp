/*
 * Runs the game without a screen for tests: the constructor loads the content, start builds a game
 * on the fixture's runtime, and tests then feed it input and logic steps by hand. Both restart and
 * the destructor drop the game before resetting the runtime it was built on.
 */
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace testing_support {

GameFixture::GameFixture() {
    std::vector<platform::ContentError> errors = library.loadAssets(BIMLOW_ASSET_DIR);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front().file << ": " << errors.front().message;
    runtime.options.headless = true;
}

GameFixture::~GameFixture() {
    app.reset();
    runtime.reset();
}

core::BaseClass& GameFixture::start(int platformNumber, core::BuildFlags flags) {
    platform_ = platformNumber;
    flags_ = flags;
    runtime.options.platform = platformNumber;
    core::GameApp::Setup setup;
    setup.soundControl = &sounds;
    setup.flags = flags;
    setup.links = &links;
    setup.sounds = &soundService;
    setup.language = &languageService;
    app = std::make_unique<core::GameApp>(runtime, setup);
    return base();
}

core::BaseClass& GameFixture::restart() {
    app.reset();
    runtime.reset();
    return start(platform_, flags_);
}

void GameFixture::steps(int n) {
    for (int i = 0; i < n; ++i)
        runtime.step([this] { app->step(); });
}

void GameFixture::send(platform::InputEvent::Type type, platform::Point p) {
    app->handle({type, p});
}

void GameFixture::send(const platform::InputEvent& event) {
    app->handle(event);
}

// The press is held for one logic step, and no step follows the release.
void GameFixture::tap(platform::Point p) {
    send(platform::InputEvent::Type::PointerDown, p);
    steps(1);
    send(platform::InputEvent::Type::PointerUp, p);
}

} // namespace testing_support
