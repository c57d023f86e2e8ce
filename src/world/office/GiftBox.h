#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace services {
class Language;
class Sounds;
} // namespace services

namespace engine::office {

// Set once the gift box has been opened (the rug shows it open from then on).
inline constexpr const char* kGiftBoxOpenKey = "doos_kleed_open";

// The gift box's caption in a text field of the box, fitted (the box on the rug and the
// box's own view). A missing field is skipped.
void showGiftBoxCaption(const services::Language& language, platform::Clip* field);

// The gift box (view 112): opened with a tap, it holds the wallpapers, an envelope with
// a letter (view 111) and a few things to take ("ding" + item number). The record in
// it comes back whenever the player has lost it.
class GiftBox : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeDoos(const WorldItem& object);
    void clickDoos(const WorldItem& object, int selectedNum, bool release);

private:
    void bringTheRecordBack();
    void hideWhatWasTaken(const platform::Clip& box);
    void open(const WorldItem& object);
    void showTheWallpaper(const platform::Clip& box);
    void openTheWallpapers(const platform::Clip& wallpaper);
    void takeThingsUnderThePointer(const platform::Clip& box);
};

} // namespace engine::office
