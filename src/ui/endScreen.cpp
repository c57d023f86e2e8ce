/*
 * Assembles the end screen from library art, three texts and two buttons. All widgets hang in one
 * container and are placed relative to its centre, so setScreen() lays out the whole screen by
 * moving that container alone. The buttons act through the controller: one opens another screen,
 * the other a web page.
 */
#include "endScreen.h"

#include "ButtonMC.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "platform/Trace.h"
#include "services/urlClass.h"

namespace ui {

using platform::Clip;

namespace {

constexpr double kTextWidth = 600;
constexpr double kTextSize = 18;
constexpr double kContinueY = 80;
constexpr double kReviewY = 135;

} // namespace

std::unique_ptr<core::Screen> endScreen::make(core::BaseClass& main) {
    return std::make_unique<endScreen>(main);
}

endScreen::endScreen(core::BaseClass& main) : main_(main) {
    art_ = main_.runtime.library.create("endScreenMC", "screen");
    // Without the art an empty clip takes its place, so the texts and buttons still have a parent.
    if (!art_) {
        platform::trace("end screen: no art endScreenMC");
        art_ = Clip::make("screen");
    }
    container_ = Clip::make("container");
    container_->x = core::ScreenHandler::kDesignWidth / 2;
    container_->y = core::ScreenHandler::kDesignHeight / 2;
    art_->addChild(container_);

    // The y values count from the container's centre: texts at -160, -80 and 0, then the buttons
    // at 80 and 135.
    addText("endscreen_support", -160);
    addText("endscreen_secrets", -80);
    addText("endscreen_continue", 0);

    continue_ = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{"Continue"},
        [this](const Params&) { main_.openScreen("manager"); }, Params{}, ButtonMC::kLight);
    continue_->clip->y = kContinueY;
    container_->addChild(continue_->clip);

    const int platformNumber = main_.getSetting("platform");
    // Chooses the label only, once at construction; the click handler reads the platform and store
    // settings again for the address.
    const bool phone = platformNumber == 1 || platformNumber == 2;
    review_ = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{phone ? "Leave a review" : "Tell us what you think"},
        [this](const Params&) {
            main_.links().openUrl(
                main_.links().reviewPage(main_.getSetting("platform"), main_.getSetting("store")));
        },
        Params{}, ButtonMC::kDark);
    review_->clip->y = kReviewY;
    container_->addChild(review_->clip);
}

endScreen::~endScreen() {
    remove();
}

void endScreen::remove() {
    // Also called by the destructor, and resetting an empty pointer does nothing, so a second call
    // is harmless. Afterwards continueButton() and reviewButton() return null, while the texts
    // stay until destruction.
    continue_.reset();
    review_.reset();
}

void endScreen::addText(const std::string& key, double y) {
    auto text = std::make_unique<TextMC>(main_.language(), key, kTextWidth, kTextSize);
    text->clip->y = y;
    container_->addChild(text->clip);
    texts_.push_back(std::move(text));
}

void endScreen::setScreen() {
    core::ScreenHandler::setPlace(main_.screenInfo(), container_.get(), "middle");
}

} // namespace ui
