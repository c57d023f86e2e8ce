#pragma once

#include "core/GameServices.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace services {

namespace sounds {
struct State;
}

// All the game's sound. Callers name a sound by its cue; the service finds the cue's
// file in the sound library (SoundLibrary), decodes it on first use, keeps it for the
// run and plays it on one of five kinds of channel:
//
//   effects   any number at once, vol x soundVolume x effectVolume; never stopped
//   clip      one at a time, vol x soundVolume x allVolume; `clipPlaying` names it
//   music     two channels that cross-fade over a second, musicVolume x allVolume
//   ambience  one looping channel, vol x musicVolume x allVolume
//   radio     one looping channel, radioVolume x effectVolume x the caller's volume,
//             optionally following the speed of a drag
//
// The two player volumes (the pause menu's sliders) are `allVolume` (music, kind 1)
// and `effectVolume` (effects, kind 2); both start at 1 on every run.
//
// One object per game, owned by the program (src/main.cpp) or a test, and reached
// through the controller (`core::BaseClass::sounds()`) or, by puzzle units, through
// `engine().sounds()`. The service works once it is bound to the runtime (`bind` at
// start-up, `unbind` before the runtime goes; the destructor unbinds); unbound, every
// call does nothing and the readers give the start values. Fades and delayed effects
// run as tweens on the game clock and die with the binding.
class Sounds {
public:
    static constexpr double kSoundVolume = 0.7; // base factor of effects and clips
    static constexpr double kRadioVolume = 1;   // constant factor of the radio
    static constexpr double kFadeSeconds = 1;   // cross-fades and volume moves

    Sounds();
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Binds the service to the runtime with fresh state: start volumes, an empty
    // cache, nothing playing. Takes the audio backend's end handler while bound.
    void bind(platform::Runtime& runtime);
    // Stops the service's channels, lets go of the end handler and forgets the state.
    void unbind();
    bool bound() const;

    // Loads the sound library from the runtime's asset folder, or from `assetDir`.
    // Until it is loaded every cue is missing. A library already loaded is kept.
    bool loadLibrary();
    bool loadLibrary(const std::string& assetDir);

    // Plays an effect once. With a delay the call returns at once and plays the
    // effect that many seconds later; nothing cancels a delayed effect.
    void playSound(const std::string& name, double vol = 1, double delay = 0);

    // Stops the clip channel, names the new clip in `clipPlaying` (even when its cue
    // is missing) and plays it once. When it ends by itself `clipPlaying` becomes none.
    void playClip(const std::string& name, double vol = 1);
    void stopClip();
    // Moves the clip channel's volume to allVolume x level over a second.
    void changeClipVolume(double level);

    // Plays "music<number>" looping, cross-fading from the last track over a second.
    // The number already requested does nothing, including one whose cue is missing.
    void playMusic(int number, double vol = 0.8);
    // Sets `musicNum` to 0 and stops both music channels at once.
    void stopMusic();

    // Stops the ambience channel and starts the cue on it, looping.
    void playAmbient(const std::string& name, double vol = 1);
    // Stops the ambience channel; `ambientNum` becomes -1.
    void stopAmbient();

    // Replaces the radio sound: looping, from a random point in its first half. In
    // drag mode it starts silent and `updateRadio` gives it its volume.
    void playRadio(const std::string& name, double vol = 1, bool drag = false);
    // The radio's volume from a drag speed (distance per frame): full at 10 or more.
    void updateRadio(double speed);
    void stopRadio();

    // Sets a player volume from a slider position, rounded to one decimal: kind 2 the
    // effects volume, any other kind the music volume.
    void adjustVolume(double value, int kind = 1);

    // The length in seconds of a cue already used; none for any other cue.
    std::optional<double> getLength(const std::string& name) const;

    // The last requested track: -1 at start, 0 after stopMusic.
    int musicNum() const;
    // The ambience number, written by the room engine after starting an ambience.
    int ambientNum() const;
    void setAmbientNum(int number);
    // The cue of the clip on the clip channel; empty (none) once it ended or stopped.
    const std::string& clipPlaying() const;
    // The music channel (1 or 2) the next track will use.
    int channelChoice() const;

    double allVolume() const;
    double effectVolume() const;
    double musicVolume() const;
    double radioSettingVolume() const;

    // Every cue started on any channel since the binding, in order (for the headless
    // driver's sound checks).
    const std::vector<std::string>& cuesPlayed() const;

    // The service as the controller sees it: the master volume is `allVolume`, set as
    // the music slider does; an effect is playSound.
    core::SoundControl& control() { return *control_; }

private:
    std::unique_ptr<sounds::State> state_; // null while unbound
    std::unique_ptr<core::SoundControl> control_;
};

} // namespace services
