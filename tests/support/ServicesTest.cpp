/*
 * Puts a game with its real services together for each test and takes it apart again. The services
 * are bound and loaded before the game starts, and unbound while its runtime still exists. Trace
 * echo is off for the length of a test.
 */
#include "support/ServicesTest.h"

#include "platform/Trace.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testing_support {

void ServicesTest::SetUp() {
    platform::clearTrace();
    platform::setTraceEcho(false);
}

void ServicesTest::TearDown() {
    stop();
    platform::setTraceEcho(true);
}

core::BaseClass& ServicesTest::start(int platformNumber, core::BuildFlags flags,
                                     std::string_view links) {
    // A second start in one test must first release the services bound to the old runtime.
    stop();
    fixture = std::make_unique<GameFixture>();
    sounds().bind(game().runtime);
    EXPECT_TRUE(sounds().loadLibrary(BIMLOW_ASSET_DIR));
    language().bind(game().runtime);
    game().links.bind(&game().system);
    if (links.empty())
        game().links.loadText(shippedFile("links.json"), "links.json");
    else
        game().links.loadText(std::string(links), "the test's links");
    return game().start(platformNumber, flags);
}

void ServicesTest::stop() {
    if (!fixture) return;
    sounds().unbind();
    language().unbind();
    fixture.reset();
}

std::string ServicesTest::shippedFile(const std::string& name) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(std::string(BIMLOW_ASSET_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ServicesTest::loadShippedTexts() {
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(language().processXML(shippedFile(std::string(services::Language::kFileName))));
}

int ServicesTest::played(const std::string& cue) {
    const auto& cues = sounds().cuesPlayed();
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
}

} // namespace testing_support
