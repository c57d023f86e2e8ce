/*
 * Turns cue names into playing sounds: `find` fetches or decodes the sound, `start` plays it and
 * logs the cue, and `startOn` ties the result to one of the kept channels. Everything shares one
 * `State`, which exists between `bind` and `unbind`, so each public call looks it up first and
 * falls back to a default without it. Kept channels change through `stop`, `setVolume` and `fade`,
 * which first kill a running fade, so two fades never drive one channel. An effect's channel id is
 * dropped once it starts, so later volume changes cannot reach it.
 */
#include "Sounds.h"

#include "SoundsState.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace services {

namespace sounds {

namespace {

// Null while unbound. Fades hold references into this heap object, so it must stay in place until
// they have ended.
std::unique_ptr<State> gState;

// End notices of channels that ended by themselves. Only the clip channel's matters.
void onChannelEnd(platform::ChannelId channel) {
    State* s = gState.get();
    // An idle clip channel has id 0, so without the zero test a notice for channel 0 would match
    // it.
    if (!s || channel == 0 || channel != s->clip.id) return;
    s->clip.id = 0;
    s->clipPlaying.clear();
    platform::trace("endClip!");
}

} // namespace

State* state() {
    return gState.get();
}

const Sound* find(State& s, const std::string& cue) {
    // Pointers into an unordered_map survive later insertions, so a returned sound stays valid
    // until the binding ends. Failures are not cached: a missing cue is looked up and traced again
    // at each request.
    if (auto cached = s.cache.find(cue); cached != s.cache.end()) return &cached->second;
    std::optional<std::string> file = s.library.fileFor(cue);
    if (!file) {
        platform::trace(cue + "  sound class not found");
        return nullptr;
    }
    platform::SoundHandle handle = s.runtime.audio.load(*file);
    if (handle == 0) {
        platform::trace(cue + "  sound file could not be read: " + *file);
        return nullptr;
    }
    Sound sound{handle, s.runtime.audio.length(handle)};
    return &s.cache.emplace(cue, sound).first->second;
}

platform::ChannelId start(State& s, const Sound& sound, const std::string& cue, double volume,
                          int loops, double startOffset) {
    platform::ChannelId channel = s.runtime.audio.play(sound.handle, volume, loops, startOffset);
    if (channel == 0) {
        platform::trace(cue + "  no free sound channel");
        return 0;
    }
    // Logged only once the backend has given a channel, so cues that failed to start do not
    // appear.
    s.cuesPlayed.push_back(cue);
    return channel;
}

// When no channel is free the id becomes 0 and the channel counts as idle. The volume is recorded
// as the starting point of the next fade: `playMusic` starts at 0 and then fades up from there.
void startOn(State& s, Channel& channel, const Sound& sound, const std::string& cue, double volume,
             int loops, double startOffset) {
    stop(s, channel);
    channel.id = start(s, sound, cue, volume, loops, startOffset);
    channel.volume = volume;
}

// The fade goes first, so no later step can touch the backend channel once it is stopped. On an
// idle channel only the fade is cleared.
void stop(State& s, Channel& channel) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    if (channel.id != 0) s.runtime.audio.stop(channel.id);
    channel.id = 0;
}

void setVolume(State& s, Channel& channel, double volume) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    // An idle channel ignores the new volume; the next start brings its own.
    if (channel.id == 0) return;
    channel.volume = volume;
    s.runtime.audio.setVolume(channel.id, volume);
}

void fade(State& s, Channel& channel, double to) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    if (channel.id == 0) return;
    platform::TweenOptions options;
    options.ease = platform::Ease::Linear;
    options.owner = s.life;
    // The channel is stopped or restarted only after this fade is killed; the id test
    // keeps a fade away from a channel that changed under it all the same.
    const platform::ChannelId id = channel.id;
    // Each step writes `channel.volume`, so an interrupted fade hands over its current level. A
    // fade from 0.8 to 0 replaced at 0.3 continues from 0.3, without a jump.
    channel.fade = s.runtime.tweens.value(
        channel.volume, to, Sounds::kFadeSeconds,
        [&s, &channel, id](double volume) {
            if (channel.id != id) return;
            channel.volume = volume;
            s.runtime.audio.setVolume(id, volume);
        },
        std::move(options));
}

} // namespace sounds

using sounds::State;

// --- binding ---

void Sounds::bind(platform::Runtime& runtime) {
    // Ends an earlier binding first, while its own state can still stop its channels.
    unbind();
    sounds::gState = std::make_unique<State>(runtime);
    runtime.audio.setEndHandler(sounds::onChannelEnd);
}

void Sounds::unbind() {
    State* s = sounds::state();
    if (!s) return;
    // Stopping goes through the runtime, which must therefore still exist. Effects are not in this
    // list and are left to play out.
    for (sounds::Channel* channel : {&s->clip, &s->music[0], &s->music[1], &s->ambience, &s->radio})
        sounds::stop(*s, *channel);
    s->runtime.audio.setEndHandler(nullptr);
    // Comes last because the steps above use the state. It also drops `life`, the owner of the
    // fades and delayed effects.
    sounds::gState.reset();
}

bool Sounds::bound() {
    return sounds::state() != nullptr;
}

bool Sounds::loadLibrary() {
    State* s = sounds::state();
    return s && loadLibrary(s->runtime.library.assetDir());
}

bool Sounds::loadLibrary(const std::string& assetDir) {
    State* s = sounds::state();
    if (!s) return false;
    // Holds for a different `assetDir` too: the first library loaded stays until the next `bind`.
    if (s->library.loaded()) return true;
    return s->library.load(assetDir);
}

// --- effects and the clip channel ---

void Sounds::playSound(const std::string& name, double vol, double delay) {
    State* s = sounds::state();
    if (!s) return;
    if (delay > 0) {
        // The name is copied because the caller's string may be gone by then. The repeated call
        // has no delay, so it plays at once, with the `effectVolume` of that moment.
        s->runtime.tweens.delayedCall(
            delay, [name, vol] { playSound(name, vol); }, s->life);
        return;
    }
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    // With `vol` 1 and `effectVolume` 0.5 this gives 1 x 0.7 x 0.5 = 0.35.
    sounds::start(*s, *sound, name, vol * kSoundVolume * s->effectVolume);
}

void Sounds::playClip(const std::string& name, double vol) {
    State* s = sounds::state();
    if (!s) return;
    // Stopped before the lookup, so even a missing cue silences the previous clip.
    sounds::stop(*s, s->clip);
    s->clipPlaying = name;
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    sounds::startOn(*s, s->clip, *sound, name, vol * kSoundVolume * s->allVolume);
}

void Sounds::stopClip() {
    State* s = sounds::state();
    if (!s) return;
    sounds::stop(*s, s->clip);
    s->clipPlaying.clear();
}

void Sounds::changeClipVolume(double level) {
    State* s = sounds::state();
    if (s) sounds::fade(*s, s->clip, s->allVolume * level);
}

// --- player volumes ---

void Sounds::adjustVolume(double value, int kind) {
    State* s = sounds::state();
    if (!s) return;
    // Rounded first, then limited: 0.64 becomes 0.6, and 1.23 becomes 1.2 and then 1.
    const double volume = std::clamp(std::round(value * 10) / 10, 0.0, 1.0);
    if (kind == 2) {
        // Effects already playing keep their volume; the radio follows at once.
        s->effectVolume = volume;
        sounds::setVolume(*s, s->radio, volume);
        return;
    }
    s->allVolume = volume;
    // `channelChoice` names the next channel, so the last started is the other one: choice 2 gives
    // `music[0]`. The outgoing track is left alone, so its fade to silence goes on.
    sounds::Channel& lastStarted = s->music[s->channelChoice == 1 ? 1 : 0];
    sounds::fade(*s, lastStarted, volume * s->musicVolume);
    sounds::fade(*s, s->ambience, volume * s->musicVolume);
    sounds::fade(*s, s->clip, kSoundVolume * volume);
}

// --- readers ---

std::optional<double> Sounds::getLength(const std::string& name) {
    State* s = sounds::state();
    if (!s) return std::nullopt;
    // Looks only in the cache, so asking for a length never decodes a file.
    auto cached = s->cache.find(name);
    if (cached == s->cache.end()) return std::nullopt;
    return cached->second.length;
}

int Sounds::musicNum() {
    State* s = sounds::state();
    return s ? s->musicNum : -1;
}

int Sounds::ambientNum() {
    State* s = sounds::state();
    return s ? s->ambientNum : -1;
}

void Sounds::setAmbientNum(int number) {
    if (State* s = sounds::state()) s->ambientNum = number;
}

const std::string& Sounds::clipPlaying() {
    // Static because a reference is returned. While bound, the reference points into the state and
    // must not be kept past `unbind`.
    static const std::string none;
    State* s = sounds::state();
    return s ? s->clipPlaying : none;
}

int Sounds::channelChoice() {
    State* s = sounds::state();
    return s ? s->channelChoice : 1;
}

double Sounds::allVolume() {
    State* s = sounds::state();
    return s ? s->allVolume : 1;
}

double Sounds::effectVolume() {
    State* s = sounds::state();
    return s ? s->effectVolume : 1;
}

double Sounds::musicVolume() {
    State* s = sounds::state();
    return s ? s->musicVolume : 0.5;
}

double Sounds::radioSettingVolume() {
    State* s = sounds::state();
    return s ? s->radioSettingVolume : 1;
}

const std::vector<std::string>& Sounds::cuesPlayed() {
    static const std::vector<std::string> none;
    State* s = sounds::state();
    return s ? s->cuesPlayed : none;
}

// --- the controller's view ---

namespace {

// Holds no data of its own and forwards to the static calls, so one instance serves across
// rebinding.
class Control : public core::SoundControl {
public:
    void loadLibrary() override { Sounds::loadLibrary(); }
    double masterVolume() const override { return Sounds::allVolume(); }
    void setMasterVolume(double volume) override { Sounds::adjustVolume(volume, 1); }
    void stopRadio() override { Sounds::stopRadio(); }
    void playEffect(const std::string& cue, double volume) override {
        Sounds::playSound(cue, volume);
    }
    const std::vector<std::string>& cuesPlayed() const override { return Sounds::cuesPlayed(); }
    int musicNum() const override { return Sounds::musicNum(); }
    int ambientNum() const override { return Sounds::ambientNum(); }
    std::string clipPlaying() const override { return Sounds::clipPlaying(); }
};

} // namespace

core::SoundControl& Sounds::control() {
    static Control control;
    return control;
}

} // namespace services
