#pragma once

// The sound service's state and the channel helpers its two source files share.
// Private to Sounds.cpp and SoundsMusic.cpp.

#include "SoundLibrary.h"
#include "platform/Audio.h"
#include "platform/Tweens.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class Runtime;
}

namespace services::sounds {

// A decoded cue.
struct Sound {
    platform::SoundHandle handle = 0;
    double length = 0; // seconds
};

// One of the service's own channels (effects are not kept). `volume` is the last
// volume given to it, where fades start from; `fade` the fade moving it, if any.
struct Channel {
    platform::ChannelId id = 0; // 0: nothing playing
    double volume = 0;
    platform::TweenId fade = 0;
};

struct State {
    explicit State(platform::Runtime& rt) : runtime(rt) {}

    platform::Runtime& runtime;
    SoundLibrary library;
    std::unordered_map<std::string, Sound> cache;
    // Owner of every fade and delayed effect: they die with the binding.
    std::shared_ptr<int> life = std::make_shared<int>(0);

    double musicVolume = 0.5;
    double allVolume = 1;
    double effectVolume = 1;
    double radioSettingVolume = 1;

    Channel clip;
    Channel music[2]; // musicChannel1 and musicChannel2
    Channel ambience;
    Channel radio;

    int channelChoice = 1;
    int musicNum = -1;
    int ambientNum = -1;
    std::string clipPlaying; // empty: none
    std::vector<std::string> cuesPlayed;
};

// The cue's sound from the cache, else from the library (then cached); null, with a
// trace line, when there is none.
const Sound* find(State& s, const std::string& cue);
// Starts a sound; the channel, 0 when the backend had none. `loops` -1 loops for ever.
platform::ChannelId start(State& s, const Sound& sound, const std::string& cue, double volume,
                          int loops = 0, double startOffset = 0);
// Starts a sound on one of the service's channels, replacing what played there.
void startOn(State& s, Channel& channel, const Sound& sound, const std::string& cue, double volume,
             int loops = 0, double startOffset = 0);
void stop(State& s, Channel& channel);
// Sets the volume at once (ending any fade).
void setVolume(State& s, Channel& channel, double volume);
// Moves the volume from where it is to `to` over a second.
void fade(State& s, Channel& channel, double to);

} // namespace services::sounds
