#pragma once

#include "RotaryDial.h"
#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::office {

// The rotary telephone on wall 2: the telephone itself (view 107), which rings back with
// the answer to the number dialled, and its dial (view 108), turned by a finger hole to
// the finger stop and let go.
class RotaryPhone : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeTelefoon(const WorldItem& object);
    void clickTelefoon(const WorldItem& object, int selectedNum, bool release);
    void makeDraaien(const WorldItem& object);
    void clickDraaien(const WorldItem& object, int selectedNum, bool release);

    // For tests: the dial's numbers as dialled so far this visit.
    const RotaryDial& dial() const { return dial_; }

private:
    void answer(const WorldItem& object, int call);
    void say(const char* line, const char* voice, double volume);
    void grabHole(const WorldItem& object);
    void letGo(const WorldItem& object);
    void callBack();

    bool calling_ = false; // a call is coming in or being answered
    RotaryDial dial_;
    int hole_ = 0;              // the finger hole holding the dial, 0 when none
    bool checkPending_ = false; // the dial springs back; then the numbers are looked at
};

} // namespace engine::office
