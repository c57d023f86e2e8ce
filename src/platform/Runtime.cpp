#include "Runtime.h"

namespace platform {

Runtime::Runtime(const Library& lib, AudioBackend& audioBackend, Http& web, Files& fileSystem,
                 System& host, Random& rng)
    : library(lib), audio(audioBackend), http(web), files(fileSystem), system(host), random(rng),
      stage(Clip::make("stage")) {}

void Runtime::reset() {
    tweens.clear();
    audio.stopAll();
    audio.setEndHandler(nullptr); // it belonged to the game that ended
    stage = Clip::make("stage");
}

void Runtime::advanceTimelines(Clip& clip, Random& random) {
    clip.advance(random);
    // A child's step only ever rebuilds that child's own children, so this clip's list
    // stays as it is while the loop walks it.
    for (int i = 0; i < clip.numChildren(); ++i)
        advanceTimelines(*clip.childAt(i), random);
}

} // namespace platform
