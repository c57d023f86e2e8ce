/*
 * Imitates a sound device by counting seconds down. load keeps a sound's length, play opens a
 * channel with the time it has left, and update subtracts the elapsed time, drops finished
 * channels and then reports them. Handles are positions in sounds_ plus one, so 0 is free to mean
 * failure and sounds are never removed. The log of plays is separate from the live channels and
 * keeps its entries when they end.
 */
#include "RecordingAudio.h"

#include "SoundFileLength.h"
#include "platform/fs/DiskFiles.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Ends that fall within this margin of a step count as reached on that step, so a
// sound of exactly N steps ends on step N despite rounding in the summed steps.
constexpr double kEndMargin = 1e-9;

} // namespace

SoundHandle RecordingAudio::load(const std::string& path) {
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) return 0;
    std::optional<double> seconds = soundFileLength(*bytes);
    if (!seconds) return 0;
    sounds_.push_back({path, *seconds});
    return static_cast<SoundHandle>(sounds_.size());
}

double RecordingAudio::length(SoundHandle sound) const {
    if (sound < 1 || static_cast<std::size_t>(sound) > sounds_.size()) return 0;
    return sounds_[static_cast<std::size_t>(sound) - 1].length;
}

ChannelId RecordingAudio::play(SoundHandle sound, double volume, int loops, double startOffset) {
    if (sound < 1 || static_cast<std::size_t>(sound) > sounds_.size()) return 0;
    const Sound& s = sounds_[static_cast<std::size_t>(sound) - 1];
    volume = std::clamp(volume, 0.0, 1.0);
    startOffset = std::clamp(startOffset, 0.0, s.length);
    double remaining = -1;
    // A 2 second sound with loops = 1 and an offset of 0.5 has 2 * 2 - 0.5 = 3.5 seconds left.
    // Negative loops keep -1, which update never counts down.
    if (loops >= 0) remaining = std::max(0.0, s.length * (loops + 1) - startOffset);
    ChannelId channel = nextChannel_++;
    channels_[channel] = {sound, volume, remaining};
    plays_.push_back({s.path, volume, loops, startOffset, channel});
    return channel;
}

void RecordingAudio::setVolume(ChannelId channel, double volume) {
    auto it = channels_.find(channel);
    if (it != channels_.end()) it->second.volume = std::clamp(volume, 0.0, 1.0);
}

void RecordingAudio::stop(ChannelId channel) {
    // Stopping gives no end notice; only channels that run out in update do.
    channels_.erase(channel);
}

void RecordingAudio::stopAll() {
    channels_.clear();
}

bool RecordingAudio::playing(ChannelId channel) const {
    return channels_.count(channel) != 0;
}

double RecordingAudio::volume(ChannelId channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? -1 : it->second.volume;
}

void RecordingAudio::update(double dt) {
    std::vector<ChannelId> ended;
    for (auto it = channels_.begin(); it != channels_.end();) {
        Channel& c = it->second;
        if (c.remaining >= 0) {
            c.remaining -= dt;
            // A sound started at its very end has 0 left and ends here at the next update, not
            // inside play.
            if (c.remaining <= kEndMargin) {
                ended.push_back(it->first);
                it = channels_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // The channels are forgotten first, so a handler may start or stop sounds freely.
    if (!onEnd_) return;
    for (ChannelId channel : ended)
        onEnd_(channel);
}

} // namespace platform
