/*
 * Gives network tests a real TCP peer on the local machine, so that client code runs against
 * actual sockets. LoopbackServer binds in its constructor and then answers from one background
 * thread, one connection at a time, until its destructor stops and joins that thread. The route
 * table is fixed before the thread starts, while the list of requested paths is shared with the
 * test and guarded by a mutex. SilentListener has no thread and never accepts, which suits tests
 * of timeouts. Both build their addresses from url(), using the port the system gave them.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace services_test {

// A tiny HTTP server on 127.0.0.1 (a free port the system picks). It answers each
// request from a table of paths (404 for others) and keeps the paths it was asked for.
class LoopbackServer {
public:
    struct Answer {
        std::string statusLine;
        std::string body;
    };

    using Routes = std::map<std::string, Answer>; // path -> answer

    explicit LoopbackServer(Routes routes) : routes_(std::move(routes)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = loopback(0);
        // On failure port_ stays 0 and no thread is started, so a test should check port() before
        // it uses the server.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            return;
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, once the listener and all members are ready, because serve() uses them at
        // once.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // The join comes before the close, so the thread never polls a closed descriptor. The
        // thread is not joinable when the constructor gave up early.
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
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
            // The short wait lets the loop look at stop_ about every 20 ms, which bounds how long
            // the destructor waits on an idle server.
            if (!readable(listener_, 20)) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers, the client closes, or 2 seconds pass without data.
            while (request.find("\r\n\r\n") == std::string::npos && readable(client, 2000)) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Skips the four characters of "GET " and stops at the next space: "GET /a?b=1
            // HTTP/1.1" gives "/a?b=1". The query stays in the path, so routes must include it.
            std::string path =
                request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
            {
                // Recorded before the reply is sent, so a client that has its answer will find its
                // path in paths().
                std::lock_guard lock(mutex_);
                paths_.push_back(path);
            }
            auto route = routes_.find(path);
            Answer answer =
                route != routes_.end() ? route->second : Answer{"404 Not Found", "nothing here"};
            std::string reply = "HTTP/1.1 " + answer.statusLine +
                                "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + answer.body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    Routes routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
};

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

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace services_test
