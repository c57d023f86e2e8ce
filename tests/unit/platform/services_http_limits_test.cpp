// The time and size limits of web requests, against a loopback server: a stuck or
// hostile server can neither hang nor bloat the game.
#include "platform/headless/RecordingHttp.h"
#include "platform/net/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

using namespace platform;

namespace {

using testing_support::LoopbackServer;
using testing_support::SilentListener;

using Clock = std::chrono::steady_clock;

// Polls once per "frame" until the result arrives, at most `seconds`.
std::optional<HttpResult> await(Http& http, std::optional<HttpResult>& result, double seconds = 5) {
    auto start = Clock::now();
    // `result` refers to the variable that the request's callback fills, so a poll that delivers
    // the answer ends the loop. When time runs out it is still empty, and callers have to check it
    // before reading it.
    while (!result && Clock::now() - start < std::chrono::duration<double>(seconds)) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return result;
}

// Starts a request with its own limits and polls until its callback has run. The wait of 5 s only
// bounds the test; the limits passed in decide how the request itself ends.
std::optional<HttpResult> fetch(Http& http, const std::string& url, const HttpLimits& limits,
                                double seconds = 5) {
    std::optional<HttpResult> result;
    http.getLimited(url, limits, [&](const HttpResult& r) { result = r; });
    return await(http, result, seconds);
}

// Caps the body size and leaves the other limits at their defaults.
HttpLimits bodyLimit(std::size_t bytes) {
    HttpLimits limits;
    limits.maxBodyBytes = bytes;
    return limits;
}

} // namespace

TEST(HttpLimits, AnAnswerLargerThanTheLimitFails) {
    const std::string big(5000, 'x');
    LoopbackServer server{{{"/big", {"200 OK", big}}, {"/small", {"200 OK", "true"}}}};
    ASSERT_NE(server.port(), 0);
    CurlHttp http;
    struct Case {
        const char* path;
        std::size_t limit;
        bool ok;
    };
    // The limit is inclusive: 5000 bytes pass at 5000 and fail at 4999, and the four bytes of
    // "true" pass at 4 and fail at 3.
    for (const Case& c :
         {Case{"/big", 4999, false}, Case{"/big", 5000, true}, Case{"/small", 4, true},
          Case{"/small", 3, false}, Case{"/big", 4096, false}}) {
        std::optional<HttpResult> r = fetch(http, server.url(c.path), bodyLimit(c.limit));
        ASSERT_TRUE(r) << c.path << " " << c.limit;
        EXPECT_EQ(r->ok, c.ok) << c.path << " " << c.limit << ": " << r->error;
        if (c.ok) {
            // c.path is a plain char pointer, so the other side is made a std::string to compare
            // text and not addresses.
            EXPECT_EQ(r->body.size(), c.path == std::string("/big") ? big.size() : 4u);
        } else {
            // An oversized answer is dropped whole; no part of the body is handed over.
            EXPECT_TRUE(r->body.empty());
            EXPECT_NE(r->error.find("larger than"), std::string::npos) << r->error;
        }
    }
    // 4096 bytes is worded as "4 KB", while the limit of 256 in the tests below stays "256 bytes".
    std::optional<HttpResult> kb = fetch(http, server.url("/big"), bodyLimit(4096));
    EXPECT_NE(kb->error.find("4 KB"), std::string::npos) << kb->error;
}

TEST(HttpLimits, AServerThatNeverAnswersIsGivenUpOnInTime) {
    SilentListener silent;
    CurlHttp http;
    HttpLimits limits;
    limits.totalSeconds = 0.3;
    auto start = Clock::now();
    std::optional<HttpResult> r = fetch(http, silent.url("/stuck"), limits);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_TRUE(r) << "no answer after 5 s";
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->error.find("time limit"), std::string::npos) << r->error;
    // The lower bound tells a real timeout from a connection that failed at once, with 0.05 s of
    // slack below the 0.3 s limit.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 3) << "the game is not held up for the default 30 s";
}

TEST(HttpLimits, TheBackendsDefaultsApplyToPlainRequests) {
    SilentListener silent;
    const std::string big(300, 'x');
    LoopbackServer server{{{"/big", {"200 OK", big}}}};
    ASSERT_NE(server.port(), 0);
    HttpLimits defaults;
    defaults.totalSeconds = 0.3;
    defaults.maxBodyBytes = 256;
    CurlHttp http(defaults);

    std::optional<HttpResult> stuck, large;
    http.get(silent.url("/stuck"), [&](const HttpResult& r) { stuck = r; });
    http.get(server.url("/big"), [&](const HttpResult& r) { large = r; });
    // Both requests run on the same backend, so polling for the large answer also moves the stuck
    // one along.
    ASSERT_TRUE(await(http, large));
    EXPECT_NE(large->error.find("larger than 256 bytes"), std::string::npos) << large->error;
    ASSERT_TRUE(await(http, stuck, 3));
    EXPECT_NE(stuck->error.find("time limit"), std::string::npos) << stuck->error;

    // 300 bytes exceed the backend's 256 but fit the 1000 given with this request.
    std::optional<HttpResult> ownLimits = fetch(http, server.url("/big"), bodyLimit(1000));
    ASSERT_TRUE(ownLimits);
    EXPECT_TRUE(ownLimits->ok) << "a request's own limits win: " << ownLimits->error;
}

TEST(HttpLimits, TheHeadlessNetworkKeepsToTheSizeLimit) {
    RecordingHttp http;
    http.answer("validator", "true");
    http.answer("big", std::string(300, 'x'));
    std::optional<HttpResult> small = fetch(http, "https://x.example/validator", bodyLimit(4));
    std::optional<HttpResult> big = fetch(http, "https://x.example/big", bodyLimit(256));
    ASSERT_TRUE(small && big);
    EXPECT_TRUE(small->ok);
    EXPECT_EQ(small->body, "true");
    EXPECT_FALSE(big->ok);
    EXPECT_NE(big->error.find("larger than 256 bytes"), std::string::npos) << big->error;

    std::optional<HttpResult> plain;
    http.get("https://x.example/big", [&](const HttpResult& r) { plain = r; });
    ASSERT_TRUE(await(http, plain));
    EXPECT_TRUE(plain->ok) << "plain requests keep the default limits";
    // The log includes the request that failed on its size.
    EXPECT_EQ(http.requested().size(), 3u);
}
