/*
 * Runs web requests side by side on one curl multi handle, without blocking. `getLimited` builds a
 * Request, starts its transfer and files it in the map. `poll` drives curl, turns each finished
 * hop into the next hop or a final result, and then hands the results to the callbacks. A request
 * that cannot start stores a failure as its result, so bad news travels the same way. Only curl's
 * global setup is under a lock; one object's own state has none, so calls on it must not overlap
 * between threads.
 */
#include "CurlHttp.h"

#include "RedirectRule.h"
#include "platform/Trace.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "bimlow/" BIMLOW_VERSION;

// curl's global state is set up once for all instances and freed with the last.
std::mutex gGlobalMutex;
int gGlobalUsers = 0;

// A failed setup leaves the count at 0, so the next instance tries again. Only a true return may
// be paired with `releaseCurl`; an extra release would end curl's global state under an instance
// still using it.
bool acquireCurl() {
    std::lock_guard lock(gGlobalMutex);
    if (gGlobalUsers == 0 && curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
    ++gGlobalUsers;
    return true;
}

void releaseCurl() {
    std::lock_guard lock(gGlobalMutex);
    if (--gGlobalUsers == 0) curl_global_cleanup();
}

using Clock = std::chrono::steady_clock;

// curl keeps raw pointers to this object and to `errorText`, so it lives behind a unique_ptr and
// must not move while `easy` is set. `easy` is null again once a result is final.
struct Request {
    RequestId id = 0;
    std::string url; // the address of the hop under way
    HttpLimits limits;
    // Set once in `getLimited` and left alone by `follow`, so the total limit covers all hops
    // together.
    Clock::time_point started;
    int redirects = 0;
    CURL* easy = nullptr;
    std::string body;
    // curl reports an aborted write only as a general write error; this flag tells `resultOf` the
    // real cause.
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::function<void(const HttpResult&)> done;
    std::optional<HttpResult> result; // set when finished, before the callback runs
};

// curl hands over a body in pieces, so the limit is tested against the running sum before anything
// is stored. With a limit of 100 and 90 bytes held, a piece of 10 is taken and a piece of 11 ends
// the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    size_t bytes = size * count;
    if (request->body.size() + bytes > request->limits.maxBodyBytes) {
        request->tooLarge = true;
        return 0; // aborts the transfer
    }
    request->body.append(data, bytes);
    return bytes;
}

HttpResult failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

// A size for messages: "512 bytes", "64 KB", "16 MB".
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    // A larger unit is used only when it divides evenly, so the message never rounds: 65536 gives
    // "64 KB", but 1536 stays "1536 bytes".
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0)
        return std::to_string(bytes / (kKilo * kKilo)) + " MB";
    if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
    return std::to_string(bytes) + " bytes";
}

// Seconds as curl's milliseconds: at least 1 ms (0 would mean no limit at all).
long milliseconds(double seconds) {
    // Written as a negation so that NaN, for which every comparison is false, ends here too.
    if (!(seconds > 0)) return 1;
    // Rounding up keeps a tiny limit from becoming 0: 0.0004 s is 0.4 ms and gives 1. The upper
    // bound keeps the cast within a 32-bit long.
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000), 1.0, 1e9));
}

// Needs the easy handle, so it must run before `release`. The size is tested first, because an
// abort by `collectBody` also arrives as a curl error and would otherwise get a misleading
// message.
HttpResult resultOf(Request& request, CURLcode code) {
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return failure("the answer is larger than " + sizeText(request.limits.maxBodyBytes));
    if (code == CURLE_OPERATION_TIMEDOUT) {
        std::string error = "no answer within the time limit";
        if (request.errorText[0] != '\0') error += std::string(": ") + request.errorText;
        return failure(error);
    }
    if (code != CURLE_OK) {
        std::string error = curl_easy_strerror(code);
        if (request.errorText[0] != '\0') error += std::string(": ") + request.errorText;
        return failure(error);
    }
    HttpResult result;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &result.status);
    // Only 200 is a success. Another 2xx, or a 3xx that names no new address, becomes an error
    // with its status, and its body is dropped.
    result.ok = result.status == 200;
    if (result.ok)
        result.body = std::move(request.body);
    else
        result.error = "the server answered with status " + std::to_string(result.status);
    return result;
}

} // namespace

struct CurlHttp::Impl {
    HttpLimits defaults;
    bool curlReady = false;
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    // Holds a request until it is cancelled or its callback is about to run. Ids grow and the map
    // is ordered, so requests found finished in one poll are answered in the order they were made.
    std::map<RequestId, std::unique_ptr<Request>> requests;
    bool polling = false;

    // Only the address and the protocol list decide the return value; on false, `start` gives the
    // request up.
    bool configure(Request& r) {
        CURL* e = r.easy;
        bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
        ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
        ok = ok &&
             curl_easy_setopt(e, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS) == CURLE_OK;
#endif
        // `collectFinished` gets from the easy handle back to its Request through this pointer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collectBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorText);
        // Keeps curl from using signals for its timeouts, which does not work well with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Redirects are followed here, one hop at a time, each checked (see follow).
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(r.limits.connectSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(r.limits.totalSeconds));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // Lets curl refuse at once when the server declares too large a size; `collectBody`
        // catches answers that declare none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(r.limits.maxBodyBytes));
        return ok;
    }

    // A handle has to leave the multi before it is cleaned up. The null test lets `cancel` and the
    // destructor call this for requests that never started or have already finished.
    void release(Request& r) {
        if (!r.easy) return;
        curl_multi_remove_handle(multi, r.easy);
        curl_easy_cleanup(r.easy);
        r.easy = nullptr;
    }

    // Starts the transfer, or records why it could not start; either way the answer
    // comes from a later poll.
    void start(Request& r) {
        if (!multi) {
            r.result = failure("the network library could not be started");
            return;
        }
        r.easy = curl_easy_init();
        if (!r.easy) {
            r.result = failure("cannot create a web request");
            return;
        }
        if (!configure(r)) {
            release(r);
            r.result = failure("cannot request " + r.url + ": unsupported address");
            return;
        }
        if (curl_multi_add_handle(multi, r.easy) != CURLM_OK) {
            // The handle never joined the multi, so it is cleaned up directly.
            curl_easy_cleanup(r.easy);
            r.easy = nullptr;
            r.result = failure("cannot start the web request");
        }
    }

    // A finished hop that redirects: starts the next one when the rule allows it (see
    // RedirectRule.h), within the request's hop count and its time limit for all hops.
    // True when the transfer goes on; otherwise `r.result` is set.
    bool follow(Request& r, CURLcode code) {
        long status = 0;
        char* location = nullptr;
        if (code != CURLE_OK) return false;
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 300 || status > 399) return false;
        // curl resolves the Location header against the current address, so a relative "/b"
        // arrives as a full address. Without that header there is nothing to follow and the answer
        // is treated as final.
        if (curl_easy_getinfo(r.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            return false;
        std::string next = location, why;
        // `redirects` counts hops already followed: at 5, the sixth redirect is refused.
        if (r.redirects == kMaxRedirects) {
            r.result = failure("more than " + std::to_string(kMaxRedirects) + " redirects");
        } else if (!redirectAllowed(r.url, next, why)) {
            r.result = failure(why);
        }
        // The next hop gets only what remains: with a limit of 30 s and 12 s used, 18 s.
        const double left =
            r.limits.totalSeconds - std::chrono::duration<double>(Clock::now() - r.started).count();
        if (!r.result && left <= 0) r.result = failure("no answer within the time limit");
        if (r.result) return false;
        ++r.redirects;
        r.url = std::move(next);
        // The redirect's own page would otherwise stand in front of the real answer and count
        // towards its size limit.
        r.body.clear();
        r.errorText[0] = '\0';
        // A finished handle starts again only after it is taken out of the multi and added anew.
        curl_multi_remove_handle(multi, r.easy);
        curl_easy_setopt(r.easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(r.easy, CURLOPT_TIMEOUT_MS, milliseconds(left));
        if (curl_multi_add_handle(multi, r.easy) != CURLM_OK) {
            r.result = failure("cannot follow the redirect to " + r.url);
            return false;
        }
        return true;
    }

    void collectFinished() {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) trace("http: the transfers stalled");
        int left = 0;
        bool followed = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Request* r = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &r);
            if (!r) continue;
            // Copied first, because the message does not survive the removal of its handle, which
            // both `follow` and `release` may do.
            const CURLcode code = message->data.result;
            if (follow(*r, code)) {
                followed = true;
                continue;
            }
            // `follow` may already have recorded a refusal, which must not be overwritten.
            if (!r->result) r->result = resultOf(*r, code);
            release(*r);
        }
        // The new hops were added after the first perform, so this starts them now instead of a
        // poll later. Anything that finishes here is read by the next call.
        if (followed) curl_multi_perform(multi, &running);
    }
};

CurlHttp::CurlHttp(HttpLimits defaults) : impl_(std::make_unique<Impl>()) {
    impl_->defaults = defaults;
    impl_->curlReady = acquireCurl();
    // `multi` stays null when either step fails. The object still takes requests then, and each is
    // answered with a failure.
    if (impl_->curlReady) impl_->multi = curl_multi_init();
    if (!impl_->multi) trace("http: cannot start libcurl; every web request will fail");
}

CurlHttp::~CurlHttp() {
    // Teardown reverses the setup: easy handles, multi handle, global state. Open requests are
    // dropped without a callback.
    for (auto& [id, request] : impl_->requests)
        impl_->release(*request);
    impl_->requests.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    if (impl_->curlReady) releaseCurl();
}

RequestId CurlHttp::get(const std::string& url, std::function<void(const HttpResult&)> done) {
    return getLimited(url, impl_->defaults, std::move(done));
}

// `done` is not called from here, even when the start fails, so the caller has the id before any
// answer arrives.
RequestId CurlHttp::getLimited(const std::string& url, const HttpLimits& limits,
                               std::function<void(const HttpResult&)> done) {
    auto request = std::make_unique<Request>();
    request->id = impl_->nextId++;
    request->url = url;
    request->limits = limits;
    request->started = Clock::now();
    request->done = std::move(done);
    impl_->start(*request);
    RequestId id = request->id;
    impl_->requests.emplace(id, std::move(request));
    return id;
}

// Drops the request without calling `done`; an id that is unknown or already answered is ignored.
// From inside a callback this also stops a finished request still waiting its turn in the same
// poll.
void CurlHttp::cancel(RequestId id) {
    auto it = impl_->requests.find(id);
    if (it == impl_->requests.end()) return;
    impl_->release(*it->second);
    impl_->requests.erase(it);
}

void CurlHttp::poll() {
    if (impl_->polling) return; // a callback that polls again waits for the next frame
    if (impl_->multi && !impl_->requests.empty()) impl_->collectFinished();
    std::vector<RequestId> finished;
    // Runs without a multi handle too, since requests that could not start already carry a result.
    for (const auto& [id, request] : impl_->requests)
        if (request->result) finished.push_back(id);
    // A callback may start or cancel requests; each finished one is looked up again.
    impl_->polling = true;
    for (RequestId id : finished) {
        auto it = impl_->requests.find(id);
        if (it == impl_->requests.end()) continue;
        // Taken out of the map before the call: a callback that cancels its own id then finds
        // nothing, instead of destroying the function that is running.
        std::unique_ptr<Request> request = std::move(it->second);
        impl_->requests.erase(it);
        if (request->done) request->done(*request->result);
    }
    impl_->polling = false;
}

} // namespace platform
