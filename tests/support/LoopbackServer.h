#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A tiny HTTP server on 127.0.0.1 (a free port the system picks), for tests of the
// web paths. It answers each request from a table of paths (404 for others) and keeps
// the requests it saw.
class LoopbackServer {
public:
    struct Answer {
        Answer(std::string status, std::string text, std::string extraHeaders = {})
            : statusLine(std::move(status)), body(std::move(text)),
              headers(std::move(extraHeaders)) {}
        std::string statusLine; // "200 OK"
        std::string body;
        std::string headers; // extra header lines, each ending in "\r\n"
    };
    using Routes = std::map<std::string, Answer>; // path -> answer

    explicit LoopbackServer(Routes routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; } // 0 when the server could not start
    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const; // whole request heads, in order
    std::vector<std::string> paths() const;    // their paths

private:
    void serve();

    Routes routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

// A port on 127.0.0.1 that takes connections and never answers them.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string url(const std::string& path = "/") const;

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound once, then let go.
int closedPort();

} // namespace testing_support
