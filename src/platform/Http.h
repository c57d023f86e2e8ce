#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace platform {

using RequestId = int;

struct HttpResult {
    bool ok = false;   // true: the server answered with status 200
    long status = 0;   // HTTP status, 0 when no answer came
    std::string body;  // the answer's body (ok) or empty
    std::string error; // what went wrong (not ok)
};

// What one request may cost. A request that takes longer, or whose answer grows
// larger, fails with an error saying so; a hostile or stuck server cannot hang the
// game or fill its memory.
struct HttpLimits {
    double connectSeconds = 10;                  // to reach the server
    double totalSeconds = 30;                    // for the whole transfer
    std::size_t maxBodyBytes = 16 * 1024 * 1024; // the answer's body
};

// Web requests. Answers arrive from `poll()`, called once per frame, never inside
// `get`; the game never blocks on the network.
class Http {
public:
    virtual ~Http() = default;
    // A request under the backend's own limits.
    virtual RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
    // A request under limits of its own (a small answer expected soon, say). A backend
    // that has no limits to apply treats it as `get`.
    virtual RequestId getLimited(const std::string& url, const HttpLimits& limits,
                                 std::function<void(const HttpResult&)> done) {
        static_cast<void>(limits);
        return get(url, std::move(done));
    }
    virtual void cancel(RequestId id) = 0;
    virtual void poll() = 0;
};

} // namespace platform
