/*
 * Checks the language service over real HTTP and its return to the copy on the device when an
 * answer cannot be used. The fixture binds the service to a headless runtime with a local copy in
 * memory; each test starts a server or a silent listener, and loadFrom points the service at it,
 * starts the load and polls until the table is ready or time runs out. The outcome is read from
 * checkWord, the paths the server saw and the process-wide trace. Binding drops the table held so
 * far, so tests that load several answers bind again before each one.
 */
#include "language_fixture.h"
#include "platform/net/CurlHttp.h"
#include "support/HeadlessRuntime.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>

using services_test::translationXml;
using testing_support::LoopbackServer;
using testing_support::ServicesTest;
using testing_support::SilentListener;

namespace {

const std::string kPath = "/translate/translate_xml_mr_bimlow.xml";

// The service on the real web loader, fetching from a server on this machine.
struct LanguageOnlineTest : ::testing::Test, testing_support::HeadlessRuntime<platform::CurlHttp> {
    // A member is destroyed before the base classes, so the service goes before the
    // HeadlessRuntime it is bound to.
    services::Language language_;
    services::Language& language() { return language_; }

    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
        // The local text differs from the key and from the served "Go!", so checkWord tells three
        // outcomes apart: "Start" means no table, "Go!" the server, "Start local" the local copy.
        files.files["translate_xml_mr_bimlow.xml"] =
            translationXml({{"Start", {{"Master", "Start local"}}}});
        language().bind(runtime);
    }
    void TearDown() override {
        language().unbind();
        platform::setTraceEcho(true);
    }

    // Loads from the service at `base` and polls once per "frame" until `done`.
    void loadFrom(const std::string& base, const std::function<bool()>& done, double seconds = 5) {
        runtime.options.translationUrl = base;
        language().loadTranslation();
        auto start = std::chrono::steady_clock::now();
        // A table left ready by an earlier load ends this loop before the first poll. Running out
        // of time is not reported here; the caller's own checks have to show it.
        while (!done() &&
               std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Compares whole lines; a message with varying parts needs a search like the one for the
    // refused redirect below.
    static bool traced(const std::string& line) {
        const auto& lines = platform::traceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(LanguageOnlineTest, TheServedFileIsUsed) {
    LoopbackServer server(LoopbackServer::Routes{
        {kPath, {"200 OK", translationXml({{"Start", {{"Master", "Go!"}}}})}}});
    ASSERT_NE(server.port(), 0);
    loadFrom(server.url("/translate/"), [this] { return language().ready(); });
    EXPECT_EQ(language().checkWord("Start"), "Go!");
    EXPECT_EQ(server.paths(), std::vector<std::string>{kPath});
}

TEST_F(LanguageOnlineTest, AMissingFileOnTheServerFallsBackToTheLocalCopy) {
    LoopbackServer server(LoopbackServer::Routes{});
    loadFrom(server.url("/translate/"), [this] { return language().ready(); });
    EXPECT_EQ(language().checkWord("Start"), "Start local");
    EXPECT_TRUE(traced("no connection to language"));
}

TEST_F(LanguageOnlineTest, EachBadAnswerFallsBackToTheLocalCopy) {
    // A table that would load: sent with status 500, it shows that the status alone rejects an
    // answer whose body is good.
    const std::string good = translationXml({{"Start", {{"Master", "Go!"}}}});
    struct Case {
        const char* what;
        LoopbackServer::Answer answer;
    };
    // The redirect has to stay last. Each pass clears the trace, so the check after the loop sees
    // only the lines of the final case.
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
        language().bind(runtime);
        platform::clearTrace();
        LoopbackServer server(LoopbackServer::Routes{{kPath, c.answer}});
        ASSERT_NE(server.port(), 0);
        loadFrom(server.url("/translate/"), [this] { return language().ready(); });
        EXPECT_EQ(language().checkWord("Start"), "Start local");
        EXPECT_TRUE(traced("check local"));
        EXPECT_EQ(server.paths(), std::vector<std::string>{kPath});
    }
    EXPECT_TRUE(std::any_of(platform::traceLines().begin(), platform::traceLines().end(),
                            [](const std::string& line) {
                                return line.find("is refused: https only") != std::string::npos;
                            }))
        << "the last answer's redirect was refused, not tried";
}

// A table holding only some texts changes only those: every other text of every key
// stays the shipped one, in each language.
TEST_F(LanguageOnlineTest, APartialTableChangesOnlyTheTextsItHolds) {
    const std::string shipped =
        ServicesTest::shippedFile(std::string(services::Language::kFileName));
    // Built from the shipped text without the service, so the expected texts do not depend on the
    // merge under test.
    services::TranslationTable reference;
    std::string problem;
    ASSERT_TRUE(reference.parse(shipped, problem)) << problem;
    reference.fillTranslation();

    struct Case {
        const char* what;
        std::string body;
        // Empty means that the online copy holds no usable text at all, which the service must
        // also report in the trace.
        std::map<std::pair<std::string, int>, std::string> changed; // (key, language) -> text
    };
    const std::vector<Case> answers{
        {"one entry with one language",
         translationXml({{"Mr_Pellam0", {{"Dutch", "Hallo daar!"}}}}),
         {{{"Mr_Pellam0", services::kDutch}, "Hallo daar!"}}},
        {"an entry without languages", "<language><TRANSLATION/></language>", {}},
        {"empty language elements",
         translationXml({{"Start", {{"Master", ""}, {"Dutch", ""}, {"Japanese", "  \n "}}}}),
         {}},
        {"a text cut short by a NUL reference",
         translationXml({{"Start", {{"Dutch", "Be&#0;gin&#x1B;"}}}}),
         {{{"Start", services::kDutch}, "Begin"}}},
    };
    for (const Case& c : answers) {
        SCOPED_TRACE(c.what);
        language().bind(runtime);
        platform::clearTrace();
        // Replaces the one-entry copy from SetUp, so that the partial table is laid over the full
        // shipped one.
        files.files["translate_xml_mr_bimlow.xml"] = shipped;
        LoopbackServer server(LoopbackServer::Routes{{kPath, {"200 OK", c.body}}});
        ASSERT_NE(server.port(), 0);
        loadFrom(server.url("/translate/"), [this] { return language().ready(); });
        ASSERT_TRUE(language().ready());
        if (c.changed.empty()) {
            EXPECT_TRUE(traced("translation: the online copy holds no texts; "
                               "the shipped copy is used"));
        }
        for (int number : {services::kDutch, services::kJapanese}) {
            language().setLanguageNum(number);
            for (const auto& row : reference.rows()) {
                const std::string& key = *row[services::kKeySlot];
                if (key == "Continue") continue; // known by heart in most languages
                auto change = c.changed.find({key, number});
                // For "Mr_Pellam0" in the first case, Dutch finds "Hallo daar!" in the map, while
                // Japanese finds nothing and expects the reference text.
                const std::string expected =
                    change != c.changed.end() ? change->second : *reference.text(key, number);
                ASSERT_EQ(language().checkWord(key), expected) << key << " " << number;
            }
        }
    }
    language().setLanguageNum(services::kEnglish);
}

TEST_F(LanguageOnlineTest, AServerThatStallsCanBeLeftBehind) {
    SilentListener silent;
    // The condition is never met, so this polls for the whole half second.
    loadFrom(
        silent.url("/translate/"), [] { return false; }, 0.5);
    // No answer yet: the loader is still waiting (it gives up after its own time
    // limit), and the game shows its keys meanwhile.
    EXPECT_FALSE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start");
    // Polling after unbind gives a late end of the request the chance to show itself; it must not
    // be traced as a failed connection. TearDown unbinds once more, so a second unbind has to be
    // harmless.
    language().unbind();
    for (int i = 0; i < 10; ++i)
        http.poll();
    EXPECT_FALSE(traced("no connection to language"));
}

} // namespace
