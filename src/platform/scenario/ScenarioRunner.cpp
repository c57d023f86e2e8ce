/*
 * Plays a parsed scenario line by line against a game made for it, counting time in game steps
 * instead of the clock, and reports how it went. A line is either a check, which inspects the
 * game, or an action, which sends input, lets steps pass or changes the session; both answer with
 * an empty `Done` for success or a text saying why not. Steps are counted in `step` alone, where
 * the time limit is also enforced. The app must have been started before anything is sent or
 * stepped, and a restart replaces it while the runner's step count goes on.
 */
#include "ScenarioRunner.h"

#include "../Clip.h"
#include "../Runtime.h"
#include "../headless/RecordingHttp.h"
#include "../headless/RecordingSystem.h"
#include "Targets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numbers>
#include <ostream>

namespace platform {

using namespace scenario;

namespace {

// The cast drops any fraction of the limit before multiplying, so the limit is a whole number of
// seconds in steps.
constexpr std::int64_t kMaxSteps =
    static_cast<std::int64_t>(ScenarioRunner::kTimeLimit) * Runtime::kStepsPerSecond;

// Whatever is asked, no more than the whole time limit (which then fails the line).
std::int64_t stepsFor(double seconds) {
    // The extra second makes an overlong wait exceed the limit, so that it fails instead of ending
    // quietly at the limit; the cap also keeps the rounded number in range. Rounding goes to the
    // nearest step: at 30 steps a second, 0.04 s is 1.2 steps and becomes 1, while 0.01 s becomes
    // 0.
    return std::llround(std::min(seconds, ScenarioRunner::kTimeLimit + 1) *
                        Runtime::kStepsPerSecond);
}

std::string timeLimitPassed(bool perLine) {
    return std::string(perLine ? "the line" : "the scenario") + " ran past " +
           formatNumber(ScenarioRunner::kTimeLimit) + " game seconds";
}

std::string nodeName(const Clip& clip) {
    return clip.name.empty() ? "(unnamed)" : clip.name;
}

} // namespace

ScenarioRunner::ScenarioRunner(HeadlessSession& session) : session_(session) {}

ScenarioRunner::~ScenarioRunner() = default;

double ScenarioRunner::gameSeconds() const {
    // The cast avoids integer division, which would drop the part of a second.
    return static_cast<double>(steps_) / Runtime::kStepsPerSecond;
}

int ScenarioRunner::run(const Script& script, std::ostream& out) {
    // Kept for the print actions, which get no stream of their own; the stream must outlive the
    // run.
    out_ = &out;
    int passed = 0;
    // Ends the run: it prints the failed line with the checks passed so far and returns the 1 that
    // `run` hands on. `passed` is captured by reference, so the count is that of the moment of
    // failure.
    auto fail = [&](int number, const std::string& text, const std::string& why) {
        out << "FAIL line " << number << ": " << text << " -- " << why << '\n'
            << passed << " passed, 1 failed" << std::endl;
        return 1;
    };
    // A script that does not parse is refused before any game is started, so none of its lines
    // take effect.
    if (script.error)
        return fail(script.error->number, script.error->text, "cannot parse: " + script.error->why);

    if (app_) {
        // A second run on this runner: the first one's game leaves the stage.
        app_.reset();
        // Reset only after the app is gone, since the app was made on this runtime.
        session_.runtime.reset();
    }
    steps_ = 0;
    soundsSeen_ = 0;
    soundWindowLine_ = 0;
    line_ = 0;
    keepGoing_ = false;
    skipped_ = 0;
    // Answers registered by an earlier script on the same session must not reach this one.
    session_.http.setOffline();
    if (!startApp()) {
        out << "the game could not be started\n0 passed, 1 failed" << std::endl;
        return 1;
    }
    for (const Script::Line& line : script.lines) {
        // Set before the line runs: the sound window notes `line_`, and `step` measures from
        // `lineStart_` when the limit is per line.
        line_ = line.number;
        lineStart_ = steps_;
        timedOut_ = false;
        const Check* isCheck = std::get_if<Check>(&line.command);
        Done why = isCheck ? check(*isCheck) : execute(std::get<Action>(line.command));
        // When keeping going, an action that fails is counted and passed over. A failed check
        // still ends the run, and so do a line that ran out of time and a restart that left no
        // app.
        if (why && keepGoing_ && !isCheck && !timedOut_ && app_) {
            ++skipped_;
            continue;
        }
        if (why) return fail(line.number, line.text, *why);
        // Only checks count as passed; actions that succeed add nothing to the report.
        if (isCheck) ++passed;
    }
    if (keepGoing_)
        out << script.lines.size() << " lines in "
            << formatNumber(static_cast<double>(steps_) / Runtime::kStepsPerSecond)
            << " game seconds, " << skipped_ << " skipped (the game could not run them)\n";
    out << passed << " passed, 0 failed" << std::endl;
    return 0;
}

Done ScenarioRunner::execute(const Action& action) {
    return std::visit([this](const auto& a) { return act(a); }, action);
}

bool ScenarioRunner::startApp() {
    // A session without a way to make an app is treated like one whose attempt gave none.
    app_ = session_.makeApp ? session_.makeApp(session_.runtime) : nullptr;
    return app_ != nullptr;
}

bool ScenarioRunner::step() {
    // The limit covers the whole scenario, or each line by itself when keeping going. Were it 1000
    // steps, a line starting at step 400 could run to step 1400 when keeping going, but otherwise
    // only to step 1000.
    if (steps_ >= (keepGoing_ ? lineStart_ : 0) + kMaxSteps) {
        timedOut_ = true;
        return false;
    }
    // The app's turn is handed to the runtime, which runs it as part of its own step.
    session_.runtime.step([this] { app_->step(); });
    ++steps_;
    return true;
}

// Stops at the first refused step; those already taken stay taken. A count of zero succeeds even
// when the time is used up.
Done ScenarioRunner::steps(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (!step()) return timeLimitPassed(keepGoing_);
    return std::nullopt;
}

// Hands the event to the app at once, without a step, so no game time passes between events sent
// one after another.
void ScenarioRunner::send(InputEvent::Type type, Point at) {
    app_->handle(InputEvent{type, at});
}

Answer<Clip*> ScenarioRunner::node(const std::string& path) {
    Lookup found = findPath(session_.runtime, host(), path);
    if (!found.clip) return Answer<Clip*>::none(found.why);
    return Answer<Clip*>::of(found.clip);
}

// --- pointer ---

Done ScenarioRunner::act(const Wait& w) {
    return steps(stepsFor(w.seconds));
}

Done ScenarioRunner::act(const WaitUntil& w) {
    // Checked before any step, so a condition that already holds costs no time. A wait of 3 steps
    // checks up to 4 times, and the reason reported is that of the last try.
    Done why = check(w.check);
    for (std::int64_t left = stepsFor(w.seconds); why && left > 0; --left) {
        if (!step()) return timeLimitPassed(keepGoing_);
        why = check(w.check);
    }
    if (why) return *why + " after " + formatNumber(w.seconds) + " s";
    return std::nullopt;
}

Done ScenarioRunner::act(const Frames& f) {
    return steps(f.count);
}

Done ScenarioRunner::act(const Move& m) {
    Answer<Point> at = locate(session_.runtime, host(), m.to, Aim::Inside);
    if (!at) return at.why;
    send(InputEvent::Type::PointerMove, *at.value);
    // One step lets the game act on the new pointer position before the next line.
    return steps(1);
}

Done ScenarioRunner::act(const Press& p) {
    // The point is found once, so a tap releases where it pressed even if the target moves in
    // between.
    Answer<Point> at = locate(session_.runtime, host(), p.target, Aim::Inside);
    if (!at) return at.why;
    switch (p.kind) {
    case Press::Kind::Down:
        send(InputEvent::Type::PointerDown, *at.value);
        break;
    case Press::Kind::Up:
        send(InputEvent::Type::PointerUp, *at.value);
        break;
    case Press::Kind::Tap: {
        send(InputEvent::Type::PointerDown, *at.value);
        // The step between down and up lets the game run once with the pointer held. If no time is
        // left, the release is not sent, and the run ends with this line.
        Done late = steps(1);
        if (late) return late;
        send(InputEvent::Type::PointerUp, *at.value);
        break;
    }
    }
    return std::nullopt;
}

Done ScenarioRunner::act(const Drag& d) {
    Answer<Point> from = locate(session_.runtime, host(), d.from, Aim::Inside);
    if (!from) return from.why;
    // Both ends are found before the press, so a missing end sends nothing and whatever the press
    // sets moving does not shift the goal.
    Answer<Point> to = locate(session_.runtime, host(), d.to, Aim::Inside);
    if (!to) return to.why;
    Point a = *from.value, b = *to.value;
    send(InputEvent::Type::PointerDown, a);
    // A very short drag may round to 0 steps: the loop with its division is then skipped, and the
    // pointer goes down at one end and up at the other.
    std::int64_t count = stepsFor(d.seconds);
    for (std::int64_t i = 1; i <= count; ++i) {
        // Starts at 1 because the press already stands at the beginning. With 4 steps from x 10 to
        // x 50 the moves go to 20, 30, 40 and 50, so the last one lands on the release point.
        double t = static_cast<double>(i) / static_cast<double>(count);
        send(InputEvent::Type::PointerMove, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        if (!step()) return timeLimitPassed(keepGoing_);
    }
    send(InputEvent::Type::PointerUp, b);
    return std::nullopt;
}

Done ScenarioRunner::act(const Circle& c) {
    // The circle turns about the node's origin, not a point chosen inside it as for presses.
    Answer<Point> origin = locate(session_.runtime, host(), c.around, Aim::Origin);
    if (!origin) return origin.why;
    Point centre = *origin.value;
    // Screen y grows downwards, so a growing angle turns clockwise on screen.
    auto at = [&](double degrees) {
        // Degrees to radians. With radius 100, 0 degrees is 100 to the right of the centre and 90
        // degrees is 100 below it.
        double a = degrees * std::numbers::pi / 180;
        return Point{centre.x + c.radius * std::cos(a), centre.y + c.radius * std::sin(a)};
    };
    send(InputEvent::Type::PointerDown, at(c.from));
    std::int64_t count = stepsFor(c.seconds);
    for (std::int64_t i = 1; i <= count; ++i) {
        // Each angle is worked out from the start instead of added up, so rounding errors do not
        // gather. From 0 over 360 degrees in 4 steps the moves are at 90, 180, 270 and 360;
        // negative degrees turn the other way.
        send(InputEvent::Type::PointerMove,
             at(c.from + c.degrees * static_cast<double>(i) / static_cast<double>(count)));
        if (!step()) return timeLimitPassed(keepGoing_);
    }
    send(InputEvent::Type::PointerUp, at(c.from + c.degrees));
    return std::nullopt;
}

Done ScenarioRunner::act(const scenario::Key& k) {
    // The events go in the order the script reader stored them, with no step between.
    for (const InputEvent& e : k.events)
        app_->handle(e);
    return std::nullopt;
}

Done ScenarioRunner::act(const scenario::Pad& p) {
    // A tap is both halves with one step between, so that the game runs once with the button held;
    // `Down` sends only the first half and `Up` only the second.
    if (p.kind != scenario::Pad::Kind::Up) app_->handle(InputEvent::pad(p.button, true));
    if (p.kind == scenario::Pad::Kind::Tap)
        if (Done late = steps(1)) return late;
    if (p.kind != scenario::Pad::Kind::Down) app_->handle(InputEvent::pad(p.button, false));
    return std::nullopt;
}

Done ScenarioRunner::act(const scenario::Stick& s) {
    app_->handle(InputEvent::stickAt(s.stick, s.at));
    Done late = steps(stepsFor(s.seconds));
    // Sent even when the time ran out, so the stick does not stay pushed; the result of the wait
    // is returned only afterwards.
    app_->handle(InputEvent::stickAt(s.stick, {}));
    return late;
}

Done ScenarioRunner::act(const TypeText& t) {
    app_->handle(InputEvent{InputEvent::Type::TextTyped, {}, t.text});
    return std::nullopt;
}

// --- the game ---

Done ScenarioRunner::act(const Goto& g) {
    // A text here means the game refused the move, and no step is taken.
    if (Done refused = host().moveTo(g.position)) return refused;
    // At least one step comes before the first question, so that a game still settled at its old
    // position is not taken for one that has arrived.
    do {
        if (!step())
            return "position " + std::to_string(g.position) + " did not settle within " +
                   formatNumber(kTimeLimit) + " game seconds";
    } while (!host().settled());
    return std::nullopt;
}

Done ScenarioRunner::act(const Open& o) {
    return host().openScreen(o.screen);
}

Done ScenarioRunner::act(const Give& g) {
    return host().give(g.item);
}

Done ScenarioRunner::act(const SetStore& s) {
    return host().setStore(s.store, s.key, s.value);
}

Done ScenarioRunner::act(const NetOffline&) {
    session_.http.setOffline();
    return std::nullopt;
}

Done ScenarioRunner::act(const NetAnswer& n) {
    session_.http.answer(n.substring, n.body);
    return std::nullopt;
}

Done ScenarioRunner::act(const Restart&) {
    // The app goes before the runtime it was made on. `steps_` is left alone, so the time of the
    // ended program still counts towards a limit for the whole scenario.
    app_.reset();
    session_.runtime.reset();
    // Their callbacks belong to the program just ended and must not run in the new one. Registered
    // answers stay for its requests.
    session_.http.dropPending();
    // A wish to quit from before the restart must not satisfy a later `expect quit`.
    session_.system.clearQuit();
    // --fresh is for the first start: the program started again reads its save.
    session_.runtime.options.fresh = false;
    // The new program has played nothing yet.
    soundsSeen_ = 0;
    // Later messages about sounds then name the restart as the start of their window.
    soundWindowLine_ = line_;
    if (!startApp()) return "the game could not be started again";
    return std::nullopt;
}

Done ScenarioRunner::act(const Redraws& r) {
    if (!session_.compareRedraws) return "cannot draw frames here";
    for (int i = 0; i < r.steps; ++i) {
        if (Done why = steps(1)) return why;
        // Comparing after each step rather than once at the end lets the message name the first
        // step that differs: a difference on the third pass reads "after 3 steps".
        if (Done why = session_.compareRedraws())
            return *why + " (after " + std::to_string(i + 1) + " steps)";
    }
    return std::nullopt;
}

Done ScenarioRunner::act(const Screenshot& s) {
    // Without the session's screenshot function the action fails with this reason, which only
    // skips the line when keeping going.
    if (!session_.screenshot) return "no --screenshot-dir given";
    return session_.screenshot(s.name);
}

Done ScenarioRunner::act(const KeepGoing&) {
    // Holds until the end of the run. From here the time limit counts from each line's start, so
    // the steps already used no longer weigh on it.
    keepGoing_ = true;
    return std::nullopt;
}

// --- print ---

Done ScenarioRunner::act(const Print& p) {
    // Takes any kind of answer whose value can be streamed. A question the game cannot answer
    // fails the line instead of printing an empty value.
    auto show = [this](const std::string& what, auto answer) -> Done {
        if (!answer) return answer.why;
        *out_ << what << " = " << *answer.value << '\n';
        return std::nullopt;
    };
    switch (p.what) {
    case Print::What::Store:
        return show(std::string(storeName(p.store)) + " " + p.subject,
                    host().storeValue(p.store, p.subject));
    case Print::What::Position:
        return show("position", host().position());
    case Print::What::Screen:
        return show("screen", host().screenName());
    case Print::What::Popup:
        return show("popup", host().popupKind());
    case Print::What::Focus: {
        Answer<Clip*> focus = host().focus();
        // Two kinds of nothing: no answer fails the line, while an answer without a clip prints
        // "none".
        if (!focus) return focus.why;
        return show("focus", Answer<std::string>::of(*focus.value ? stagePath(**focus.value)
                                                                  : std::string("none")));
    }
    case Print::What::Pointer: {
        Answer<Point> at = host().pointer();
        if (!at) return at.why;
        return show("pointer", Answer<std::string>::of(formatNumber(at.value->x) + " " +
                                                       formatNumber(at.value->y)));
    }
    case Print::What::Node:
        return printNode(p.subject);
    case Print::What::Tree:
        return printTree(p.subject);
    }
    return std::nullopt;
}

Done ScenarioRunner::printNode(const std::string& path) {
    Answer<Clip*> found = node(path);
    if (!found) return found.why;
    // The values printed are the node's own, so a node inside a hidden parent may still show
    // visible=true and alpha=1.
    const Clip& c = **found.value;
    *out_ << path << ": x=" << formatNumber(c.x) << " y=" << formatNumber(c.y)
          << " scaleX=" << formatNumber(c.scaleX) << " scaleY=" << formatNumber(c.scaleY)
          << " rotation=" << formatNumber(c.rotation) << " alpha=" << formatNumber(c.alpha)
          << " visible=" << (c.visible ? "true" : "false") << " frame=" << c.currentFrame() << "/"
          << c.totalFrames() << " children=" << c.numChildren() << '\n';
    return std::nullopt;
}

Done ScenarioRunner::printTree(const std::string& path) {
    Answer<Clip*> found = node(path);
    if (!found) return found.why;
    // A lambda cannot call itself by name, so it gets itself as its first argument. The return
    // type must be written out, because the inner call needs it before it could be deduced.
    auto print = [this](const auto& self, const Clip& c, int depth) -> void {
        *out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << nodeName(c) << " frame "
              << c.currentFrame() << "/" << c.totalFrames();
        // Marks only a node hidden by its own settings; its children are still listed, and without
        // the mark unless they are hidden themselves.
        if (!c.visible || c.alpha <= 0) *out_ << " (hidden)";
        *out_ << '\n';
        for (const ClipPtr& child : c.children())
            self(self, *child, depth + 1);
    };
    print(print, **found.value, 0);
    return std::nullopt;
}

namespace {

// The whole file, or why it cannot be had.
Answer<std::string> readScript(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code the queries do not throw; one that fails answers false, so it ends in one
    // of the two messages below.
    std::error_code ec;
    if (!fs::exists(path, ec)) return Answer<std::string>::none("there is no such file");
    if (!fs::is_regular_file(path, ec)) return Answer<std::string>::none("it is not a file");
    // Binary, so that the parser gets the bytes as they are on disk, line ends included.
    std::ifstream file(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Asked after reading, because `bad` also tells of a failure halfway through. Reaching the end
    // is no error, so an empty file gives an empty script.
    if (!file.is_open() || file.bad()) return Answer<std::string>::none("it cannot be read");
    return Answer<std::string>::of(std::move(text));
}

} // namespace

// Gives 0 when the run passed and 1 when the file could not be had, did not parse, or a line
// failed.
int runScenarioFile(const std::string& path, HeadlessSession& session, std::ostream& out,
                    bool gameTime) {
    Answer<std::string> text = readScript(path);
    if (!text) {
        out << "cannot run the scenario " << path << ": " << text.why << std::endl;
        return 1;
    }
    ScenarioRunner runner(session);
    // A parse error travels inside the script and is reported by `run` in the same form as a
    // failed line.
    const int result = runner.run(parseScript(*text.value), out);
    // For the playthrough benchmark (bench/playthrough.sh), after the report.
    if (gameTime) out << "game time: " << runner.gameSeconds() << " s" << std::endl;
    return result;
}

} // namespace platform
