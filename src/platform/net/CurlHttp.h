#pragma once

#include "platform/Http.h"

#include <memory>

namespace platform {

// Web requests through libcurl's multi interface. `get` only queues the transfer;
// `poll` moves every transfer on without waiting and calls back the finished ones.
// Transfers give up after 10 s without a connection or 30 s in all, follow up to 5
// redirects, speak only HTTP and HTTPS (certificates verified), and answers larger
// than 16 MB are refused.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) override;
    void cancel(RequestId id) override;
    void poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
