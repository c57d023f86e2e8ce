#pragma once

#include "platform/Audio.h"

#include <memory>

namespace platform {

// Sound on the sound card through SDL_mixer: 44.1 kHz stereo, 32 mixing channels.
//
// Channel ids are handed out once per play, so a stale id never reaches a later
// sound on the same mixing channel. The mixer reports ended channels on its audio
// thread; those reports are only queued there and become end notices in `update`.
//
// When no audio device can be opened the backend traces why and goes silent: sounds
// are then timed on the game clock from their files' headers, exactly as in a headless
// run, so the game still gets its lengths and end notices.
//
// Only one instance may own the device at a time; a second one is silent.
class MixerAudio : public AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // True when sounds reach a device; false when silent.
    bool deviceOpen() const;

    SoundHandle load(const std::string& path) override;
    double length(SoundHandle sound) const override;
    // A start offset plays the first pass from there; repeats play the whole sound.
    ChannelId play(SoundHandle sound, double volume, int loops, double startOffset) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    bool playing(ChannelId channel) const override;
    void setEndHandler(std::function<void(ChannelId)> handler) override;
    void update(double dt) override;

private:
    struct Device;
    std::unique_ptr<Device> device_;       // set while a device is open
    std::unique_ptr<AudioBackend> silent_; // set otherwise
    std::function<void(ChannelId)> onEnd_;
};

} // namespace platform
