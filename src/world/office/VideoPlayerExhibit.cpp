// The video player (view 71): the studio's first tape (item 25) or Dorrin's (item 26)
// goes in; the play button shows it picture by picture through the noise, stop halts it
// and eject gives the tape back. A picture of the playback holds hidden card 17.
#include "VideoPlayerExhibit.h"

#include "Exhibit.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kPlaque = 3;
constexpr int kCard = 17;
constexpr int kFirstTape = 25;
constexpr int kDorrinsTape = 26;
// Status that remembers which tape is in the player: 0 for the first, 1 for Dorrin's. insert
// writes it; makeSpeler, play and eject read it.
constexpr const char* kSecondTapeKey = "second_tape";
// Frames of the player. Their order matters: clickSpeler takes any frame from kPlayingFirst up as
// playing and any from kTapeIn up as holding a tape.
constexpr int kEmpty = 1;
constexpr int kTapeIn = 2;
constexpr int kPlayingFirst = 3;
constexpr int kPlayingDorrin = 4;

} // namespace

void VideoPlayerExhibit::makeSpeler(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kPlaque);
    if (platform::Clip* band = object->child("band"))
        band->gotoAndStop(engine().getStatus(kSecondTapeKey) != 0 ? 2 : 1);
}

void VideoPlayerExhibit::clickSpeler(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    platform::Clip& player = *object;
    // The card is tried before the player's own controls, and a hit ends the tap. Going one frame
    // on takes the picture with the card off the screen.
    if (platform::Clip* beeld = player.child("beeld")) {
        platform::Clip* card = beeld->child("card");
        if (card && world.clickedOn(card)) {
            unlockAchievement(engine(), kCard);
            beeld->gotoAndStop(beeld->currentFrame() + 1);
            return;
        }
    }
    // A selected tape goes in wherever the player is tapped, but only while it is empty. With
    // anything else selected the tap goes on to the buttons.
    if (player.currentFrame() == kEmpty &&
        (selectedNum == kFirstTape || selectedNum == kDorrinsTape)) {
        insert(object, selectedNum == kDorrinsTape);
        return;
    }
    // Tapping the tape itself also ejects it, though not during playback, when the frame is 3 or
    // 4. ejecting_ keeps a second tap during the fade from handing the tape out twice.
    if (player.currentFrame() == kTapeIn && !ejecting_ && world.clickedOn(player.child("zwart"))) {
        eject(object);
        return;
    }
    // The button moves and clicks even when there is nothing to play; playback starts from kTapeIn
    // only, so pressing it again while a tape plays starts no second run.
    if (pressed(object, "knop1", "Button_Press1")) {
        if (player.currentFrame() == kTapeIn) play(object);
        return;
    }
    if (pressed(object, "knop2", "Button_Press2")) {
        engine().sounds().stopRadio();
        // Clearing the flag is what ends the playback: the step already scheduled by nextPicture
        // finds it false and schedules no other.
        playing_ = false;
        if (player.currentFrame() >= kPlayingFirst) engine().setFrame(player, kTapeIn);
        return;
    }
    if (pressed(object, "knop3", "Button_Press2")) {
        engine().sounds().stopRadio();
        playing_ = false;
        if (player.currentFrame() >= kTapeIn && !ejecting_) eject(object);
    }
}

// Every frame the scan line jumps about the picture.
void VideoPlayerExhibit::updateSpeler(const WorldItem& object) {
    platform::Clip* beeld = object ? object->child("beeld") : nullptr;
    if (platform::Clip* lijn = beeld ? beeld->child("lijn") : nullptr)
        lijn->y = engine().random().range(0, 600);
}

// Testing a button also presses it: on a hit its animation and sound have already started when
// this returns true, so call it once per button and tap.
bool VideoPlayerExhibit::pressed(const WorldItem& object, const char* button, const char* sound) {
    platform::Clip* knop = object->child(button);
    if (!knop || !world.clickedOn(knop)) return false;
    playOnce(world, *knop);
    engine().sounds().playSound(sound, 0.6);
    return true;
}

void VideoPlayerExhibit::insert(const WorldItem& object, bool dorrinsTape) {
    UnitEngine& engine = this->engine();
    // The 0 is written out for the first tape, because the status may still hold 1 from an earlier
    // round with Dorrin's.
    engine.makeStatus(kSecondTapeKey, dorrinsTape ? 1 : 0);
    if (dorrinsTape) engine.makeStatus(keys::kTapeUsed);
    engine.setFrame(*object, kTapeIn);
    engine.useItem();
    engine.sounds().playSound("VHS_Insert", 0.6);
    if (platform::ClipPtr zwart = object->childPtr("zwart"))
        world.tweenFrom(zwart, 0.7, {{Prop::Alpha, 0}});
    if (platform::Clip* band = object->child("band")) band->gotoAndStop(dorrinsTape ? 2 : 1);
}

// The frame stays as it is until the fade ends; ejecting_ covers that time and is cleared in the
// callback.
void VideoPlayerExhibit::eject(const WorldItem& object) {
    ejecting_ = true;
    engine().sounds().playSound("Tape_Eject", 0.6);
    // Empties the player and gives back the tape named by the status. That is still the one
    // inserted, since insert needs the empty frame set here. The object is captured by value
    // because this can run after eject has returned.
    const auto out = [this, object] {
        ejecting_ = false;
        engine().setFrame(*object, kEmpty);
        engine().sounds().stopRadio();
        engine().setInventory(engine().getStatus(kSecondTapeKey) != 0 ? kDorrinsTape : kFirstTape);
    };
    if (platform::ClipPtr zwart = object->childPtr("zwart"))
        world.tween(zwart, 0.7, {{Prop::Alpha, 0}},
                    platform::after(0, platform::Ease::QuadOut, out));
    else
        out();
}

void VideoPlayerExhibit::play(const WorldItem& object) {
    engine().setFrame(*object,
                      engine().getStatus(kSecondTapeKey) != 0 ? kPlayingDorrin : kPlayingFirst);
    // Looked up after setFrame, so that it is the picture clip belonging to the playing frame.
    platform::ClipPtr beeld = object->childPtr("beeld");
    if (!beeld) return;
    // Stopped so that its frames change only through nextPicture.
    beeld->stop();
    world.tweenFrom(beeld, 0.3, {{Prop::Alpha, 0}});
    engine().sounds().playRadio("VHS_Noise", 0.9);
    // Must be set before the first step, which returns at once while it is false.
    playing_ = true;
    nextPicture(object);
}

// One step of the playback: a burst of noise, the next picture, and the next step soon.
void VideoPlayerExhibit::nextPicture(const WorldItem& object) {
    platform::ClipPtr beeld = object->childPtr("beeld");
    if (!beeld || !playing_) return;
    platform::ClipPtr ruis = beeld->childPtr("ruis");
    // Runs once the noise covers the picture, so the change itself is hidden. Stop may have been
    // pressed during that 0.1 second, hence the second look at playing_.
    const auto advance = [this, object, beeld, ruis] {
        if (!playing_) return;
        int next = beeld->currentFrame() + 1;
        // After the last picture the tape starts over: with 8 pictures, 9 becomes 1.
        if (next > beeld->totalFrames()) next = 1;
        beeld->gotoAndStop(next);
        // A picture with a card gets the card's face set. Once the card has been found, that
        // picture is skipped: a card on picture 5 of 8 leads to 6, one on picture 8 leads to 1.
        if (platform::Clip* card = beeld->child("card")) {
            if (platform::Clip* binnen = card->child("binnen")) binnen->gotoAndStop(kCard);
            if (engine().getProgress(unlockedKey(kCard)) != 0)
                beeld->gotoAndStop(next + 1 > beeld->totalFrames() ? 1 : next + 1);
        }
        // Fetched again rather than reusing ruis, because the jump to another picture may have
        // replaced the clip's children.
        platform::ClipPtr noise = beeld->childPtr("ruis");
        if (noise) world.tween(noise, 0.1, {{Prop::Alpha, 0.2}});
        // Each step schedules the next, so with the 0.1 second of noise before it a picture lasts
        // about 0.2 to 0.4 seconds.
        world.later(engine().random().range(0.1, 0.3), [this, object] { nextPicture(object); });
    };
    if (ruis)
        world.tween(ruis, 0.1, {{Prop::Alpha, 1}},
                    platform::after(0, platform::Ease::QuadOut, advance));
    else
        advance();
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::VideoPlayerExhibit>() {
    using namespace words;
    using Unit = office::VideoPlayerExhibit;
    // One row covers the whole player; clickSpeler itself tells card, tape and buttons apart.
    static constexpr TapRow taps[] = {{71, 1, R, always, CLICK(clickSpeler)}};
    static constexpr ObjectRow setUp[] = {{71, 1, MAKE(makeSpeler)}};
    static constexpr ObjectRow everyFrame[] = {{71, 1, MAKE(updateSpeler)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .everyFrame = everyFrame};
    return unit;
}
// clang-format on
