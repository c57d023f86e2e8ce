// The television (view 105): each button switches its channel on (or off again). The
// channels switched on in the order 1, 2, 3, 1, 2, 1, 3 tune in the secret channel; a
// tap on it then wins achievement 5.
#include "TelevisionExhibit.h"

#include "Exhibit.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine::office {

namespace {

constexpr int kPlaque = 9;
constexpr int kAchievement = 5;
// Channel numbers counted from 1, as switchOn stores them. Switching off adds nothing, so 1, off,
// 2 counts as 1, 2.
constexpr std::array<int, 7> kSecretSequence = {1, 2, 3, 1, 2, 1, 3};
constexpr int kOff = 1;
constexpr int kSecretChannel = 5;
constexpr int kSecretFound = 6;

// Each channel: its button, the television's frame, and the clip whose frames change.
struct Channel {
    const char* button;
    int frame;
    const char* images; // null: a still picture
};
// Order matters: the index plus one is the channel's number in the secret sequence. Frames 2 to 4
// lie between off (1) and the secret channel (5).
constexpr std::array<Channel, 3> kChannels = {{
    {"knop1", 2, "beelden"},
    {"knop2", 3, "morvenne"},
    {"knop3", 4, nullptr},
}};

} // namespace

void TelevisionExhibit::makeTv(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kPlaque);
    object->gotoAndStop(kOff);
}

void TelevisionExhibit::clickTv(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    for (int c = 0; c < static_cast<int>(kChannels.size()); ++c)
        if (pressButton(object, c)) break;
    if (object->currentFrame() == kSecretChannel) {
        unlockAchievement(engine(), kAchievement);
        object->gotoAndStop(kSecretFound);
    }
    while (pressed_.size() > kSecretSequence.size())
        pressed_.pop_front();
    if (engine().getProgress(unlockedKey(kAchievement)) == 0 &&
        std::equal(pressed_.begin(), pressed_.end(), kSecretSequence.begin(),
                   kSecretSequence.end())) {
        object->gotoAndStop(kSecretChannel);
        if (platform::Clip* binnen = object->child("binnen")) binnen->gotoAndStop(kSecretChannel);
    }
}

// A release on channel button `c`: true when it was tapped.
bool TelevisionExhibit::pressButton(const WorldItem& object, int c) {
    platform::Clip* button = object->child(kChannels[static_cast<std::size_t>(c)].button);
    if (!button || !world.clickedOn(button)) return false;
    // The button's own frame is its state: 1 is off, 2 is on.
    if (button->currentFrame() == 1)
        switchOn(object, c);
    else
        switchOff(object);
    return true;
}

void TelevisionExhibit::switchOn(const WorldItem& object, int c) {
    const Channel& channel = kChannels[static_cast<std::size_t>(c)];
    for (const Channel& other : kChannels)
        if (platform::Clip* button = object->child(other.button)) button->gotoAndStop(1);
    if (platform::Clip* button = object->child(channel.button)) button->gotoAndStop(2);
    engine().tweens().kill(images_);
    object->gotoAndStop(channel.frame);
    pressed_.push_back(c + 1);
    engine().sounds().playSound("Switch_Flick" + std::to_string(engine().random().between(1, 3)),
                                0.7);
    if (channel.images)
        if (platform::ClipPtr images = object->childPtr(channel.images)) changeImages(images);
    engine().sounds().playRadio("Tv_Noise", 0.01);
}

void TelevisionExhibit::switchOff(const WorldItem& object) {
    for (const Channel& channel : kChannels)
        if (platform::Clip* button = object->child(channel.button)) button->gotoAndStop(1);
    engine().tweens().kill(images_);
    object->gotoAndStop(kOff);
    engine().sounds().playSound("Switch_Flick" + std::to_string(engine().random().between(1, 3)),
                                0.7);
    engine().sounds().stopRadio();
}

// The channel's pictures change every 0.5 to 1.5 seconds.
void TelevisionExhibit::changeImages(const platform::ClipPtr& images) {
    platform::Random& random = engine().random();
    images->gotoAndStop(random.between(1, images->totalFrames()));
    platform::ClipRef weak = images;
    images_ = world.later(random.range(0.5, 1.5), [this, weak] {
        if (platform::ClipPtr shown = weak.lock(); shown && shown->parent()) changeImages(shown);
    });
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::TelevisionExhibit>() {
    using namespace words;
    using Unit = office::TelevisionExhibit;
    static constexpr TapRow taps[] = {{105, 1, R, always, CLICK(clickTv)}};
    static constexpr ObjectRow setUp[] = {{105, 1, MAKE(makeTv)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
