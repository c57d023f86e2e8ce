// Music, clip volume and ambience of the view being built.
#include "core/BaseClass.h"
#include "managerScreen.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <climits>

namespace engine {

namespace {

// The stage's theme by the act of the show: the first row whose last act is not
// below the current act.
struct StageTheme {
    int lastAct;
    int theme;
};
constexpr StageTheme kStageThemes[] = {
    {7, 11}, {12, 12}, {15, 13}, {18, 12}, {INT_MAX, 11},
};

// The office ambience: the first row whose condition holds.
struct Ambience {
    bool (*holds)(const managerScreen& engine);
    int number;
    const char* cue;
    double volume;
};
constexpr Ambience kAmbiences[] = {
    {[](const managerScreen& e) {
         return e.getStatus(keys::kRook) == 1 && e.getStatus(keys::kFog) >= 4;
     },
     20, "music20", 0.5},
    {[](const managerScreen& e) { return e.getStatus(keys::kRook) == 1; }, 21, "music21", 1},
    {[](const managerScreen&) { return true; }, 1, "music0", 0.4},
};

constexpr int kRecordPlayer = 67;

// The office's own music, quieter than the show's, under the room's ambience; the
// party view has a piece of its own.
constexpr int kOfficeTheme = 14;
constexpr int kPartyView = 77;
constexpr int kPartyTheme = 16;
constexpr double kOfficeMusicVolume = 0.5;

} // namespace

void managerScreen::chooseSound() {
    const bool stage = currentPos >= 10 && currentPos <= 50;
    if (stage) {
        int act = getStatus(keys::kAct);
        for (const StageTheme& row : kStageThemes)
            if (act <= row.lastAct) {
                main.sounds().playMusic(row.theme);
                break;
            }
    } else {
        main.sounds().playMusic(currentPos == kPartyView ? kPartyTheme : kOfficeTheme,
                                kOfficeMusicVolume);
    }

    main.sounds().changeClipVolume(currentPos == kRecordPlayer ? 1 : 0.4);

    if (stage) {
        main.sounds().stopAmbient();
        return;
    }
    for (const Ambience& row : kAmbiences)
        if (row.holds(*this)) {
            if (main.sounds().ambientNum() != row.number) {
                main.sounds().playAmbient(row.cue, row.volume);
                main.sounds().setAmbientNum(row.number);
            }
            return;
        }
}

} // namespace engine
