#include "platform/net/CurlHttp.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

// A tiny HTTP server on 127.0.0.1 (a free port the system picks). It answers each
// request from a table of paths and keeps the requests it saw.
class LoopbackServer {
public:
    struct Answer {
        std::string statusLine;
        std::string body;
        std::string headers;
    };

    explicit LoopbackServer(std::map<std::string, Answer> routes) : routes_(std::move(routes)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = loopback(0);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            return;
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

private:
    static bool readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }

    void serve() {
        while (!stop_) {
            if (!readable(listener_, 20)) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos && readable(client, 2000)) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            auto route = routes_.find(path);
            Answer answer = route != routes_.end() ? route->second
                                                   : Answer{"404 Not Found", "nothing here", ""};
            std::string reply = "HTTP/1.1 " + answer.statusLine +
                                "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                "\r\n" + answer.headers + "Connection: close\r\n\r\n" + answer.body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::map<std::string, Answer> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A port on 127.0.0.1 that nothing listens on: bound once, then let go.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackServer::loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A port on 127.0.0.1 that takes connections and never answers them.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = LoopbackServer::loopback(0);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

struct CurlHttpTest : ::testing::Test {
    LoopbackServer server{{
        {"/words.xml", {"200 OK", "<words lang=\"de\"/>", ""}},
        {"/moved", {"302 Found", "", "Location: /words.xml\r\n"}},
        {"/loop", {"302 Found", "", "Location: /loop\r\n"}},
        {"/broken", {"500 Internal Server Error", "oops", ""}},
    }};
    CurlHttp http;

    void SetUp() override { ASSERT_NE(server.port(), 0); }

    // Polls once per "frame" until the result arrives, at most 5 seconds.
    std::optional<HttpResult> fetch(const std::string& url) {
        std::optional<HttpResult> result;
        http.get(url, [&](const HttpResult& r) { result = r; });
        EXPECT_FALSE(result) << "answered inside get";
        pollUntil([&] { return result.has_value(); });
        return result;
    }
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
        EXPECT_TRUE(r->body.empty());
        EXPECT_NE(r->error.find(std::to_string(r->status)), std::string::npos) << r->error;
    }
    EXPECT_EQ(fetch(server.url("/missing"))->status, 404);
}

TEST_F(CurlHttpTest, RedirectsAreFollowedButNotForever) {
    std::optional<HttpResult> moved = fetch(server.url("/moved"));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->ok) << moved->error;
    EXPECT_EQ(moved->body, "<words lang=\"de\"/>");

    std::optional<HttpResult> loop = fetch(server.url("/loop"));
    ASSERT_TRUE(loop);
    EXPECT_FALSE(loop->ok);
    EXPECT_FALSE(loop->error.empty());
}

TEST_F(CurlHttpTest, RefusedConnectionIsAnError) {
    std::optional<HttpResult> r =
        fetch("http://127.0.0.1:" + std::to_string(closedPort()) + "/words.xml");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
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
