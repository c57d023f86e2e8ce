// A scenario script played against the game on a level of the test's own, whose object
// d1 takes one item: the script drives the inventory as a player would.
#include "core/GameApp.h"
#include "inventory_fixture.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scenario/Script.h"
#include "support/HeadlessRuntime.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using inventory_test::ItemWorld;

// The sound service for the lifetime of one game (the scenario's restart makes another).
struct BoundSounds {
    explicit BoundSounds(platform::Runtime& runtime) {
        sounds.bind(runtime);
        sounds.loadLibrary(BIMLOW_ASSET_DIR);
    }
    BoundSounds(const BoundSounds&) = delete;
    BoundSounds& operator=(const BoundSounds&) = delete;

    services::Sounds sounds; // unbinds itself when it goes
};

class SoundGame : private BoundSounds, public core::GameApp {
public:
    explicit SoundGame(platform::Runtime& runtime)
        : BoundSounds(runtime), GameApp(runtime, setup(*this)) {}

private:
    // Reads only the sound part, which is built before the game part.
    static Setup setup(BoundSounds& bound) {
        Setup s;
        s.soundControl = &bound.sounds.control();
        s.sounds = &bound.sounds;
        return s;
    }
};

// Gives an empty string when the file cannot be opened, which the test checks for before it runs
// the script.
std::string readScript(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(InventoryScenario, ItemsAreDraggedAndTappedOntoObjectsThatTakeThemOrNot) {
    platform::setTraceEcho(false);
    testing_support::HeadlessRuntime<> headless;
    ASSERT_TRUE(headless.library.loadAssets(BIMLOW_ASSET_DIR).empty());
    headless.runtime.options.headless = true;

    std::vector<std::string> log;
    int accepts = 10;
    engine::ScopedWorldRow row{1, [&](int level, engine::managerScreen& e) {
                                   return std::make_unique<ItemWorld>(level, e, log, accepts);
                               }};
    auto makeGame = [](platform::Runtime& runtime) { return std::make_unique<SoundGame>(runtime); };
    platform::HeadlessSession session{headless.runtime, headless.http, headless.system,
                                      makeGame,         nullptr,       nullptr};
    platform::ScenarioRunner runner(session);
    std::ostringstream out;
    const std::string script = readScript(BIMLOW_TEST_DATA "/scenarios/inventory_use.scn");
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(runner.run(platform::parseScript(script), out), 0) << out.str();
    EXPECT_NE(out.str().find(" passed, 0 failed"), std::string::npos) << out.str();
    EXPECT_NE(std::find(log.begin(), log.end(), "release d2 10"), log.end())
        << "the refused drag reached d2 with the stick";
    platform::setTraceEcho(true);
}

} // namespace
