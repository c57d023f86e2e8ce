#include "language_fixture.h"
#include "platform/net/CurlHttp.h"
#include "support/HeadlessRuntime.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <functional>
#include <thread>

using services_test::translationXml;
using testing_support::LoopbackServer;
using testing_support::SilentListener;

namespace {

const std::string kPath = "/translate/translate_xml_mr_bimlow.xml";

// The service on the real web loader, fetching from a server on this machine.
struct LanguageOnlineTest : ::testing::Test, testing_support::HeadlessRuntime<platform::CurlHttp> {

    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
        files.files["translate_xml_mr_bimlow.xml"] =
            translationXml({{"Start", {{"Master", "Start local"}}}});
        services::Language::bind(runtime);
    }
    void TearDown() override {
        services::Language::unbind();
        platform::setTraceEcho(true);
    }

    // Loads from the service at `base` and polls once per "frame" until `done`.
    void loadFrom(const std::string& base, const std::function<bool()>& done, double seconds = 5) {
        runtime.options.translationUrl = base;
        services::Language::loadTranslation();
        auto start = std::chrono::steady_clock::now();
        while (!done() &&
               std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static bool traced(const std::string& line) {
        const auto& lines = platform::traceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(LanguageOnlineTest, TheServedFileIsUsed) {
    LoopbackServer server(LoopbackServer::Routes{
        {kPath, {"200 OK", translationXml({{"Start", {{"Master", "Go!"}}}})}}});
    ASSERT_NE(server.port(), 0);
    loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
    EXPECT_EQ(services::Language::checkWord("Start"), "Go!");
    EXPECT_EQ(server.paths(), std::vector<std::string>{kPath});
}

TEST_F(LanguageOnlineTest, AMissingFileOnTheServerFallsBackToTheLocalCopy) {
    LoopbackServer server(LoopbackServer::Routes{});
    loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
    EXPECT_EQ(services::Language::checkWord("Start"), "Start local");
    EXPECT_TRUE(traced("no connection to language"));
}

TEST_F(LanguageOnlineTest, ABrokenFileLeavesTheServiceNotReady) {
    LoopbackServer server(
        LoopbackServer::Routes{{kPath, {"200 OK", "<language><TRANSLATION name=\"Start\"><Mas"}}});
    loadFrom(server.url("/translate/"), [] {
        return std::any_of(platform::traceLines().begin(), platform::traceLines().end(),
                           [](const std::string& l) { return l.starts_with("translation: the"); });
    });
    EXPECT_FALSE(services::Language::ready());
    EXPECT_FALSE(traced("check local"));
}

TEST_F(LanguageOnlineTest, AWebPageMakesTheServiceReadyWithoutEntries) {
    LoopbackServer server(
        LoopbackServer::Routes{{kPath, {"200 OK", "<html><body><h1>Welcome</h1></body></html>"}}});
    loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
    EXPECT_TRUE(services::Language::ready());
    EXPECT_EQ(services::Language::checkWord("Start"), "Start");
}

TEST_F(LanguageOnlineTest, AServerThatStallsCanBeLeftBehind) {
    SilentListener silent;
    loadFrom(
        silent.url("/translate/"), [] { return false; }, 0.5);
    // No answer yet: the loader is still waiting (it gives up after its own time
    // limit), and the game shows its keys meanwhile.
    EXPECT_FALSE(services::Language::ready());
    EXPECT_EQ(services::Language::checkWord("Start"), "Start");
    services::Language::unbind();
    for (int i = 0; i < 10; ++i)
        http.poll();
    EXPECT_FALSE(traced("no connection to language"));
}

} // namespace
