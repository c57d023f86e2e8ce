// The online name check: the name reaches the validator as one query value, only the
// exact answers "true" and "false" count, and failures change nothing.
#include "core/GameApp.h"
#include "platform/Trace.h"
#include "platform/net/CurlHttp.h"
#include "services/FilterWords.h"
#include "support/GameFixture.h"
#include "support/HeadlessRuntime.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <utility>

using services::FilterWords;
using testing_support::LoopbackServer;

namespace {

// A line counts when it contains the text anywhere, and the whole trace since the last
// clearTrace() is searched. A test that expects the same text twice must clear the trace in
// between, or the first line answers for the second.
bool traced(const std::string& part) {
    for (const std::string& line : platform::traceLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The real web loader, counting the validator's answers it hands to the game.
class CountingCurlHttp : public platform::CurlHttp {
public:
    // Both ways of asking are overridden, so an answer is counted whichever one the request came
    // through. The qualified CurlHttp:: call reaches the real loader; an unqualified one would
    // come straight back here without end.
    platform::RequestId get(const std::string& url,
                            std::function<void(const platform::HttpResult&)> done) override {
        return CurlHttp::get(url, counted(url, std::move(done)));
    }
    platform::RequestId getLimited(const std::string& url, const platform::HttpLimits& limits,
                                   std::function<void(const platform::HttpResult&)> done) override {
        return CurlHttp::getLimited(url, limits, counted(url, std::move(done)));
    }
    std::size_t validatorAnswers() const { return delivered_; }

private:
    std::function<void(const platform::HttpResult&)>
    counted(const std::string& url, std::function<void(const platform::HttpResult&)> inner) {
        // Decided from the address when the request is made and stored in the callback, because
        // the callback is handed only the result. Requests to other addresses pass through
        // uncounted.
        const bool validator = url.find("/username_validator/") != std::string::npos;
        return [this, validator, done = std::move(inner)](const platform::HttpResult& result) {
            // The game's callback runs before the counter goes up. Once validatorAnswers() has
            // reached a number, the game has already dealt with that many answers and a test may
            // look at the verdict. The status is not examined, so a 404 counts as an answer too.
            if (done) done(result);
            if (validator) ++delivered_;
        };
    }

    // A running total that is not set back, which is why a second check in the same game waits for
    // 2 and not for 1.
    std::size_t delivered_ = 0;
};

// The game on the real web loader, with the translation service (and so the
// validator) at a loopback server.
struct LoopbackGame {
    // The limit for one whole runUntilAnswered() call, however many answers it waits for.
    static constexpr auto kAnswerBound = std::chrono::seconds(5);

    // The options are filled in before GameApp is constructed on the runtime, so nothing it does
    // at start-up can meet them unset. The server's address ends in /translate/, and the
    // validator's path is expected below it.
    explicit LoopbackGame(const LoopbackServer& server) {
        rig.library.loadAssets(BIMLOW_ASSET_DIR);
        rig.runtime.options.headless = true;
        rig.runtime.options.translationUrl = server.url("/translate/");
        app = std::make_unique<core::GameApp>(rig.runtime, core::GameApp::Setup{});
    }
    // The game goes first because it was built on rig.runtime. The runtime is reset next, while
    // the loader and the other members of the rig still exist.
    ~LoopbackGame() {
        app.reset();
        rig.runtime.reset();
    }
    core::BaseClass& base() { return app->base(); }
    // Runs frames until the game has been handed `count` validator answers in all, at
    // most for the bound; fails the test when they do not all come.
    void runUntilAnswered(std::size_t count) {
        // Running out of time only ends the loop; the check after it reports the shortfall. That
        // check does not abort, so the test's own expectations still run and show what state the
        // game was in.
        const auto start = std::chrono::steady_clock::now();
        while (rig.http.validatorAnswers() < count &&
               std::chrono::steady_clock::now() - start < kAnswerBound)
            frame();
        EXPECT_EQ(rig.http.validatorAnswers(), count) << "validator answers handed to the game";
    }
    void frame() {
        rig.runtime.step([this] { app->step(); });
        // The pause keeps the loop from spinning while an answer is on its way. At 2 ms a frame,
        // the 5 second bound allows at most 2500 frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    testing_support::HeadlessRuntime<CountingCurlHttp> rig;
    std::unique_ptr<core::GameApp> app;
};

struct NameCheckTest : ::testing::Test {
    // The trace is shared by the whole process, so it is emptied here; otherwise traced() could
    // find a line that an earlier test left behind.
    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
    }
    void TearDown() override { platform::setTraceEcho(true); }
};

} // namespace

TEST_F(NameCheckTest, PercentEncodingKeepsOnlyTheUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // A space becomes %20, not a plus sign, and a real plus becomes %2B, so the two cannot be
    // confused. The percent sign is escaped as well, or the text could not be decoded
    // unambiguously. Escaping works on bytes: the one letter ë is two bytes in UTF-8 and gives
    // %C3%AB.
    for (const Case& c : {Case{"Anna", "Anna"}, Case{"Anna Bo", "Anna%20Bo"},
                          Case{"Tom & Jerry", "Tom%20%26%20Jerry"},
                          Case{"a=b?c#d/e+f%", "a%3Db%3Fc%23d%2Fe%2Bf%25"},
                          Case{"A-z_0.9~", "A-z_0.9~"}, Case{"Zoë", "Zo%C3%AB"}, Case{"", ""}})
        EXPECT_EQ(FilterWords::percentEncoded(c.text), c.encoded) << c.text;
}

// Left unescaped, the ampersand would end the value, and the validator would be asked about "Tom "
// alone. The route holds the escaped query, and the path the server recorded is compared as well.
TEST_F(NameCheckTest, ANameWithASpaceAndAnAmpersandReachesTheValidatorAsOneValue) {
    LoopbackServer server{{
        {"/translate/username_validator/?name=Tom%20%26%20Jerry", {"200 OK", "true"}},
    }};
    ASSERT_NE(server.port(), 0);
    LoopbackGame game(server);
    game.base().nameCheck().checkWord("Tom & Jerry");
    game.runUntilAnswered(1);
    ASSERT_EQ(server.paths().size(), 1u);
    EXPECT_EQ(server.paths()[0], "/translate/username_validator/?name=Tom%20%26%20Jerry");
    EXPECT_EQ(game.base().getProgress("name_approved"), 1);
    EXPECT_TRUE(traced("name approved"));
}

TEST_F(NameCheckTest, OnlyTheExactAnswersChangeTheVerdict) {
    struct Case {
        std::string status, body;
        // The verdict starts at 7 because the game itself writes 0 or 1; a 7 afterwards proves
        // that the answer was ignored, not that it happened to match.
        int expected; // from a verdict of 7 (no answer taken in)
    };
    // The near misses each exclude a looser comparison: "True" one that ignores case, "true\n" and
    // " false" one that trims, "truefalse" one that looks only at the beginning. The last two rows
    // carry a valid body under an error status.
    const std::vector<Case> cases = {
        {"200 OK", "true", 1},        {"200 OK", "false", 0},
        {"200 OK", "True", 7},        {"200 OK", "true\n", 7},
        {"200 OK", " false", 7},      {"200 OK", "", 7},
        {"200 OK", "yes", 7},         {"200 OK", "truefalse", 7},
        {"404 Not Found", "true", 7}, {"500 Internal Server Error", "false", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status + " \"" + c.body + "\"");
        // Each row gets its own server and game, so the answer counter starts from zero and
        // waiting for 1 is right every time.
        LoopbackServer server{{{"/translate/username_validator/?name=Anna", {c.status, c.body}}}};
        ASSERT_NE(server.port(), 0);
        LoopbackGame game(server);
        game.base().makeProgress("name_approved", 7);
        game.base().nameCheck().checkWord("Anna");
        game.runUntilAnswered(1);
        EXPECT_EQ(game.base().getProgress("name_approved"), c.expected);
    }
}

TEST_F(NameCheckTest, ARejectionAfterAnApprovalWithdrawsIt) {
    LoopbackServer server{{
        {"/translate/username_validator/?name=Anna", {"200 OK", "true"}},
        {"/translate/username_validator/?name=Rude", {"200 OK", "false"}},
    }};
    ASSERT_NE(server.port(), 0);
    LoopbackGame game(server);
    game.base().nameCheck().checkWord("Anna");
    game.runUntilAnswered(1);
    EXPECT_EQ(game.base().getProgress("name_approved"), 1);
    game.base().nameCheck().checkWord("Rude");
    game.runUntilAnswered(2);
    EXPECT_EQ(game.base().getProgress("name_approved"), 0);
    EXPECT_TRUE(traced("name NOT approved"));
}

TEST_F(NameCheckTest, OfflineTheVerdictKeepsItsValueAndTheFailureIsTraced) {
    testing_support::GameFixture game;
    game.runtime.options.translationUrl = "https://translate.tolvane.example/translate/";
    core::BaseClass& main = game.start();
    game.http.setOffline();
    main.nameCheck().checkWord("Anna");
    game.steps(2);
    EXPECT_EQ(main.getProgress("name_approved"), 0);
    EXPECT_TRUE(traced("no online word found"));

    // From 0, the first half can only show that a failure does not approve a name. Starting from 1
    // shows that it does not withdraw an approval either, even though a different name was asked
    // about.
    main.makeProgress("name_approved", 1);
    main.nameCheck().checkWord("Someone New");
    game.steps(2);
    EXPECT_EQ(main.getProgress("name_approved"), 1) << "the old approval still stands";
}

TEST_F(NameCheckTest, AnOversizedAnswerIsRefused) {
    testing_support::GameFixture game;
    game.runtime.options.translationUrl = "https://translate.tolvane.example/translate/";
    core::BaseClass& main = game.start();
    // The body is 4 + 1000 = 1004 bytes against a limit of 256. The padded text would not be an
    // exact "true" in any case, so the trace line is what shows that size was the reason.
    game.http.answer("username_validator", "true" + std::string(1000, ' '));
    main.nameCheck().checkWord("Anna");
    game.steps(2);
    EXPECT_EQ(main.getProgress("name_approved"), 0);
    EXPECT_TRUE(traced("larger than 256 bytes"));
}

TEST_F(NameCheckTest, TheValidatorAddressIsConfiguration) {
    testing_support::GameFixture game;
    const std::string config = game.library.assetDir() + "/config.json";
    EXPECT_FALSE(FilterWords::validatorAddress(game.runtime)) << "nothing configured";
    EXPECT_TRUE(traced("name check: no validator address"));

    game.runtime.options.translationUrl = "https://translate.tolvane.example/translate/";
    EXPECT_EQ(FilterWords::validatorAddress(game.runtime),
              "https://translate.tolvane.example/translate/username_validator/");

    // The configuration is replaced between calls without a restart, and the next call already
    // follows it. The missing final slash is added.
    game.files.files[config] = R"({"nameCheckUrl": "https://names.tolvane.example/check"})";
    EXPECT_EQ(FilterWords::validatorAddress(game.runtime), "https://names.tolvane.example/check/")
        << "its own address wins";

    // translationUrl is still set at this point, so the empty result also shows that a refused
    // address of its own does not fall back to the translation service.
    platform::clearTrace();
    game.files.files[config] = R"({"nameCheckUrl": "http://names.tolvane.example/check/"})";
    EXPECT_FALSE(FilterWords::validatorAddress(game.runtime));
    EXPECT_TRUE(traced("plain http is refused"));

    core::BaseClass& main = game.start();
    main.nameCheck().checkWord("Anna");
    EXPECT_TRUE(game.http.requested().empty()) << "no request without a usable address";
}

TEST_F(NameCheckTest, AnAnswerForAControllerThatIsGoneIsDropped) {
    testing_support::GameFixture game;
    game.runtime.options.translationUrl = "https://translate.tolvane.example/translate/";
    core::BaseClass& first = game.start();
    game.http.answer("username_validator", "true");
    first.nameCheck().checkWord("Anna");
    // No frame has run since the request, so its answer is still due when restart() replaces the
    // controller. The steps after it give the answer its chance to arrive, and the new
    // controller's verdict must stay 0.
    core::BaseClass& second = game.restart();
    game.steps(2);
    EXPECT_EQ(second.getProgress("name_approved"), 0);
}
