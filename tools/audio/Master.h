#pragma once

#include "Audio.h"

namespace audio {

// How a made sound is finished before it ships.
struct MasterPlan {
    double target = -16;        // LUFS (short sounds: the same level by RMS, see loudness())
    double ceiling = -1;        // dBTP the true peak stays under
    bool loop = false;          // repeats end to start
    std::size_t loopFrames = 0; // a loop rendered longer (a ring-out): the part beyond this
                                // many frames is folded onto the start; 0: no fold
};

// The finished sound: loops get their seam closed (the ring-out folded onto the start,
// or else the end crossfaded into the start), one-shots lose their trailing silence and
// get short fades so they neither start nor end on a step; then the sound is brought to
// the target loudness, a look-ahead limiter keeping its true peak under the ceiling.
void master(Audio& sound, const MasterPlan& plan);

// The single steps, for the tests and for the generator's own use.
void foldLoop(Audio& sound, std::size_t loopFrames);
void crossfadeSeam(Audio& sound, double seconds);
void trimSilence(Audio& sound, double belowPeakDb);
void fadeEdges(Audio& sound, double inSeconds, double outSeconds);
void limit(Audio& sound, double ceilingDb, bool loop);
void scale(Audio& sound, double db);

} // namespace audio
