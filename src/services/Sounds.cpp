/*
 * Plays sounds on the runtime's audio backend and keeps track of what runs on which channel. The
 * public calls look a cue up through find, which fills a cache of decoded sounds, and then start
 * it either as a loose effect or on a kept channel that later calls can fade, set or stop. The
 * volumes, cache and channels live in one State, made by bind and dropped by unbind. Channel id 0
 * stands for nothing playing. Fades run as tweens owned by that state, and the backend's end
 * notices come back here to clear the clip.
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

// End notices of channels that ended by themselves. Only the clip channel's matters.
void onChannelEnd(State& s, platform::ChannelId channel) {
    // An idle clip channel has id 0 itself, so a notice with id 0 is turned away before the
    // comparison.
    if (channel == 0 || channel != s.clip.id) return;
    // A fade still running on the clip finds the id changed and does nothing from here on.
    s.clip.id = 0;
    s.clipPlaying.clear();
    platform::trace("endClip!");
}

} // namespace

// Failures are not cached, so a missing cue is looked up and traced again at the next call. The
// pointer stays good until unbind: nothing erases from the cache, and an unordered_map keeps its
// elements in place when it grows.
const Sound* find(State& s, const std::string& cue) {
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
    s.cuesPlayed.push_back(cue);
    return channel;
}

// The volume is stored as the starting point of the next fade. When the backend has no free
// channel the id stays 0, and later fades and volume changes pass the channel over.
void startOn(State& s, Channel& channel, const Sound& sound, const std::string& cue, double volume,
             int loops, double startOffset) {
    stop(s, channel);
    channel.id = start(s, sound, cue, volume, loops, startOffset);
    channel.volume = volume;
}

// Works on an idle channel too. It leaves clipPlaying alone: playClip and stopClip set or clear
// that name themselves.
void stop(State& s, Channel& channel) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    if (channel.id != 0) s.runtime.audio.stop(channel.id);
    channel.id = 0;
}

void setVolume(State& s, Channel& channel, double volume) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    // An idle channel does not take the volume; the next startOn gives it one.
    if (channel.id == 0) return;
    channel.volume = volume;
    s.runtime.audio.setVolume(channel.id, volume);
}

// Replaces a running fade and goes on from the volume that one had reached: a clip half way from
// 0.7 down to 0 that is sent back to 0.7 rises from 0.35, without a jump.
void fade(State& s, Channel& channel, double to) {
    s.runtime.tweens.kill(channel.fade);
    channel.fade = 0;
    if (channel.id == 0) return;
    platform::TweenOptions options;
    options.ease = platform::Ease::Linear;
    // The callback below holds references into the state, so the tween must not outlive it; the
    // owner token goes when the state does.
    options.owner = s.life;
    // The channel is stopped or restarted only after this fade is killed; the id test
    // keeps a fade away from a channel that changed under it all the same.
    const platform::ChannelId id = channel.id;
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
    unbind();
    state_ = std::make_unique<State>(runtime);
    // The handler goes in unbind, before the state it points to.
    runtime.audio.setEndHandler(
        [s = state_.get()](platform::ChannelId channel) { sounds::onChannelEnd(*s, channel); });
}

void Sounds::unbind() {
    State* s = state_.get();
    if (!s) return;
    // The channels are stopped while the state still exists, since stop reaches the tweens and the
    // backend through it.
    for (sounds::Channel* channel : {&s->clip, &s->music[0], &s->music[1], &s->ambience, &s->radio})
        sounds::stop(*s, *channel);
    s->runtime.audio.setEndHandler(nullptr);
    state_.reset();
}

bool Sounds::bound() const {
    return state_ != nullptr;
}

bool Sounds::loadLibrary() {
    State* s = state_.get();
    return s && loadLibrary(s->runtime.library.assetDir());
}

bool Sounds::loadLibrary(const std::string& assetDir) {
    State* s = state_.get();
    if (!s) return false;
    // The library is part of the state, so after a new bind the list has to be read again.
    if (s->library.loaded()) return true;
    return s->library.load(assetDir);
}

// --- effects and the clip channel ---

void Sounds::playSound(const std::string& name, double vol, double delay) {
    State* s = state_.get();
    if (!s) return;
    if (delay > 0) {
        // The inner call leaves the delay at 0 and so plays at once. Cue and effect volume are
        // looked up when it fires, not when it was asked for.
        s->runtime.tweens.delayedCall(
            delay, [this, name, vol] { playSound(name, vol); }, s->life);
        return;
    }
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    // With vol 0.5 and effectVolume 0.8 this gives 0.5 x 0.7 x 0.8 = 0.28.
    sounds::start(*s, *sound, name, vol * kSoundVolume * s->effectVolume);
}

void Sounds::playClip(const std::string& name, double vol) {
    State* s = state_.get();
    if (!s) return;
    // Comes before the lookup, so a missing cue still silences the old clip.
    sounds::stop(*s, s->clip);
    s->clipPlaying = name;
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    sounds::startOn(*s, s->clip, *sound, name, vol * kSoundVolume * s->allVolume);
}

void Sounds::stopClip() {
    State* s = state_.get();
    if (!s) return;
    sounds::stop(*s, s->clip);
    s->clipPlaying.clear();
}

void Sounds::changeClipVolume(double level) {
    State* s = state_.get();
    if (s) sounds::fade(*s, s->clip, s->allVolume * level);
}

// --- player volumes ---

void Sounds::adjustVolume(double value, int kind) {
    State* s = state_.get();
    if (!s) return;
    // Rounded, then limited: 0.74 becomes 0.7, 1.3 becomes 1 and -0.2 becomes 0.
    const double volume = std::clamp(std::round(value * 10) / 10, 0.0, 1.0);
    if (kind == 2) {
        // Effects already playing keep their volume; the radio follows at once.
        s->effectVolume = volume;
        sounds::setVolume(*s, s->radio, volume);
        return;
    }
    s->allVolume = volume;
    // channelChoice is the channel of the next track, so the last one started is the other: choice
    // 2 means music[0]. The older track is left to its own fade to silence.
    sounds::Channel& lastStarted = s->music[s->channelChoice == 1 ? 1 : 0];
    sounds::fade(*s, lastStarted, volume * s->musicVolume);
    sounds::fade(*s, s->ambience, volume * s->musicVolume);
    sounds::fade(*s, s->clip, kSoundVolume * volume);
}

// --- readers ---

std::optional<double> Sounds::getLength(const std::string& name) const {
    State* s = state_.get();
    if (!s) return std::nullopt;
    auto cached = s->cache.find(name);
    if (cached == s->cache.end()) return std::nullopt;
    return cached->second.length;
}

// The unbound values here and in the readers below repeat State's initial values; change both
// together.
int Sounds::musicNum() const {
    State* s = state_.get();
    return s ? s->musicNum : -1;
}

int Sounds::ambientNum() const {
    State* s = state_.get();
    return s ? s->ambientNum : -1;
}

void Sounds::setAmbientNum(int number) {
    if (State* s = state_.get()) s->ambientNum = number;
}

// The reference points into the state while bound, so it must not be kept past unbind.
const std::string& Sounds::clipPlaying() const {
    static const std::string none;
    State* s = state_.get();
    return s ? s->clipPlaying : none;
}

int Sounds::channelChoice() const {
    State* s = state_.get();
    return s ? s->channelChoice : 1;
}

double Sounds::allVolume() const {
    State* s = state_.get();
    return s ? s->allVolume : 1;
}

double Sounds::effectVolume() const {
    State* s = state_.get();
    return s ? s->effectVolume : 1;
}

double Sounds::musicVolume() const {
    State* s = state_.get();
    return s ? s->musicVolume : 0.5;
}

double Sounds::radioSettingVolume() const {
    State* s = state_.get();
    return s ? s->radioSettingVolume : 1;
}

const std::vector<std::string>& Sounds::cuesPlayed() const {
    static const std::vector<std::string> none;
    State* s = state_.get();
    return s ? s->cuesPlayed : none;
}

// --- the controller's view ---

namespace {

// Passes the controller's calls on to the Sounds object that owns it. The reference stays right
// because Sounds cannot be copied.
class Control : public core::SoundControl {
public:
    explicit Control(Sounds& sounds) : sounds_(sounds) {}
    void loadLibrary() override { sounds_.loadLibrary(); }
    double masterVolume() const override { return sounds_.allVolume(); }
    // Kind 1 sets allVolume, which masterVolume reads back after rounding: 0.25 comes back as 0.3.
    void setMasterVolume(double volume) override { sounds_.adjustVolume(volume, 1); }
    void stopRadio() override { sounds_.stopRadio(); }
    void playEffect(const std::string& cue, double volume) override {
        sounds_.playSound(cue, volume);
    }
    const std::vector<std::string>& cuesPlayed() const override { return sounds_.cuesPlayed(); }
    int musicNum() const override { return sounds_.musicNum(); }
    int ambientNum() const override { return sounds_.ambientNum(); }
    std::string clipPlaying() const override { return sounds_.clipPlaying(); }

private:
    Sounds& sounds_;
};

} // namespace

// The object is still being built here, which is fine as Control's constructor only stores the
// reference.
Sounds::Sounds() : control_(std::make_unique<Control>(*this)) {}

Sounds::~Sounds() {
    unbind();
}

} // namespace services
