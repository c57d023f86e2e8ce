#pragma once

#include "platform/Http.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

// Web requests through the browser (emscripten's fetch). The browser follows
// redirects and keeps to its own rules (a page served over https reaches no plain http
// address, other sites answer only when they allow it); the limits are the game's:
// each request gives up after its total time and refuses a body larger than its
// largest size. Answers arrive in the browser's event handlers and are handed to the
// game only from `poll`, never inside `get`.
class FetchHttp : public Http {
public:
    explicit FetchHttp(HttpLimits defaults = {});
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) override;
    RequestId getLimited(const std::string& url, const HttpLimits& limits,
                         std::function<void(const HttpResult&)> done) override;
    void cancel(RequestId id) override;
    void poll() override;

    struct Request; // one transfer, shared with the browser's callbacks

private:
    HttpLimits defaults_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::shared_ptr<Request>> requests_;
};

} // namespace platform
