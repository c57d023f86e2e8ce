#pragma once

#include "Audio.h"
#include "Clip.h"
#include "Display.h"
#include "Files.h"
#include "Http.h"
#include "Library.h"
#include "Options.h"
#include "Random.h"
#include "System.h"
#include "Tweens.h"

#include <cstdint>

namespace platform {

// Everything the game sees of the platform: the stage, the content library, the game
// clock with its tweens, the random source and the outside services.
class Runtime {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kStep = 1.0 / kStepsPerSecond;

    Runtime(const Library& library, AudioBackend& audio, Http& http, Files& files, System& system,
            Random& random);

    const Library& library;
    AudioBackend& audio;
    Http& http;
    Files& files;
    System& system;
    Random& random;
    Tweens tweens;
    ClipPtr stage;
    Options options; // the command line the game was started with

    // The folder that holds the user's saves: --save-dir, else the system's data folder.
    std::string userDataDir() const {
        return options.saveDir.empty() ? system.userDataDir() : options.saveDir;
    }

    // The window (full screen, quality, pointer); a headless display unless set.
    Display& display() { return display_ ? *display_ : headlessDisplay_; }
    void setDisplay(Display* d) { display_ = d; }

    // Game seconds and logic steps since the start.
    double time() const { return static_cast<double>(steps_) * kStep; }
    std::uint64_t steps() const { return steps_; }

    // One logic step: timelines advance, then `beforeTweens` (the game's step), then
    // tweens and delayed calls, web answers and sound-end notices.
    template <class F> void step(F&& beforeTweens) {
        advanceTimelines(*stage, random);
        beforeTweens();
        tweens.update(kStep);
        http.poll();
        audio.update(kStep);
        ++steps_;
    }

    // One timeline step of a clip and everything below it (playing clips advance,
    // random loops drawing from `random`: the game's own source).
    static void advanceTimelines(Clip& clip, Random& random);

    // Empties the stage and stops every tween (used when the game restarts).
    void reset();

private:
    std::uint64_t steps_ = 0;
    Display* display_ = nullptr;
    HeadlessDisplay headlessDisplay_;
};

} // namespace platform
