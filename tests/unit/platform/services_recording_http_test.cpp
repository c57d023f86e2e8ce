/*
 * Checks the headless RecordingHttp, which logs requests and answers them from registered texts. A
 * request only queues its callback; poll runs it later, which leaves time to cancel. A URL that
 * contains a registered substring gets that body with status 200, and one without a match fails
 * with status 0.
 */
#include "platform/headless/RecordingHttp.h"

#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

struct RecordingHttpTest : ::testing::Test {
    RecordingHttp http;

    // Starts a request whose answer lands in `into`.
    RequestId request(const std::string& url, std::optional<HttpResult>& into) {
        // The callback writes through a reference, so `into` has to live until the poll that
        // answers.
        return http.get(url, [&into](const HttpResult& r) { into = r; });
    }
};

TEST_F(RecordingHttpTest, RequestsFailWithoutAnAnswerAndArriveOnPoll) {
    std::optional<HttpResult> result;
    request("https://example.test/names?n=Bim", result);
    EXPECT_FALSE(result) << "answered inside get";
    http.poll();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->status, 0);
    EXPECT_TRUE(result->body.empty());
    EXPECT_FALSE(result->error.empty());
}

TEST_F(RecordingHttpTest, RegisteredSubstringAnswersWithItsBody) {
    http.answer("/names", "taken");
    std::optional<HttpResult> hit, miss;
    request("https://example.test/names?n=Bim", hit);
    request("https://example.test/words.xml", miss);
    http.poll();
    ASSERT_TRUE(hit && miss);
    EXPECT_TRUE(hit->ok);
    EXPECT_EQ(hit->status, 200);
    EXPECT_EQ(hit->body, "taken");
    EXPECT_TRUE(hit->error.empty());
    EXPECT_FALSE(miss->ok);
}

TEST_F(RecordingHttpTest, LaterAnswersReplaceEarlierOnesAndOfflineForgetsThem) {
    http.answer("names", "first");
    http.answer("names", "second");
    std::optional<HttpResult> replaced;
    request("https://example.test/names", replaced);
    http.poll();
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->body, "second");

    http.setOffline();
    std::optional<HttpResult> offline;
    request("https://example.test/names", offline);
    http.poll();
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->ok);
}

TEST_F(RecordingHttpTest, CancelledRequestsAreNeverAnswered) {
    int calls = 0;
    RequestId id = http.get("https://example.test/a", [&](const HttpResult&) { ++calls; });
    http.cancel(id);
    http.cancel(12345); // unknown ids are ignored
    http.poll();
    // A second poll would expose a cancelled request that was merely put off.
    http.poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(RecordingHttpTest, CallbacksMayCancelAndStartRequests) {
    // Declared ahead of the first request because that callback captures the id by reference; the
    // value is set before poll runs it.
    RequestId second = 0;
    std::optional<HttpResult> third;
    int secondCalls = 0;
    http.get("https://example.test/1", [&](const HttpResult&) {
        http.cancel(second);
        request("https://example.test/3", third);
    });
    second = http.get("https://example.test/2", [&](const HttpResult&) { ++secondCalls; });

    // Requests are answered in the order they were started, so the first callback cancels the
    // second before its turn.
    http.poll();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(third) << "a request from a callback waits for the next poll";
    http.poll();
    EXPECT_TRUE(third);
    // The log keeps the cancelled request too.
    EXPECT_EQ(http.requested(),
              (std::vector<std::string>{"https://example.test/1", "https://example.test/2",
                                        "https://example.test/3"}));
}

} // namespace
