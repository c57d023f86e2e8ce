#include "Balloons.h"

#include "Inventory.h"
#include "TutorialMC.h"
#include "WolkMC.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "managerScreen.h"
#include "platform/Trace.h"

namespace engine {

using platform::Clip;
using platform::Point;

namespace {

constexpr Point kHintBalloon{0, -190};
// How far (in the gesture's units) left of the first slot the inventory hint taps: its
// finger reaches 2 past the point it taps, and stops 1 short of the slot's edge.
constexpr double kFingertip = 3;

} // namespace

Balloons::Balloons(managerScreen& engine) : engine_(engine) {}

Balloons::~Balloons() = default;

// --- the balloon ---

void Balloons::makeWolk(const std::string& text, int look, double x, double y,
                        const std::string& pointer) {
    showWolk(text, look, {x, y}, pointer, WolkMC::Entry::Grow);
}

void Balloons::showWolk(const std::string& text, int look, Point at, const std::string& pointer,
                        WolkMC::Entry entry) {
    if (!engine_.wereld) return;
    if (wolk_) wolk_->deleteWolk();
    wolk_ = std::make_unique<WolkMC>(engine_.main.runtime, engine_.main.language(), text, look,
                                     at.x, at.y, pointer, entry);
    engine_.wereld->clip()->addChild(wolk_->clip);
    // Sized like the other overlays, but inside the world, which has its own scale.
    core::ScreenHandler::setPlace(engine_.main.screenInfo(), wolk_->clip.get(), "mid");
    if (engine_.startScale != 0) {
        wolk_->clip->scaleX /= engine_.startScale;
        wolk_->clip->scaleY /= engine_.startScale;
    }
}

WolkMC* Balloons::wolk() const {
    // The balloon object can outlast its view, so it counts as shown only while it hangs in the
    // present world clip.
    if (!wolk_ || !engine_.wereld || wolk_->clip->parent() != engine_.wereld->clip().get())
        return nullptr;
    return wolk_.get();
}

std::string Balloons::shownKey() const {
    WolkMC* shown = wolk();
    return shown ? shown->key : std::string();
}

// --- first-time hints ---

void Balloons::makeTutorial(const std::string& name, double delay) {
    if (engine_.getStatus("tut_" + name) != 0) return;
    if (!Hint::find(name)) {
        platform::trace("no hint " + name);
        return;
    }
    if (!tutorial_) {
        tutorial_ = std::make_unique<TutorialMC>(engine_.main.runtime);
        engine_.clip()->addChild(tutorial_->clip);
    }
    if (delay != 0) {
        tutorial_->clip->visible = false;
        // The call comes back with delay 0 and meets the status check again, so when two requests
        // for one hint are waiting, the second does nothing.
        engine_.main.runtime.tweens.delayedCall(
            delay, [this, name] { makeTutorial(name, 0); }, pending_);
        return;
    }
    showTutorial(name);
}

void Balloons::showTutorial(const std::string& name) {
    const Hint& hint = *Hint::find(name);
    engine_.makeStatus("tut_" + name, 1);
    Point at = hint.at;
    switch (hint.place) {
    case Hint::Place::RightArrow:
        if (Clip* arrow = engine_.pijlR.clip) {
            at = {arrow->x, arrow->y};
            if (Clip* parent = arrow->parent()) parent->bringToFront(arrow);
        }
        break;
    case Hint::Place::Inventory:
        at = besideFirstSlot(hint);
        break;
    case Hint::Place::Fixed:
        break;
    }
    tutorial_->show(hint, at);
    // The banner comes up whole with the gesture: no empty box before its text.
    showWolk(std::string(hint.balloon), 1, kHintBalloon, "none", WolkMC::Entry::Whole);
}

// The fingertip at the left edge of the first slot, level with its middle: the finger
// (turned by the hint to point right) lies left of the panel and covers no item.
Point Balloons::besideFirstSlot(const Hint& hint) const {
    const Clip* slot = engine_.inventory->slotClip(1);
    if (!slot) return hint.at;
    const platform::Rect box = slot->bounds(engine_.clip().get()); // where the hint hangs
    return {box.x - kFingertip * hint.scaleX, box.y + box.height / 2};
}

void Balloons::removeTutorial() {
    if (!tutorial_) return;
    // Replacing the token lets go of the old one, so a delayed call still waiting does not bring
    // the hint back.
    pending_ = std::make_shared<int>(0);
    tutorial_.reset(); // stops its tweens and takes it off the display
}

Clip* Balloons::tutorial() const {
    return tutorial_ ? tutorial_->clip.get() : nullptr;
}

// --- notices ---

void Balloons::openAchievement(const std::string& name, bool silent) {
    engine_.main.openAchievement(name, silent);
}

} // namespace engine
