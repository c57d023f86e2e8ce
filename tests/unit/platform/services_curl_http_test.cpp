/*
 * Drives CurlHttp against a small web server on this machine and checks what its callbacks
 * receive. get starts a request and poll delivers the answer, so fetch and pollUntil take the
 * place of a game loop that polls once per frame. The redirect rule is also tested by itself, on
 * pairs of addresses and without a network.
 */
#include "platform/net/CurlHttp.h"
#include "platform/net/RedirectRule.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

using testing_support::closedPort;
using testing_support::LoopbackServer;
using testing_support::SilentListener;

struct CurlHttpTest : ::testing::Test {
    // Each entry gives a path its status line, body and extra headers, where a header brings its
    // own line end. A path not listed, such as /missing, gets a 404.
    LoopbackServer server{{
        {"/words.xml", {"200 OK", "<words lang=\"de\"/>", ""}},
        {"/moved", {"302 Found", "", "Location: /words.xml\r\n"}},
        {"/loop", {"302 Found", "", "Location: /loop\r\n"}},
        {"/to-plain-web",
         {"302 Found", "<words>from the plain web</words>",
          "Location: http://studio.example/words.xml\r\n"}},
        {"/to-other-scheme", {"301 Moved Permanently", "", "Location: ftp://127.0.0.1/x\r\n"}},
        {"/broken", {"500 Internal Server Error", "oops", ""}},
    }};
    // Members are destroyed in reverse order, so http goes before the server it talks to.
    CurlHttp http;

    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_NE(server.port(), 0); }

    // Polls once per "frame" until the result arrives, at most 5 seconds.
    std::optional<HttpResult> fetch(const std::string& url) {
        std::optional<HttpResult> result;
        http.get(url, [&](const HttpResult& r) { result = r; });
        // This holds for unusable addresses too: their error also has to wait for a poll.
        EXPECT_FALSE(result) << "answered inside get";
        pollUntil([&] { return result.has_value(); });
        return result;
    }
    // Running out of time is not reported here; the loop just ends and callers notice their empty
    // result. The steady clock keeps the limit right when the system time changes, and the sleep
    // leaves the server time to answer.
    template <class Done> void pollUntil(Done done, double seconds = 5) {
        auto start = std::chrono::steady_clock::now();
        while (!done() &&
               std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(CurlHttpTest, OkAnswerCarriesTheBody) {
    std::optional<HttpResult> r = fetch(server.url("/words.xml"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "<words lang=\"de\"/>");
    EXPECT_TRUE(r->error.empty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].find("User-Agent: bimlow/" BIMLOW_VERSION "\r\n"),
              std::string::npos);
}

TEST_F(CurlHttpTest, OtherStatusesAreErrorsWithoutBody) {
    for (const char* path : {"/missing", "/broken"}) {
        std::optional<HttpResult> r = fetch(server.url(path));
        ASSERT_TRUE(r) << path;
        EXPECT_FALSE(r->ok);
        // /broken does send a body, yet a failed result must come without it.
        EXPECT_TRUE(r->body.empty());
        EXPECT_NE(r->error.find(std::to_string(r->status)), std::string::npos) << r->error;
    }
    EXPECT_EQ(fetch(server.url("/missing"))->status, 404);
}

TEST_F(CurlHttpTest, RedirectsAreFollowedButNotForever) {
    // This Location has no host, so it is resolved against the server's own address.
    std::optional<HttpResult> moved = fetch(server.url("/moved"));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->ok) << moved->error;
    EXPECT_EQ(moved->body, "<words lang=\"de\"/>");

    std::optional<HttpResult> loop = fetch(server.url("/loop"));
    ASSERT_TRUE(loop);
    EXPECT_FALSE(loop->ok);
    EXPECT_FALSE(loop->error.empty());
}

TEST_F(CurlHttpTest, ARedirectThatLeavesTheRuleIsNotFollowed) {
    for (const char* path : {"/to-plain-web", "/to-other-scheme"}) {
        std::optional<HttpResult> r = fetch(server.url(path));
        ASSERT_TRUE(r) << path;
        EXPECT_FALSE(r->ok) << path;
        EXPECT_TRUE(r->body.empty()) << "the redirect's own body is never used";
        EXPECT_NE(r->error.find("is refused: https only"), std::string::npos) << r->error;
    }
    EXPECT_EQ(server.paths(), (std::vector<std::string>{"/to-plain-web", "/to-other-scheme"}));
}

TEST(RedirectRule, EveryHopKeepsToHttpsOrStaysOnThisMachine) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    for (Case c : std::vector<Case>{
             {"https://studio.example/t/", "https://cdn.example/t.xml", true},
             {"https://studio.example/t/", "HTTPS://cdn.example/t.xml", true},
             {"http://127.0.0.1:80/t/", "https://cdn.example/t.xml", true},
             {"http://127.0.0.1:80/t/", "http://localhost:81/t.xml", true},
             {"http://[::1]:80/t/", "http://127.0.0.1/t.xml", true},
             {"https://studio.example/t/", "http://studio.example/t.xml", false},
             {"https://studio.example/t/", "http://127.0.0.1/t.xml", false},
             {"http://127.0.0.1/t/", "http://studio.example/t.xml", false},
             {"http://127.0.0.1/t/", "http://127.0.0.1.evil.example/t.xml", false},
             {"http://127.0.0.1/t/", "http://localhost@evil.example/t.xml", false},
             {"https://studio.example/t/", "ftp://studio.example/t.xml", false},
             {"https://studio.example/t/", "file:///etc/passwd", false},
             {"https://studio.example/t/", "not an address", false},
         }) {
        std::string why;
        EXPECT_EQ(redirectAllowed(c.from, c.to, why), c.allowed) << c.from << " -> " << c.to;
        // A reason is given exactly when the redirect is refused.
        EXPECT_EQ(why.empty(), c.allowed) << why;
    }
}

TEST_F(CurlHttpTest, RefusedConnectionIsAnError) {
    std::optional<HttpResult> r =
        fetch("http://127.0.0.1:" + std::to_string(closedPort()) + "/words.xml");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(CurlHttpTest, OtherProtocolsAreRefused) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        std::optional<HttpResult> r = fetch(url);
        ASSERT_TRUE(r) << url;
        EXPECT_FALSE(r->ok) << url;
        EXPECT_FALSE(r->error.empty()) << url;
    }
}

TEST_F(CurlHttpTest, CancelledRequestIsNeverAnswered) {
    int calls = 0;
    RequestId cancelled = http.get(server.url("/words.xml"), [&](const HttpResult&) { ++calls; });
    std::optional<HttpResult> other;
    // The arrival of this second answer shows that enough polling was done; the extra poll further
    // down gives a late callback one more chance.
    http.get(server.url("/words.xml"), [&](const HttpResult& r) { other = r; });
    http.cancel(cancelled);
    pollUntil([&] { return other.has_value(); });
    ASSERT_TRUE(other);
    http.poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(CurlHttpTest, CallbacksMayStartAndCancelRequests) {
    SilentListener silent;
    std::optional<HttpResult> chained;
    int cancelledCalls = 0;
    RequestId victim = 0;
    // The callback reads victim, which gets its value after this get returns. That works because
    // callbacks run from poll and not from inside get.
    http.get(server.url("/words.xml"), [&](const HttpResult&) {
        http.cancel(victim);
        http.get(server.url("/moved"), [&](const HttpResult& r) { chained = r; });
    });
    victim = http.get(silent.url(), [&](const HttpResult&) { ++cancelledCalls; });
    pollUntil([&] { return chained.has_value(); });
    ASSERT_TRUE(chained);
    EXPECT_TRUE(chained->ok) << chained->error;
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(CurlHttpTest, PendingRequestsDieWithTheBackend) {
    SilentListener silent;
    int calls = 0;
    {
        // calls lives outside this block, so it can still be read after shortLived is destroyed
        // with its request pending. The destructor must drop the callback without running it.
        CurlHttp shortLived;
        shortLived.get(silent.url(), [&](const HttpResult&) { ++calls; });
        for (int i = 0; i < 20; ++i) {
            shortLived.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
