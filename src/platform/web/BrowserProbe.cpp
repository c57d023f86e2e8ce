// What the page may ask the running game, for tests in a real browser: the same
// questions the headless driver asks (the screen, the room, a stored value, where a
// node is on the stage), answered as JSON. It only reads.
#include "BrowserProbe.h"

#include "platform/Application.h"
#include "platform/Clip.h"
#include "platform/GameLoop.h"
#include "platform/ScenarioHost.h"
#include "platform/TextField.h"
#include "platform/scenario/Targets.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

namespace {

GameLoop* gLoop = nullptr;

template <class T> nlohmann::json answer(const Answer<T>& a) {
    return a ? nlohmann::json(*a.value) : nlohmann::json{{"none", a.why}};
}

nlohmann::json probe(const std::string& query) {
    if (!gLoop) return {{"none", "the game is not running"}};
    ScenarioHost& host = gLoop->app().scenarioHost();
    Runtime& runtime = gLoop->runtime();
    std::string word = query.substr(0, query.find(' '));
    std::string rest = word.size() < query.size() ? query.substr(word.size() + 1) : "";
    if (word == "screen") return answer(host.screenName());
    if (word == "position") return answer(host.position());
    if (word == "balloon") return answer(host.balloonKey());
    if (word == "popup") return answer(host.popupKind());
    if (word == "status") return answer(host.storeValue(Store::Status, rest));
    if (word == "progress") return answer(host.storeValue(Store::Progress, rest));
    if (word == "frames") return gLoop->stats().totalPresented();
    if (word == "frame" || word == "point" || word == "text") {
        scenario::Lookup found = scenario::findPath(runtime, host, rest);
        if (!found.clip) return {{"none", found.why}};
        if (word == "frame") return found.clip->currentFrame();
        if (word == "text") {
            // The node's own text, or that of its first child with one.
            if (const TextField* own = found.clip->textField()) return own->plainText();
            for (const ClipPtr& child : found.clip->children())
                if (const TextField* field = child->textField()) return field->plainText();
            return {{"none", "no text"}};
        }
        std::optional<Point> at = scenario::pressPoint(*found.clip);
        if (!at) return {{"none", "nothing to press"}};
        return {at->x, at->y};
    }
    return {{"none", "unknown question"}};
}

} // namespace

void setProbedLoop(GameLoop* loop) {
    gLoop = loop;
}

} // namespace platform

// The page calls Module.ccall("bimlow_probe", "string", ["string"], [question]).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bimlow_probe(const char* query) {
    static std::string reply;
    reply = platform::probe(query ? query : "").dump();
    return reply.c_str();
}
