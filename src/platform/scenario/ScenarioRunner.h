#pragma once

#include "../Application.h"
#include "../ScenarioHost.h"
#include "Script.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace platform {

class RecordingHttp;
class RecordingSystem;
class Runtime;

// What a headless run drives: the runtime with its recording services, and how to
// build the game on it (at the start and on `restart`).
struct HeadlessSession {
    Runtime& runtime;
    RecordingHttp& http;
    RecordingSystem& system;
    ApplicationFactory makeApp;
    // Renders the current frame to NAME.png; null when there is nowhere to put it.
    std::function<Done(const std::string& name)> screenshot;
    // Draws the current frame over the last one drawn so (in parts) and whole, and says
    // where they differ; null when nothing can be drawn.
    std::function<Done()> compareRedraws;
};

// Plays a scenario script against the game, as a player would, and checks what
// happens (format: docs/scenario-format.md). Prints the result to `out` and returns
// the exit status: 0 when every check held, 1 at the first failed line.
class ScenarioRunner {
public:
    // A run may not pass this much game time in total.
    static constexpr double kTimeLimit = 3600;

    explicit ScenarioRunner(HeadlessSession& session);
    ~ScenarioRunner();

    int run(const Script& script, std::ostream& out);
    // The game seconds the last run covered, over restarts.
    double gameSeconds() const;

    // The game of the current run (null before the first run).
    Application* app() const { return app_.get(); }

private:
    Done execute(const scenario::Action& action);
    Done check(const scenario::Check& check);

    Done act(const scenario::Wait&);
    Done act(const scenario::WaitUntil&);
    Done act(const scenario::Frames&);
    Done act(const scenario::Move&);
    Done act(const scenario::Press&);
    Done act(const scenario::Drag&);
    Done act(const scenario::Circle&);
    Done act(const scenario::Key&);
    Done act(const scenario::Pad&);
    Done act(const scenario::Stick&);
    Done act(const scenario::TypeText&);
    Done act(const scenario::Goto&);
    Done act(const scenario::Open&);
    Done act(const scenario::Give&);
    Done act(const scenario::SetStore&);
    Done act(const scenario::NetOffline&);
    Done act(const scenario::NetAnswer&);
    Done act(const scenario::Restart&);
    Done act(const scenario::Screenshot&);
    Done act(const scenario::Redraws&);
    Done act(const scenario::Print&);
    Done act(const scenario::KeepGoing&);

    Done test(const scenario::ExpectStore&);
    Done test(const scenario::ExpectNumber&);
    Done test(const scenario::ExpectName&);
    Done test(const scenario::ExpectNode&);
    Done test(const scenario::ExpectFocus&);
    Done test(const scenario::ExpectPointer&);
    Done test(const scenario::ExpectFrame&);
    Done test(const scenario::ExpectText&);
    Done test(const scenario::ExpectProp&);
    Done test(const scenario::ExpectSound&);
    Done test(const scenario::ExpectHeld&);
    Done test(const scenario::ExpectSlot&);
    Done test(const scenario::ExpectLogged&);
    Done test(const scenario::ExpectQuit&);
    Done test(const scenario::ExpectCursor&);
    Done test(const scenario::ExpectHotspot&);

    ScenarioHost& host() { return app_->scenarioHost(); }
    bool startApp();
    // One logic step; false (and no step) once the time limit is reached.
    bool step();
    Done steps(std::int64_t count);
    void send(InputEvent::Type type, Point at = {});
    // The node at a path that must exist, or why not.
    Answer<Clip*> node(const std::string& path);
    Done printNode(const std::string& path);
    Done printTree(const std::string& path);

    HeadlessSession& session_;
    std::unique_ptr<Application> app_;
    std::ostream* out_ = nullptr;
    std::int64_t steps_ = 0;     // logic steps of this run, over restarts
    std::size_t soundsSeen_ = 0; // cues before this index were looked at by `expect sound`
    int soundWindowLine_ = 0;    // the line of that check; 0: the start
    int line_ = 0;               // the line being run
    // After `keep going`: lines the game could not run are skipped and counted, and the
    // time limit counts from the start of each line.
    bool keepGoing_ = false;
    int skipped_ = 0;
    std::int64_t lineStart_ = 0; // steps_ when the line began
    bool timedOut_ = false;      // the line ran into the time limit
};

// Reads, parses and runs a scenario file. A file that cannot be read is reported on
// `out` and gives exit status 1.
// Runs the script at `path`; with `gameTime` the report ends with the game seconds it covered.
int runScenarioFile(const std::string& path, HeadlessSession& session, std::ostream& out,
                    bool gameTime = false);

} // namespace platform
