/*
 * Queues requests and answers them from a list of prepared bodies. Both ways of asking log the
 * address and add to pending_; poll later takes each waiting request out, builds its result and
 * calls back. Callbacks may make or cancel requests, so poll works from a list of ids and looks
 * each one up again.
 */
#include "RecordingHttp.h"

#include <algorithm>

namespace platform {

RequestId RecordingHttp::get(const std::string& url, std::function<void(const HttpResult&)> done) {
    return getLimited(url, HttpLimits{}, std::move(done));
}

RequestId RecordingHttp::getLimited(const std::string& url, const HttpLimits& limits,
                                    std::function<void(const HttpResult&)> done) {
    RequestId id = nextId_++;
    requested_.push_back(url);
    pending_.push_back({id, url, std::move(done), limits.maxBodyBytes});
    return id;
}

void RecordingHttp::cancel(RequestId id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void RecordingHttp::poll() {
    // Only the requests made before this poll are answered now; one made from inside a
    // callback waits for the next poll, and one cancelled from a callback is dropped.
    std::vector<RequestId> due;
    // Ids are copied because a callback can change pending_ and invalidate iterators into it.
    for (const Pending& p : pending_)
        due.push_back(p.id);
    for (RequestId id : due) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [id](const Pending& p) { return p.id == id; });
        if (it == pending_.end()) continue;
        // Moved out and erased before the callback runs, so the request outlives changes to
        // pending_ and is answered once.
        Pending request = std::move(*it);
        pending_.erase(it);

        HttpResult result;
        // The latest registration that matches the address wins.
        auto answer = std::find_if(answers_.rbegin(), answers_.rend(), [&](const auto& a) {
            return request.url.find(a.first) != std::string::npos;
        });
        // A body of exactly maxBodyBytes still passes.
        if (answer != answers_.rend() && answer->second.size() > request.maxBodyBytes) {
            result.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) +
                           " bytes: " + request.url;
        } else if (answer != answers_.rend()) {
            result.ok = true;
            result.status = 200;
            result.body = answer->second;
        } else {
            result.error = "no connection (headless run): " + request.url;
        }
        if (request.done) request.done(result);
    }
}

void RecordingHttp::setOffline() {
    answers_.clear();
}

void RecordingHttp::answer(const std::string& substring, const std::string& body) {
    // Erasing and appending moves a repeated substring to the end, where it takes precedence over
    // other matches in poll.
    std::erase_if(answers_, [&](const auto& a) { return a.first == substring; });
    answers_.emplace_back(substring, body);
}

} // namespace platform
