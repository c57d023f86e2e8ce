// The record player (view 67): a record from the inventory goes on the empty player, the
// arm starts and stops it, a tap on the still disc gives the record back. Record 24, put
// on the first time, brings out hidden card 3.
#include "RecordPlayerExhibit.h"

#include "HiddenCards.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>
#include <string>

namespace engine::office {

namespace {

using platform::Prop;

constexpr const char* kPlayingKey = "platenspeler_aan";
constexpr const char* kExtraKey = "extra_plaat"; // record 24 has been put on once
constexpr int kCard = 3;
constexpr int kCardRecord = 24;
constexpr int kView = 67;

// The records: the item and the value it shows on the player (and the music it plays).
struct Record {
    int item;
    int value;
};
constexpr std::array<Record, 4> kRecords = {{{22, 2}, {23, 3}, {24, 4}, {28, 5}}};

int valueOf(int item) {
    for (const Record& r : kRecords)
        if (r.item == item) return r.value;
    return 0;
}

int itemOf(int value) {
    for (const Record& r : kRecords)
        if (r.value == value) return r.item;
    return 0;
}

platform::Clip* disc(const platform::Clip& player) {
    platform::Clip* schijf = player.child("schijf");
    return schijf ? schijf->child("binnen") : nullptr;
}

} // namespace

void RecordPlayerExhibit::makePlatenspeler(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    turnDisc(object, engine.getStatus(kPlayingKey) != 0);
    if (platform::Clip* label = disc(*object)) {
        const int record = engine.getStatus(keys::kRecordPlayer);
        label->gotoAndStop(record > 0 ? record : 1);
    }
    if (platform::Clip* card = object->child("card")) {
        card->visible = engine.getStatus(kExtraKey) != 0;
        world.unit<HiddenCards>().makeAchievementCard(object, kCard);
    }
}

void RecordPlayerExhibit::clickPlatenspeler(const WorldItem& object, int selectedNum,
                                            bool release) {
    if (!release || !object) return;
    UnitEngine& engine = this->engine();
    const bool playing = engine.getStatus(kPlayingKey) != 0;
    const int record = engine.getStatus(keys::kRecordPlayer);
    if (record == 0 && !playing && valueOf(selectedNum) > 0) {
        putOn(object, selectedNum);
        return;
    }
    if (record > 0 && !playing && world.clickedOn(object->child("schijf"))) {
        takeOff(object);
        return;
    }
    if (world.clickedOn(object->child("hendel"))) {
        if (playing)
            stop(object);
        else
            start(object);
    }
    world.unit<HiddenCards>().clickAchievementCard(object);
}

// Every frame in view 67: the record has played to its end.
void RecordPlayerExhibit::updatePlatenspeler(const WorldItem& object) {
    if (!object || world.currentPos != kView) return;
    if (engine().getStatus(kPlayingKey) != 0 && engine().sounds().clipPlaying().empty()) {
        engine().makeStatus(kPlayingKey, 0);
        turnDisc(object, false);
    }
}

void RecordPlayerExhibit::putOn(const WorldItem& object, int item) {
    UnitEngine& engine = this->engine();
    const int value = valueOf(item);
    engine.makeStatus(keys::kRecordPlayer, value);
    engine.useItem();
    if (platform::Clip* label = disc(*object)) label->gotoAndStop(value);
    engine.sounds().playSound("Record_Place", 0.7);
    if (item != kCardRecord || engine.getStatus(kExtraKey) != 0) return;
    engine.makeStatus(kExtraKey);
    if (platform::ClipPtr card = object->childPtr("card")) {
        card->visible = true;
        world.tweenFrom(card, 0.7, {{Prop::X, card->x + 60}});
    }
}

void RecordPlayerExhibit::takeOff(const WorldItem& object) {
    UnitEngine& engine = this->engine();
    engine.setInventory(itemOf(engine.getStatus(keys::kRecordPlayer)));
    engine.makeStatus(keys::kRecordPlayer, 0);
    if (platform::Clip* label = disc(*object)) label->gotoAndStop(1);
    engine.sounds().playSound("Record_Remove", 0.7);
}

void RecordPlayerExhibit::start(const WorldItem& object) {
    UnitEngine& engine = this->engine();
    engine.makeStatus(kPlayingKey);
    makePlatenspeler(object);
    if (const int record = engine.getStatus(keys::kRecordPlayer); record > 0)
        engine.sounds().playClip("music" + std::to_string(record), 1);
}

void RecordPlayerExhibit::stop(const WorldItem& object) {
    engine().makeStatus(kPlayingKey, 0);
    turnDisc(object, false);
    engine().sounds().stopClip();
}

// The disc turns a full round every two seconds while playing; the arm moves with it.
void RecordPlayerExhibit::turnDisc(const WorldItem& object, bool playing) {
    platform::ClipPtr binnen =
        object->child("schijf") ? object->child("schijf")->childPtr("binnen") : nullptr;
    if (binnen) {
        engine().tweens().killTweensOf(binnen.get());
        if (playing) {
            platform::TweenOptions round;
            round.ease = platform::Ease::Linear;
            round.repeat = -1;
            binnen->rotation = 0;
            world.tween(binnen, 2, {{Prop::Rotation, 360}}, round);
        }
    }
    for (const char* part : {"punt", "hendel"})
        if (platform::Clip* clip = object->child(part)) {
            if (playing)
                clip->play();
            else
                clip->stop();
        }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::RecordPlayerExhibit>() {
    using namespace words;
    using Unit = office::RecordPlayerExhibit;
    static constexpr TapRow taps[] = {
        {W, 67, R, always, MOVE(67)},
        {67, 1, R, always, CLICK(clickPlatenspeler)},
    };
    static constexpr ObjectRow setUp[] = {{67, 1, MAKE(makePlatenspeler)}};
    static constexpr ObjectRow everyFrameAfter[] = {{67, 1, MAKE(updatePlatenspeler)}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
