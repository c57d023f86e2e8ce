#include "MixerAudio.h"

#include "platform/Trace.h"
#include "platform/headless/RecordingAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 2048;
constexpr int kMixingChannels = 32;
constexpr std::uint32_t kFrameBytes = 2 * kOutputChannels; // 16-bit samples

// Ended-channel reports from the mixer. They come from the audio thread (or from
// inside a halt), so they are only queued here; the game thread reads them.
std::mutex gReportMutex;
std::vector<int>* gReports = nullptr; // the open device's queue; null when none is open

void SDLCALL onChannelFinished(int channel) {
    std::lock_guard lock(gReportMutex);
    if (gReports) gReports->push_back(channel);
}

int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

std::string mixError(const char* what) {
    return std::string("audio: ") + what + ": " + Mix_GetError();
}

} // namespace

// The open device: loaded chunks and what plays on each mixing channel. Nothing here
// is touched by the audio thread except `reports`, under gReportMutex.
struct MixerAudio::Device {
    struct Slot {
        ChannelId id = 0; // 0: free, or stopped with the mixer's report still to come
        SoundHandle sound = 0;
        Mix_Chunk* view = nullptr; // the sound from its start offset, freed with the slot
        int repeatsAfterView = 0;  // whole-sound repeats after the view; -1 for ever
    };

    std::vector<Mix_Chunk*> sounds;
    std::vector<Slot> slots;
    std::vector<int> reports;
    std::vector<int> taken; // the reports being settled; swapped with `reports`
    ChannelId nextId = 1;

    static std::unique_ptr<Device> open();
    ~Device();

    Mix_Chunk* chunk(SoundHandle sound) const {
        if (sound < 1 || static_cast<std::size_t>(sound) > sounds.size()) return nullptr;
        return sounds[static_cast<std::size_t>(sound) - 1];
    }
    int channelOf(ChannelId id) const {
        if (id == 0) return -1;
        for (std::size_t c = 0; c < slots.size(); ++c)
            if (slots[c].id == id) return static_cast<int>(c);
        return -1;
    }
    // A channel that nothing plays on and whose last sound has been settled.
    int freeChannel() const {
        for (std::size_t c = 0; c < slots.size(); ++c)
            if (slots[c].id == 0 && Mix_Playing(static_cast<int>(c)) == 0)
                return static_cast<int>(c);
        return -1;
    }
    // Reports still queued for a free channel belong to its stopped sound.
    void dropReports(int channel) {
        std::lock_guard lock(gReportMutex);
        std::erase(reports, channel);
    }
    void clear(Slot& slot) {
        if (slot.view) Mix_FreeChunk(slot.view);
        slot = {};
    }
    // The bytes to skip for a start offset, whole frames, keeping at least one frame.
    std::uint32_t offsetBytes(const Mix_Chunk& c, double seconds) const {
        std::uint32_t frames = c.alen / kFrameBytes;
        if (seconds <= 0 || frames == 0) return 0;
        double wanted = std::floor(seconds * kFrequency);
        std::uint32_t skip = wanted >= frames - 1 ? frames - 1 : static_cast<std::uint32_t>(wanted);
        return skip * kFrameBytes;
    }
};

std::unique_ptr<MixerAudio::Device> MixerAudio::Device::open() {
    {
        std::lock_guard lock(gReportMutex);
        if (gReports) {
            trace("audio: the device is already in use by another backend");
            return nullptr;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        trace(mixError("no Ogg Vorbis decoder, only WAV sounds will load"));
    // No format changes allowed: SDL converts for the hardware, so the mixer (and every
    // loaded chunk) runs at exactly 44.1 kHz, 16-bit stereo.
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames, nullptr,
                            0) != 0) {
        trace(mixError("cannot open the audio device"));
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<Device>();
    int allocated = Mix_AllocateChannels(kMixingChannels);
    device->slots.resize(static_cast<std::size_t>(std::max(allocated, 0)));
    device->reports.reserve(64);
    device->taken.reserve(64);
    {
        std::lock_guard lock(gReportMutex);
        gReports = &device->reports;
    }
    Mix_ChannelFinished(onChannelFinished);
    return device;
}

MixerAudio::Device::~Device() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Slot& slot : slots)
        clear(slot);
    for (Mix_Chunk* sound : sounds)
        Mix_FreeChunk(sound);
    {
        std::lock_guard lock(gReportMutex);
        gReports = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::MixerAudio() : device_(Device::open()) {
    if (!device_) {
        trace("audio: no sound device; sounds are timed silently");
        silent_ = std::make_unique<RecordingAudio>();
    }
}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::deviceOpen() const {
    return device_ != nullptr;
}

SoundHandle MixerAudio::load(const std::string& path) {
    if (silent_) return silent_->load(path);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return 0;
    device_->sounds.push_back(chunk);
    return static_cast<SoundHandle>(device_->sounds.size());
}

double MixerAudio::length(SoundHandle sound) const {
    if (silent_) return silent_->length(sound);
    const Mix_Chunk* chunk = device_->chunk(sound);
    if (!chunk) return 0;
    return static_cast<double>(chunk->alen) / (static_cast<double>(kFrameBytes) * kFrequency);
}

ChannelId MixerAudio::play(SoundHandle sound, double volume, int loops, double startOffset) {
    if (silent_) return silent_->play(sound, volume, loops, startOffset);
    Device& d = *device_;
    Mix_Chunk* chunk = d.chunk(sound);
    if (!chunk) return 0;
    int channel = d.freeChannel();
    if (channel < 0) return 0;
    d.dropReports(channel);

    // The mixer cannot seek a channel, so an offset plays a chunk that views the
    // sound's samples from there; its repeats then play the whole sound.
    Mix_Chunk* view = nullptr;
    if (std::uint32_t skip = d.offsetBytes(*chunk, startOffset); skip > 0) {
        view = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!view) {
            trace(mixError("cannot start a sound from an offset"));
            return 0;
        }
    }
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, view ? view : chunk, view ? 0 : loops) < 0) {
        trace(mixError("cannot play a sound"));
        if (view) Mix_FreeChunk(view);
        return 0;
    }
    Device::Slot& slot = d.slots[static_cast<std::size_t>(channel)];
    slot.id = d.nextId++;
    slot.sound = sound;
    slot.view = view;
    slot.repeatsAfterView = view ? loops : 0;
    return slot.id;
}

void MixerAudio::setVolume(ChannelId channel, double volume) {
    if (silent_) return silent_->setVolume(channel, volume);
    if (int c = device_->channelOf(channel); c >= 0) Mix_Volume(c, mixVolume(volume));
}

void MixerAudio::stop(ChannelId channel) {
    if (silent_) return silent_->stop(channel);
    int c = device_->channelOf(channel);
    if (c < 0) return;
    // The halt reports the channel as ended; the cleared slot marks that report stale.
    Mix_HaltChannel(c);
    device_->clear(device_->slots[static_cast<std::size_t>(c)]);
}

void MixerAudio::stopAll() {
    if (silent_) return silent_->stopAll();
    Mix_HaltChannel(-1);
    for (Device::Slot& slot : device_->slots)
        device_->clear(slot);
}

bool MixerAudio::playing(ChannelId channel) const {
    if (silent_) return silent_->playing(channel);
    return device_->channelOf(channel) >= 0;
}

void MixerAudio::setEndHandler(std::function<void(ChannelId)> handler) {
    onEnd_ = std::move(handler);
    if (silent_) silent_->setEndHandler(onEnd_);
}

void MixerAudio::update(double dt) {
    if (silent_) return silent_->update(dt);
    Device& d = *device_;
    {
        std::lock_guard lock(gReportMutex);
        d.reports.swap(d.taken);
    }
    std::vector<ChannelId> ended;
    for (int c : d.taken) {
        if (c < 0 || static_cast<std::size_t>(c) >= d.slots.size()) continue;
        Device::Slot& slot = d.slots[static_cast<std::size_t>(c)];
        if (slot.id == 0 || Mix_Playing(c) != 0) continue;
        if (slot.view && slot.repeatsAfterView != 0) {
            int repeats = slot.repeatsAfterView < 0 ? -1 : slot.repeatsAfterView - 1;
            Mix_FreeChunk(slot.view);
            slot.view = nullptr;
            slot.repeatsAfterView = 0;
            if (Mix_PlayChannel(c, d.chunk(slot.sound), repeats) >= 0) continue;
            trace(mixError("cannot repeat a sound"));
        }
        ended.push_back(slot.id);
        d.clear(slot);
    }
    d.taken.clear();
    if (!onEnd_) return;
    for (ChannelId id : ended)
        onEnd_(id);
}

} // namespace platform
