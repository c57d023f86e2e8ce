/*
 * A miniature game and its scenario host, with a session that runs scripts against them. Input
 * reaches the game through handle, which logs it and reacts at once, while step sends the web
 * request the first time and then advances the host's pending move. Scripts see the host's plain
 * fields, which tests may fill through the session's setUp hook before a new game is handed over.
 */
#include "TestApp.h"

#include "platform/Runtime.h"
#include "platform/Symbol.h"

namespace testing_support {

using namespace platform;

// With settleSteps at 3, two calls only count down and the third shows the target. A count of -1
// fails the first test, so that move never settles.
void TestHost::step() {
    if (pendingSteps_ > 0 && --pendingSteps_ == 0) shownPosition = target_;
}

Answer<Clip*> TestHost::root(std::string_view name) {
    auto it = roots.find(name);
    if (it == roots.end()) return ScenarioHost::root(name);
    return Answer<Clip*>::of(it->second);
}

// A key that was never set reads as 0 rather than as an error.
Answer<int> TestHost::storeValue(Store store, const std::string& key) {
    auto it = stores.find({store, key});
    return Answer<int>::of(it == stores.end() ? 0 : it->second);
}

Done TestHost::setStore(Store store, const std::string& key, int value) {
    stores[{store, key}] = value;
    return std::nullopt;
}

Done TestHost::moveTo(int position) {
    // A refused position returns before anything changes, so a move already under way continues.
    if (position < 1) return "there is no position " + std::to_string(position);
    target_ = position;
    // A new move during an old one replaces its target and restarts the count.
    pendingSteps_ = settleSteps;
    return std::nullopt;
}

Answer<std::string> TestHost::screenName() {
    return Answer<std::string>::of(screen);
}

Done TestHost::openScreen(const std::string& name) {
    screen = name;
    return std::nullopt;
}

Answer<std::vector<std::string>> TestHost::cuesPlayed() {
    return Answer<std::vector<std::string>>::of(cues);
}

Answer<bool> TestHost::inventoryHas(int item) {
    return Answer<bool>::of(items.count(item) > 0);
}

Done TestHost::give(int item) {
    items.insert(item);
    return std::nullopt;
}

Answer<Clip*> TestHost::button(const std::string& label) {
    auto it = buttons.find(label);
    if (it == buttons.end()) return ScenarioHost::button(label);
    return Answer<Clip*>::of(it->second);
}

namespace {

const Symbol& threeFrames() {
    static const Symbol symbol = [] {
        Symbol s;
        s.name = "lamp";
        s.frameCount = 3;
        // One empty entry per frame, matching frameCount.
        s.frameItems = {{}, {}, {}};
        return s;
    }();
    return symbol;
}

} // namespace

TestApp::TestApp(Runtime& runtime) : runtime_(runtime) {
    knoppen = Clip::make("knoppen");
    knop = Clip::make("knop");
    knop->x = 100;
    knop->y = 100;
    knop->graphics().rect(0, 0, 40, 20, Color{0x3366cc, 1});
    knoppen->addChild(knop);
    lamp = Clip::instantiate(threeFrames(), "lamp");
    bord = Clip::make("bord");
    bord->x = 500;
    bord->graphics().rect(0, 0, 200, 50, Color{0xeeeeee, 1});
    ClipPtr tekst = Clip::make("tekst");
    tekst->makeTextField().setText("waiting");
    bord->addChild(tekst);
    runtime.stage->addChild(knoppen);
    runtime.stage->addChild(lamp);
    runtime.stage->addChild(bord);
}

TestApp::~TestApp() {
    // The answer callback captures this, so a request still open must not outlive the game. Zero
    // means none is open.
    if (request_ != 0) runtime_.http.cancel(request_);
}

void TestApp::handle(const InputEvent& event) {
    // Logged before any reaction, with the steps finished so far: an event ahead of the first step
    // carries 0.
    events.push_back({event, steps});
    if (event.type == InputEvent::Type::PointerDown && knop->hitTest(event.position)) {
        host.cues.push_back("click");
        lamp->nextFrame();
    }
    if (event.type == InputEvent::Type::Back) runtime_.system.quit();
}

void TestApp::step() {
    // The counter is still 0 only on the first step, so the request goes out once per game.
    if (steps == 0) {
        request_ = runtime_.http.get("http://example.test/hello", [this](const HttpResult& r) {
            request_ = 0;
            bord->child("tekst")->textField()->setText(r.ok ? r.body : "offline");
        });
    }
    ++steps;
    host.step();
}

std::vector<Point> TestApp::positions(InputEvent::Type type) const {
    std::vector<Point> out;
    for (const Logged& e : events)
        if (e.event.type == type) out.push_back(e.event.position);
    return out;
}

TestSession::TestSession()
    : session{runtime,
              http,
              system,
              [this](Runtime& rt) {
                  auto app = std::make_unique<TestApp>(rt);
                  // Only a raw pointer is kept here; ownership goes to the caller, so entries for
                  // earlier games dangle after a restart.
                  apps.push_back(app.get());
                  if (setUp) setUp(*app);
                  return app;
              },
              {},
              {}} {}

int TestSession::run(std::string_view script) {
    // Installed before the runner is built, and only on request, so tests can also cover a session
    // without screenshots.
    if (canScreenshot) {
        session.screenshot = [this](const std::string& name) -> Done {
            screenshots.push_back(name);
            return std::nullopt;
        };
    }
    // Each run gets a new runner, while the output of successive runs adds up in the same stream.
    runner = std::make_unique<ScenarioRunner>(session);
    return runner->run(parseScript(script), out);
}

} // namespace testing_support
