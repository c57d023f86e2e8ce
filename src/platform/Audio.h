#pragma once

#include <functional>
#include <string>

namespace platform {

using SoundHandle = int; // 0: no sound
using ChannelId = int;   // 0: nothing playing

// Plays decoded sounds on mixing channels. The real backend uses the sound card; the
// recording backend (headless runs and tests) plays nothing, keeps a log, and ends
// sounds on the game clock.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a sound file; 0 when it cannot be read (the caller traces it).
    virtual SoundHandle load(const std::string& path) = 0;
    // Length in seconds, 0 for an unknown handle.
    virtual double length(SoundHandle sound) const = 0;
    // Starts a sound at a volume (0..1), `loops` extra repeats (-1: for ever), from
    // `startOffset` seconds. Returns the channel, 0 when none is free.
    virtual ChannelId play(SoundHandle sound, double volume, int loops = 0,
                           double startOffset = 0) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
    virtual bool playing(ChannelId channel) const = 0;
    // Called between frames (from `update`) for each channel whose sound ended by
    // itself; not for stopped channels.
    virtual void setEndHandler(std::function<void(ChannelId)> handler) = 0;
    // Once per logic step: delivers end notices.
    virtual void update(double dt) = 0;
};

} // namespace platform
