/*
 * Shows the art that belongs to a screen name and gives a few names behaviour of their own.
 * "manager" hosts a demo that is handed each press and release, "tolvane" moves on to the start
 * screen by a timer, and "start" goes back to the game on a release over its "knop" child.
 */
#include "PlaceholderScreen.h"

#include "core/BaseClass.h"

namespace ui {

using platform::Clip;

std::unique_ptr<core::Screen> PlaceholderScreen::make(core::BaseClass& main,
                                                      const std::string& name) {
    return std::make_unique<PlaceholderScreen>(main, name);
}

PlaceholderScreen::PlaceholderScreen(core::BaseClass& main, std::string name)
    : main_(main), name_(std::move(name)) {
    art_ = main_.runtime.library.create(name_ + "ScreenMC", "screen");
    if (!art_) art_ = Clip::make("screen");
    if (name_ == "manager") demo_ = std::make_unique<RuntimeDemo>(main_.runtime, art_);
    // The studio film runs for a while, then hands over to the start screen.
    if (name_ == "tolvane")
        main_.runtime.tweens.delayedCall(
            2.5, [this] { main_.openScreen("start"); }, alive_);
}

void PlaceholderScreen::mouseDownNow() {
    if (demo_) demo_->press(main_.mouse);
}

void PlaceholderScreen::mouseUpNow() {
    if (demo_) demo_->release(main_.mouse);
    if (name_ == "start") {
        Clip* knop = art_->child("knop");
        if (knop && knop->shownOnStage() && knop->hitTest(main_.mouse)) main_.backToGame();
    }
}

void PlaceholderScreen::remove() {
    // The timed move to the start screen carries this token as its owner, so dropping it keeps
    // that step from firing later.
    alive_.reset();
    demo_.reset();
}

} // namespace ui
