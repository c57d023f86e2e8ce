#pragma once

#include <functional>
#include <string>

namespace platform {

using RequestId = int;

struct HttpResult {
    bool ok = false;   // true: the server answered with status 200
    long status = 0;   // HTTP status, 0 when no answer came
    std::string body;  // the answer's body (ok) or empty
    std::string error; // what went wrong (not ok)
};

// Web requests. Answers arrive from `poll()`, called once per frame, never inside
// `get`; the game never blocks on the network.
class Http {
public:
    virtual ~Http() = default;
    virtual RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
    virtual void cancel(RequestId id) = 0;
    virtual void poll() = 0;
};

} // namespace platform
