#pragma once

#include <map>
#include <string>
#include <vector>

#include "../Audio.h"

namespace platform {

// The headless driver's audio: plays nothing, logs every start, and lets sounds end on
// the game clock after their length, so end notices arrive as they would on a real
// device. Lengths are read from the files' headers (WAV and Ogg Vorbis); a file that
// cannot be read is not loaded, as on the real backend.
class RecordingAudio : public AudioBackend {
public:
    struct Play {
        std::string path;
        double volume;
        int loops;
        double startOffset;
        ChannelId channel;
    };

    SoundHandle load(const std::string& path) override;
    double length(SoundHandle sound) const override;
    ChannelId play(SoundHandle sound, double volume, int loops, double startOffset) override;
    void setVolume(ChannelId channel, double volume) override;
    void stop(ChannelId channel) override;
    void stopAll() override;
    bool playing(ChannelId channel) const override;
    void setEndHandler(std::function<void(ChannelId)> handler) override { onEnd_ = std::move(handler); }
    void update(double dt) override;

    const std::vector<Play>& plays() const { return plays_; }
    double volume(ChannelId channel) const; // -1 when not playing

private:
    struct Sound {
        std::string path;
        double length;
    };
    struct Channel {
        SoundHandle sound;
        double volume;
        double remaining; // seconds until it ends by itself; < 0 for endless loops
    };
    std::vector<Sound> sounds_;
    std::map<ChannelId, Channel> channels_;
    std::vector<Play> plays_;
    std::function<void(ChannelId)> onEnd_;
    ChannelId nextChannel_ = 1;
};

} // namespace platform
