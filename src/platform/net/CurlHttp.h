#pragma once

#include "platform/Http.h"

#include <memory>

namespace platform {

// Web requests through libcurl's multi interface. `get` only queues the transfer;
// `poll` moves every transfer on without waiting and calls back the finished ones.
// Transfers speak only HTTP and HTTPS (certificates verified) and follow up to 5
// redirects, each hop checked by the rule of RedirectRule.h: a redirect from https
// never leads to plain http. Each transfer keeps to its limits, over all its hops: by
// default it gives up after 10 s without a connection or 30 s in all, and refuses
// answers larger than 16 MB.
class CurlHttp : public Http {
public:
    // `defaults`: the limits of requests made with `get`.
    explicit CurlHttp(HttpLimits defaults = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) override;
    RequestId getLimited(const std::string& url, const HttpLimits& limits,
                         std::function<void(const HttpResult&)> done) override;
    void cancel(RequestId id) override;
    void poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
