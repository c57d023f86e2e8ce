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

void Runtime::advanceTimelines(Clip& clip) {
    clip.advance();
    // A timeline step may rebuild the children; walk a snapshot.
    if (clip.numChildren() == 0) return;
    std::vector<ClipPtr> snapshot = clip.children();
    for (const auto& c : snapshot)
        if (c->parent() == &clip) advanceTimelines(*c);
}

} // namespace platform
