#pragma once

#include "platform/Application.h"
#include "platform/Clip.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScenarioHost.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/scenario/ScenarioRunner.h"
#include "support/MemoryFiles.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// The host of TestApp: answers from plain fields that tests set and read. Roots and
// buttons not listed are "not available yet", as in a game that lacks them.
class TestHost : public platform::ScenarioHost {
public:
    std::map<std::string, platform::Clip*, std::less<>> roots;
    std::map<std::string, platform::Clip*> buttons;
    std::map<std::pair<platform::Store, std::string>, int> stores;
    int shownPosition = 1;
    int settleSteps = 3; // steps from moveTo until the view has settled; -1: never
    std::string screen = "intro";
    std::vector<std::string> cues;
    std::set<int> items;
    platform::Clip* focused = nullptr;           // the focus
    std::optional<platform::Point> drawnPointer; // the pad pointer, while shown

    // One logic step: a move in progress comes closer to settling.
    void step();

    platform::Answer<platform::Clip*> root(std::string_view name) override;
    platform::Answer<int> storeValue(platform::Store store, const std::string& key) override;
    platform::Done setStore(platform::Store store, const std::string& key, int value) override;
    platform::Answer<int> position() override { return platform::Answer<int>::of(shownPosition); }
    platform::Done moveTo(int position) override;
    bool settled() override { return pendingSteps_ == 0; }
    platform::Answer<std::string> screenName() override;
    platform::Done openScreen(const std::string& name) override;
    platform::Answer<std::vector<std::string>> cuesPlayed() override;
    platform::Answer<bool> inventoryHas(int item) override;
    platform::Done give(int item) override;
    platform::Answer<platform::Clip*> button(const std::string& label) override;
    platform::Answer<platform::Clip*> focus() override {
        return platform::Answer<platform::Clip*>::of(focused);
    }
    platform::Answer<platform::Point> pointer() override {
        if (!drawnPointer) return platform::Answer<platform::Point>::none("no pointer");
        return platform::Answer<platform::Point>::of(*drawnPointer);
    }

private:
    int pendingSteps_ = 0;
    int target_ = 0;
};

// A tiny game for the scenario driver's tests. Its stage holds
//   knoppen.knop  a 40 by 20 rectangle at (100, 100); a press on it plays "click"
//                 and shows the next frame of the lamp
//   lamp          a clip of three frames
//   bord          a panel whose child "tekst" shows the answer to the web request
//                 the game makes on its first step ("offline" when it fails)
// The Back key asks to quit. Every event is logged with the step it came in.
class TestApp : public platform::Application {
public:
    struct Logged {
        platform::InputEvent event;
        int step; // logic steps done before it
    };

    explicit TestApp(platform::Runtime& runtime);
    ~TestApp() override;

    void handle(const platform::InputEvent& event) override;
    void step() override;
    platform::ScenarioHost& scenarioHost() override { return host; }
    platform::Runtime& runtime() { return runtime_; }

    // The pointer events of one type, in order.
    std::vector<platform::Point> positions(platform::InputEvent::Type type) const;

    TestHost host;
    std::vector<Logged> events;
    int steps = 0;
    platform::ClipPtr knoppen, knop, lamp, bord;

private:
    platform::Runtime& runtime_;
    platform::RequestId request_ = 0;
};

// A headless session around TestApp, built as the launcher builds one.
struct TestSession {
    TestSession();

    // Parses and runs a script; its output collects in `out`.
    int run(std::string_view script);
    // The game of the last run (after a restart: the new one).
    TestApp& app() { return *apps.back(); }

    platform::Library library;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    MemoryFiles files;
    platform::RecordingSystem system{"/tmp/bimlow-scenario-tests"};
    platform::Random random;
    platform::Runtime runtime{library, audio, http, files, system, random};

    std::function<void(TestApp&)> setUp; // called on every new game
    std::vector<TestApp*> apps;          // every game made; only the last one is alive
    std::vector<std::string> screenshots;
    bool canScreenshot = false; // else the session has no screenshot function
    platform::HeadlessSession session;
    std::unique_ptr<platform::ScenarioRunner> runner;
    std::ostringstream out;
};

} // namespace testing_support
