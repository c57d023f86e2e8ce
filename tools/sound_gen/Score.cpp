/*
 * Flattens all tracks of a score into one MIDI track, built in memory before the file is opened.
 * Channel setup, notes and tempo are gathered track by track as events at absolute ticks, so they
 * are out of time order until the sort. The byte stream stores the gap from one event to the next
 * and therefore depends on that sort. Pitches in Hz are rounded to the nearest semitone on the
 * way.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

namespace sound_gen {

namespace {

constexpr int kTicks = 480;

struct Event {
    long tick;
    int order; // at one tick: controls first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

// Emits seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 200 becomes 0x81 0x48.
void varLength(std::vector<std::uint8_t>& out, unsigned long value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while (value >>= 7)
        buffer[n++] = static_cast<std::uint8_t>(0x80 | (value & 0x7F));
    while (n > 0)
        out.push_back(buffer[--n]);
}

// A data byte must stay below 0x80, or it would be read as a status byte.
std::uint8_t clamp7(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 127L));
}

} // namespace

// Counts semitones from A4 (note 69), so 261.63 Hz gives 60. The pitch must be above zero for the
// logarithm.
int midiNote(double hertz) {
    return static_cast<int>(std::lround(69 + 12 * std::log2(hertz / 440)));
}

bool writeMidi(const Part& score, double ringSeconds, const std::string& path) {
    std::vector<Event> events;
    // In beats. A set loop length wins: shorter tracks repeat to fill it and longer ones are cut.
    const double end = score.loopBeats > 0 ? score.loopBeats : [&] {
        double longest = 0;
        for (const Track& t : score.tracks)
            longest = std::max(longest, t.beats());
        return longest;
    }();
    int nextChannel = 0;
    for (const Track& track : score.tracks) {
        // Channel 9, counted from zero, is the percussion channel, so the counter steps from 8 to
        // 10. Melodic tracks after the fifteenth share channel 15.
        int channel = track.drums ? 9 : nextChannel++;
        if (nextChannel == 9) nextChannel = 10;
        channel = std::min(channel, 15);
        const auto status = [channel](int high) {
            return static_cast<std::uint8_t>(high | channel);
        };
        events.push_back({0, 0, {status(0xC0), clamp7(track.program)}});
        events.push_back({0, 0, {status(0xB0), 7, clamp7(track.volume)}});
        events.push_back({0, 0, {status(0xB0), 10, clamp7(64 + track.pan * 63)}});
        events.push_back({0, 0, {status(0xB0), 91, clamp7(track.reverbSend)}});
        events.push_back({0, 0, {status(0xB0), 93, clamp7(track.chorusSend)}});
        double beat = 0;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1 and would
        // otherwise start an extra sliver of a step. Steps must exist and advance the beat for the
        // loop to end.
        for (std::size_t i = 0; beat < end - 1e-9; i = (i + 1) % track.steps.size()) {
            const Step& step = track.steps[i];
            const double stepEnd = std::min(beat + step.beats, end);
            const long on = std::lround(beat * kTicks);
            // At least one tick long, so a note's end never sorts ahead of its own start.
            const long off =
                std::max(on + 1, std::lround((beat + (stepEnd - beat) * track.hold) * kTicks));
            for (double pitch : step.pitches) {
                const std::uint8_t note = clamp7(midiNote(pitch));
                events.push_back({on, 2, {status(0x90), note, clamp7(track.velocity)}});
                events.push_back({off, 1, {status(0x80), note, 0}});
            }
            beat = stepEnd;
        }
    }
    // The tempo, and a last event after the ring-out so the file lasts that long.
    const long usPerBeat = std::lround(60e6 / score.tempo);
    // Microseconds per beat in three bytes, high byte first: 120 beats per minute gives 500000, or
    // 07 A1 20.
    events.push_back(
        {0,
         0,
         {0xFF, 0x51, 3, static_cast<std::uint8_t>(usPerBeat >> 16),
          static_cast<std::uint8_t>(usPerBeat >> 8), static_cast<std::uint8_t>(usPerBeat)}});
    // Ring seconds become beats first: 2 s at tempo 120 is 4 beats, or 1920 ticks.
    const long last = std::lround((end + ringSeconds * score.tempo / 60) * kTicks);
    events.push_back({last, 3, {0xB0, 121, 0}});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<std::uint8_t> track;
    long at = 0;
    for (const Event& e : events) {
        varLength(track, static_cast<unsigned long>(e.tick - at));
        at = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    // A zero delta, then the end-of-track event.
    for (int b : {0x00, 0xFF, 0x2F, 0x00})
        track.push_back(static_cast<std::uint8_t>(b));

    std::ofstream out(path, std::ios::binary);
    const std::uint8_t header[] = {'M',
                                   'T',
                                   'h',
                                   'd',
                                   0,
                                   0,
                                   0,
                                   6,
                                   0,
                                   0,
                                   0,
                                   1,
                                   static_cast<std::uint8_t>(kTicks >> 8),
                                   static_cast<std::uint8_t>(kTicks & 0xFF)};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const std::uint32_t size = static_cast<std::uint32_t>(track.size());
    const std::uint8_t chunk[] = {'M',
                                  'T',
                                  'r',
                                  'k',
                                  static_cast<std::uint8_t>(size >> 24),
                                  static_cast<std::uint8_t>(size >> 16),
                                  static_cast<std::uint8_t>(size >> 8),
                                  static_cast<std::uint8_t>(size)};
    out.write(reinterpret_cast<const char*>(chunk), sizeof chunk);
    out.write(reinterpret_cast<const char*>(track.data()),
              static_cast<std::streamsize>(track.size()));
    return static_cast<bool>(out);
}

} // namespace sound_gen
