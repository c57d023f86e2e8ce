/*
 * Keeps the table of first-time hints and plays a hint's gesture on one reused clip, which takes
 * its frame, turn and scale from the row but its position from the point the caller passes.
 */
#include "TutorialMC.h"

#include "platform/Runtime.h"

namespace engine {

using platform::Prop;

namespace {

// A negative scaleX flips the art left to right at the same size, as in `phone`.
constexpr Hint kHints[] = {
    {"arrows", 1, std::nullopt, Hint::Place::RightArrow, {0, 0}, 3, 3, "tutorial_arrows"},
    {"inventory", 1, 90, Hint::Place::Inventory, {0, 0}, 3, 3, "tutorial_inventory"},
    {"drag_flowers", 2, -90, Hint::Place::Fixed, {400, 200}, 3, 3, "tutorial_drag"},
    {"drag_wand", 2, -90, Hint::Place::Fixed, {500, 200}, 3, 3, "tutorial_drag"},
    {"drag_cooker", 2, -90, Hint::Place::Fixed, {350, 250}, 3, 3, "tutorial_drag"},
    {"phone", 3, 100, Hint::Place::Fixed, {380, 110}, -3, 3, "tutorial_phone"},
};

} // namespace

const Hint* Hint::find(std::string_view name) {
    for (const Hint& hint : kHints)
        if (hint.name == name) return &hint;
    return nullptr;
}

TutorialMC::TutorialMC(platform::Runtime& runtime) : runtime_(runtime) {
    clip = runtime_.library.create("TutorialMC", "tutorial");
    if (!clip) {
        // No art: a plain ring marks the spot.
        clip = platform::Clip::make("tutorial");
        clip->graphics().circle(0, 0, 8, std::nullopt, platform::Color{0xEAE1D4, 1}, 2);
    }
}

TutorialMC::~TutorialMC() {
    remove();
}

void TutorialMC::show(const Hint& hint, platform::Point at) {
    clip->visible = true;
    clip->gotoAndStop(1);
    clip->gotoAndStop(hint.frame);
    if (hint.rotation) clip->rotation = *hint.rotation;
    clip->scaleX = hint.scaleX;
    clip->scaleY = hint.scaleY;
    clip->x = at.x;
    clip->y = at.y;
    // The fade runs from 0 up to the alpha the clip has now, so a show in the middle of an earlier
    // fade needs the full 1 put back first.
    clip->alpha = 1;
    runtime_.tweens.from(clip, kFadeIn, {{Prop::Alpha, 0}});
}

// The destructor runs this too, so a fade still under way is stopped before the clip is let go.
void TutorialMC::remove() {
    runtime_.tweens.killTweensOf(clip.get());
    clip->removeFromParent();
}

} // namespace engine
