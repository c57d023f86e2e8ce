// The looping channels of the sound service: music, ambience and the radio.

#include "Sounds.h"
#include "SoundsState.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace services {

using sounds::State;

namespace {

constexpr int kForever = -1;

} // namespace

// --- music ---

void Sounds::playMusic(int number, double vol) {
    State* s = state_.get();
    if (!s || number == s->musicNum || number < 0) return;
    // Remembered before the cue is looked for: a missing track is not asked for again.
    s->musicNum = number;
    const std::string cue = "music" + std::to_string(number);
    const sounds::Sound* sound = sounds::find(*s, cue);
    if (!sound) return;

    s->musicVolume = vol;
    const double level = s->musicVolume * s->allVolume;
    sounds::Channel& next = s->music[s->channelChoice - 1];
    sounds::Channel& other = s->music[s->channelChoice == 1 ? 1 : 0];
    // The new track rises from silence while the old one sinks to it; the old sound
    // keeps running silently until its channel is used again or the music stops.
    sounds::startOn(*s, next, *sound, cue, 0, kForever);
    sounds::fade(*s, next, level);
    sounds::fade(*s, other, 0);
    s->channelChoice = s->channelChoice == 1 ? 2 : 1;
}

void Sounds::stopMusic() {
    State* s = state_.get();
    if (!s) return;
    s->musicNum = 0;
    sounds::stop(*s, s->music[0]);
    sounds::stop(*s, s->music[1]);
}

// --- ambience ---

void Sounds::playAmbient(const std::string& name, double vol) {
    State* s = state_.get();
    if (!s) return;
    sounds::stop(*s, s->ambience);
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    sounds::startOn(*s, s->ambience, *sound, name, vol * s->musicVolume * s->allVolume, kForever);
}

void Sounds::stopAmbient() {
    State* s = state_.get();
    if (!s) return;
    sounds::stop(*s, s->ambience);
    s->ambientNum = -1;
}

// --- radio ---

void Sounds::playRadio(const std::string& name, double vol, bool drag) {
    State* s = state_.get();
    if (!s) return;
    const sounds::Sound* sound = sounds::find(*s, name);
    if (!sound) return;
    sounds::stop(*s, s->radio);
    s->radioSettingVolume = vol;
    // A random point within the sound's first half, in whole milliseconds.
    const double offsetMs = std::ceil(s->runtime.random.next() * sound->length * 500);
    const double volume = drag ? 0 : kRadioVolume * s->effectVolume * s->radioSettingVolume;
    sounds::startOn(*s, s->radio, *sound, name, volume, kForever, offsetMs / 1000);
}

void Sounds::updateRadio(double speed) {
    State* s = state_.get();
    if (!s) return;
    const double factor = std::clamp(speed * 0.1, 0.0, 1.0);
    sounds::setVolume(*s, s->radio,
                      factor * kRadioVolume * s->effectVolume * s->radioSettingVolume);
}

void Sounds::stopRadio() {
    State* s = state_.get();
    if (s) sounds::stop(*s, s->radio);
}

} // namespace services
