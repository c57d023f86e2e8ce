#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The crow mask (view 70): its eye rolls when tapped.
class CrowMaskExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeMask(const WorldItem& object);
    void clickMask(const WorldItem& object, int selectedNum, bool release);
};

// The Valmeyre painting (view 72): a tap tears it, for good.
class ValmeyreExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeValmeyrePainting(const WorldItem& object);
    void clickValmeyrePaiting(const WorldItem& object, int selectedNum, bool release);
};

// The Tessary exhibit (view 73): a tap lifts the cover off its number for a moment.
class TessaryExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeTessary(const WorldItem& object);
    void clickTessary(const WorldItem& object, int selectedNum, bool release);
};

// The tin (view 68): a tap makes what is inside rattle.
class TinExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeBlik(const WorldItem& object);
    void clickBlik(const WorldItem& object, int selectedNum, bool release);
};

// The statuette (view 106): only its plaque.
class StatuetteExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeBeeldje(const WorldItem& object);
};

// The fan art (view 80 and its wall object 80): shown once the game has ended, with
// hidden card 1.
class FanArtExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;
    void makeFanart(const WorldItem& object);
    void clickFanart(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
