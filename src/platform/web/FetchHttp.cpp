/*
 * Runs GET requests through emscripten's fetch and hands their results on from poll. getLimited
 * files a request under a new id and starts the transfer; the browser's callbacks only record a
 * result or a too-large flag in it. poll adds the failures for size and time, takes finished
 * requests out of the map, closes their fetches and calls done. Without regular calls to poll,
 * callers hear of no outcome.
 */
#include "FetchHttp.h"

#include "platform/Trace.h"

#include <cmath>
#include <cstring>
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <optional>

namespace platform {

struct FetchHttp::Request {
    RequestId id = 0;
    std::string url;
    HttpLimits limits;
    double started = 0; // ms, emscripten_get_now
    emscripten_fetch_t* fetch = nullptr;
    bool tooLarge = false;
    std::function<void(const HttpResult&)> done;
    std::optional<HttpResult> result; // set by the browser's callback, handed on in poll
};

namespace {

HttpResult failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

FetchHttp::Request* requestOf(emscripten_fetch_t* fetch) {
    return static_cast<FetchHttp::Request*>(fetch->userData);
}

void onSuccess(emscripten_fetch_t* fetch) {
    FetchHttp::Request* request = requestOf(fetch);
    // The first result stands. A null request means the fetch was let go by cancel, poll or the
    // destructor, which clear userData before closing it.
    if (!request || request->result) return;
    if (request->tooLarge || fetch->numBytes > request->limits.maxBodyBytes) {
        request->result = failure("the answer is larger than the limit");
        return;
    }
    HttpResult result;
    result.status = fetch->status;
    // Other success codes count as failures too: a 204 gives ok false, an empty body and the
    // status in the error.
    result.ok = fetch->status == 200;
    if (result.ok)
        result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    else
        result.error = "the server answered with status " + std::to_string(fetch->status);
    request->result = std::move(result);
}

void onError(emscripten_fetch_t* fetch) {
    FetchHttp::Request* request = requestOf(fetch);
    if (!request || request->result) return;
    HttpResult result;
    result.status = fetch->status;
    result.error = fetch->status
                       ? "the server answered with status " + std::to_string(fetch->status)
                       : std::string("no answer (offline, refused or not allowed)");
    request->result = std::move(result);
}

void onProgress(emscripten_fetch_t* fetch) {
    FetchHttp::Request* request = requestOf(fetch);
    if (!request) return;
    // The announced total can be 0 when the server gives no length, so the bytes received count
    // too: with a limit of 1000, an offset of 600 plus 500 bytes makes 1100 and sets the flag.
    std::uint64_t loaded = fetch->dataOffset + fetch->numBytes;
    if (fetch->totalBytes > request->limits.maxBodyBytes || loaded > request->limits.maxBodyBytes)
        request->tooLarge = true; // the transfer is stopped from poll, outside this callback
}

} // namespace

FetchHttp::FetchHttp(HttpLimits defaults) : defaults_(defaults) {}

FetchHttp::~FetchHttp() {
    for (auto& [id, request] : requests_) {
        if (request->fetch) {
            request->fetch->userData = nullptr;
            emscripten_fetch_close(request->fetch);
        }
    }
}

RequestId FetchHttp::get(const std::string& url, std::function<void(const HttpResult&)> done) {
    return getLimited(url, defaults_, std::move(done));
}

RequestId FetchHttp::getLimited(const std::string& url, const HttpLimits& limits,
                                std::function<void(const HttpResult&)> done) {
    auto request = std::make_shared<Request>();
    request->id = nextId_++;
    request->url = url;
    request->limits = limits;
    request->started = emscripten_get_now();
    request->done = std::move(done);
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        request->result = failure("only http and https addresses are fetched");
    } else {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.onsuccess = onSuccess;
        attr.onerror = onError;
        attr.onprogress = onProgress;
        // A browser request takes a timeout of 0 as none, so a limit of 0 seconds becomes 1 ms.
        attr.timeoutMSecs = static_cast<unsigned long>(std::max(1.0, limits.totalSeconds * 1000));
        // This is a raw pointer: the shared_ptr in requests_, then the one in poll's list, keeps
        // the request alive until userData is cleared.
        attr.userData = request.get();
        request->fetch = emscripten_fetch(&attr, url.c_str());
        if (!request->fetch) request->result = failure("the browser refused the request");
    }
    requests_[request->id] = request;
    return request->id;
}

void FetchHttp::cancel(RequestId id) {
    auto found = requests_.find(id);
    if (found == requests_.end()) return;
    if (emscripten_fetch_t* fetch = found->second->fetch) {
        fetch->userData = nullptr;
        emscripten_fetch_close(fetch);
    }
    requests_.erase(found);
}

void FetchHttp::poll() {
    double now = emscripten_get_now();
    // done may start another request, which adds to requests_, so it is called after the walk over
    // the map, from a list of its own.
    std::vector<std::shared_ptr<Request>> finished;
    for (auto& [id, request] : requests_) {
        if (!request->result && request->tooLarge)
            request->result = failure("the answer is larger than the limit");
        if (!request->result && now - request->started > request->limits.totalSeconds * 1000)
            request->result = failure("no answer within the time limit");
        if (request->result) finished.push_back(request);
    }
    for (const std::shared_ptr<Request>& request : finished) {
        requests_.erase(request->id);
        if (request->fetch) {
            request->fetch->userData = nullptr;
            emscripten_fetch_close(request->fetch);
            request->fetch = nullptr;
        }
        if (!request->result->ok) trace("http: " + request->url + ": " + request->result->error);
        if (request->done) request->done(*request->result);
    }
}

} // namespace platform
