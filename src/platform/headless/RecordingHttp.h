#pragma once

#include "../Http.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The headless driver's network: nothing leaves the machine. Every request is logged;
// it fails (as with no connection) unless an answer was registered for a substring of
// its address, in which case it gets status 200 and that body. Answers are delivered
// by `poll`, one frame after the request, never inside `get`. A registered answer
// larger than the request's size limit fails as it would on the network; nothing
// here takes time, so time limits never apply.
class RecordingHttp : public Http {
public:
    RequestId get(const std::string& url, std::function<void(const HttpResult&)> done) override;
    RequestId getLimited(const std::string& url, const HttpLimits& limits,
                         std::function<void(const HttpResult&)> done) override;
    void cancel(RequestId id) override;
    void poll() override;

    // Requests fail from now on; registered answers are forgotten.
    void setOffline();
    // Requests whose address contains `substring` get status 200 and `body`.
    // A later registration for the same substring replaces the earlier one.
    void answer(const std::string& substring, const std::string& body);

    // Forgets unanswered requests without calling back (the program that made them ended).
    void dropPending() { pending_.clear(); }

    const std::vector<std::string>& requested() const { return requested_; }

private:
    struct Pending {
        RequestId id;
        std::string url;
        std::function<void(const HttpResult&)> done;
        std::size_t maxBodyBytes;
    };
    std::vector<Pending> pending_;
    std::vector<std::pair<std::string, std::string>> answers_;
    std::vector<std::string> requested_;
    RequestId nextId_ = 1;
};

} // namespace platform
