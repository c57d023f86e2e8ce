#pragma once

#include "Audio.h"
#include "Clip.h"
#include "Files.h"
#include "Http.h"
#include "Library.h"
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

    // Game seconds and logic steps since the start.
    double time() const { return static_cast<double>(steps_) * kStep; }
    std::uint64_t steps() const { return steps_; }

    // One logic step: timelines advance, then `beforeTweens` (the game's step), then
    // tweens and delayed calls, web answers and sound-end notices.
    template <class F> void step(F&& beforeTweens) {
        advanceTimelines(*stage);
        beforeTweens();
        tweens.update(kStep);
        http.poll();
        audio.update(kStep);
        ++steps_;
    }

    // Empties the stage and stops every tween (used when the game restarts).
    void reset();

private:
    static void advanceTimelines(Clip& clip);
    std::uint64_t steps_ = 0;
};

} // namespace platform
