/*
 * Runs the translation service on the curl loader against small servers on this machine, so that
 * real transfers, status codes and redirects decide between the online and the local copy. Each
 * test starts a server, points the service at it through loadFrom() and then checks the text of
 * "Start", the trace and the paths the server was asked for. Transfers advance only while
 * http.poll() is called, which loadFrom() does in place of the game's frames. Files stay in
 * memory, so the local copy is the one SetUp() puts there.
 */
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

// The path the service must build from the base "/translate/" and its file name. It is both the
// route the servers answer and the request they should have seen.
const std::string kPath = "/translate/translate_xml_mr_bimlow.xml";

// The service on the real web loader, fetching from a server on this machine.
struct LanguageOnlineTest : ::testing::Test, testing_support::HeadlessRuntime<platform::CurlHttp> {

    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
        // The local text differs from the served "Go!", so the lookup shows which copy was used.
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
        // Ends on `done` or at the time limit, and running out of time is not a failure here: the
        // caller's checks must notice it. The steady clock keeps the limit right when the system
        // time is changed.
        while (!done() &&
               std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            http.poll();
            // A short pause between polls, so that the wait does not keep a processor busy.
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
    // Port 0 means that the server did not start; going on would only test a failed connection.
    ASSERT_NE(server.port(), 0);
    loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
    EXPECT_EQ(services::Language::checkWord("Start"), "Go!");
    EXPECT_EQ(server.paths(), std::vector<std::string>{kPath});
}

TEST_F(LanguageOnlineTest, AMissingFileOnTheServerFallsBackToTheLocalCopy) {
    // No routes at all: the server can be reached but has nothing at the path, and this is traced
    // like a missing connection.
    LoopbackServer server(LoopbackServer::Routes{});
    loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
    EXPECT_EQ(services::Language::checkWord("Start"), "Start local");
    EXPECT_TRUE(traced("no connection to language"));
}

TEST_F(LanguageOnlineTest, EachBadAnswerFallsBackToTheLocalCopy) {
    // A valid table, sent with the status 500 below. Only the status can make the service reject
    // it.
    const std::string good = translationXml({{"Start", {{"Master", "Go!"}}}});
    struct Case {
        const char* what;
        LoopbackServer::Answer answer;
    };
    const std::vector<Case> answers{
        {"cut short", {"200 OK", "<language><TRANSLATION name=\"Start\"><Mas"}},
        {"a login page",
         {"200 OK",
          "<html><body><form action=\"/login\"><input name=\"user\"/></form>"
          "</body></html>",
          "Content-Type: text/html\r\n"}},
        {"a table without entries", {"200 OK", "<language/>"}},
        {"not UTF-8",
         {"200 OK", "<language><TRANSLATION name=\"Start\"><Master>\xc9t\xe9"
                    "</Master></TRANSLATION></language>"}},
        {"plain text", {"200 OK", "Service temporarily unavailable"}},
        {"an empty body", {"200 OK", ""}},
        {"a server error", {"500 Internal Server Error", good}},
        {"a redirect to the plain web",
         {"302 Found", "",
          "Location: http://studio.example/translate/translate_xml_mr_bimlow.xml\r\n"}},
    };
    for (const Case& c : answers) {
        SCOPED_TRACE(c.what);
        // Starts over, since the table of the round before is ready and would prevent a new
        // request. The trace is cleared after it, so each round sees only its own lines.
        services::Language::bind(runtime);
        platform::clearTrace();
        LoopbackServer server(LoopbackServer::Routes{{kPath, c.answer}});
        ASSERT_NE(server.port(), 0);
        loadFrom(server.url("/translate/"), [] { return services::Language::ready(); });
        EXPECT_EQ(services::Language::checkWord("Start"), "Start local");
        EXPECT_TRUE(traced("check local"));
        EXPECT_EQ(server.paths(), std::vector<std::string>{kPath});
    }
    // The trace holds the lines of the last round only, so the redirect has to stay the last case
    // of the list.
    EXPECT_TRUE(std::any_of(platform::traceLines().begin(), platform::traceLines().end(),
                            [](const std::string& line) {
                                return line.find("is refused: https only") != std::string::npos;
                            }))
        << "the last answer's redirect was refused, not tried";
}

TEST_F(LanguageOnlineTest, AServerThatStallsCanBeLeftBehind) {
    SilentListener silent;
    // `done` is never true, so this polls for the full half second.
    loadFrom(
        silent.url("/translate/"), [] { return false; }, 0.5);
    // No answer yet: the loader is still waiting (it gives up after its own time
    // limit), and the game shows its keys meanwhile.
    EXPECT_FALSE(services::Language::ready());
    EXPECT_EQ(services::Language::checkWord("Start"), "Start");
    services::Language::unbind();
    // Polling after unbind() must not bring a late failure report into the stopped service.
    for (int i = 0; i < 10; ++i)
        http.poll();
    EXPECT_FALSE(traced("no connection to language"));
}

} // namespace
