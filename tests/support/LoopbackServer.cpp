/*
 * Plain POSIX sockets stand in for web servers that answer, stay silent or are absent. The
 * answering server runs one thread that polls, accepts, reads a request head, records it and
 * replies, one client at a time. Only the request list is shared under the mutex; the routes are
 * not changed after construction.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Asks the socket which port it got, needed because binding to port 0 lets the system choose one.
int boundPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

// Skips four characters, so it expects a three-letter method: "GET /a HTTP/1.1" gives "/a". With
// no second space the rest of the text is returned, and four characters or fewer give an empty
// path.
std::string pathOf(const std::string& request) {
    if (request.size() <= 4) return {};
    return request.substr(4, request.find(' ', 4) - 4);
}

} // namespace

LoopbackServer::LoopbackServer(Routes routes) : routes_(std::move(routes)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = loopback(0);
    // On failure port_ stays 0 and no thread starts, which is why the destructor tests joinable().
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0)
        return;
    port_ = boundPort(listener_);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The thread sees the flag after its current poll or client, so the listener is closed only
    // once nobody uses it.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackServer::paths() const {
    std::vector<std::string> out;
    for (const std::string& r : requests()) out.push_back(pathOf(r));
    return out;
}

void LoopbackServer::serve() {
    while (!stop_) {
        // The 20 ms limit keeps accept from blocking for good and lets the loop notice stop_.
        if (!readable(listener_, 20)) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buffer[1024];
        // A head may arrive in several pieces, so reading goes on until the blank line, a closed
        // connection or 2 seconds without data.
        while (request.find("\r\n\r\n") == std::string::npos && readable(client, 2000)) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        {
            // Recorded before the reply is sent, so a client that has its answer will find its
            // request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        auto route = routes_.find(pathOf(request));
        Answer answer =
            route != routes_.end() ? route->second : Answer{"404 Not Found", "nothing here"};
        std::string reply = "HTTP/1.1 " + answer.statusLine +
                            "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n" +
                            answer.headers + "Connection: close\r\n\r\n" + answer.body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }
}

// Nothing calls accept: the system completes connections into the backlog, and the client then
// waits for data that does not come.
SilentListener::SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 8);
    port_ = boundPort(fd_);
}

SilentListener::~SilentListener() { ::close(fd_); }

std::string SilentListener::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int port = boundPort(fd);
    ::close(fd);
    return port;
}

} // namespace testing_support
