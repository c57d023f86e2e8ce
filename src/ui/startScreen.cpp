/*
 * Builds the whole screen in its constructor: it finds the art, adds the button and the subtitle,
 * lifts the black cover, starts the sounds and sets the light moving. From then on tweens drive
 * it, and the light's tween starts its own successor each time it ends. They all carry the token
 * alive_, which remove() drops so that no callback reaches a screen that is gone. A press on the
 * button stores the progress and opens the next screen.
 */
#include "startScreen.h"

#include "ButtonMC.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

#include <cstdint>

namespace ui {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kCoverDelay = 0.3;
constexpr double kCoverSeconds = 1;
constexpr double kBeamerDelay = 0.4;
// The start screen's own music, under the projector's hum.
constexpr int kStartTheme = 15;
constexpr double kStartMusicVolume = 0.6;
// Only the light's starting height: wander() aims within kSpotRange of zero on both axes, so the
// first step moves it at least 15 away from here.
constexpr double kSpotY = 30;
constexpr double kSpotRange = 15;
constexpr double kSpotMinSeconds = 0.2;
constexpr double kSpotMaxSeconds = 0.4;
constexpr double kSubtitleWidth = 560;
constexpr double kSubtitleSize = 18;
constexpr std::uint32_t kSubtitleColour = 0x141414;
constexpr double kSizeCorrection = 0.5;

} // namespace

std::unique_ptr<core::Screen> startScreen::make(core::BaseClass& main) {
    return std::make_unique<startScreen>(main);
}

startScreen::startScreen(core::BaseClass& main) : main_(main) {
    art_ = main_.runtime.library.create("startScreenMC", "screen");
    if (!art_) {
        platform::trace("start screen: no art startScreenMC");
        art_ = Clip::make("screen");
    }
    kader_ = art_->childPtr("kader");
    if (!kader_) {
        platform::trace("start screen: no kader, the widgets go on the screen");
        kader_ = Clip::make("kader");
        // The widgets' places are measured from the middle of the screen, so the substitute has to
        // sit there too.
        kader_->x = core::ScreenHandler::kDesignWidth / 2;
        kader_->y = core::ScreenHandler::kDesignHeight / 2;
        art_->addChild(kader_);
    }
    if (Clip* txt = kader_->child("txt")) txt->gotoAndStop(1);
    addWidgets();
    liftCover();
    main_.sounds().playSound("Beamer_Start", 0.8, kBeamerDelay);
    main_.sounds().playRadio("Beamer_Loop", 0.5);
    main_.sounds().playMusic(kStartTheme, kStartMusicVolume);
    spot_ = kader_->childPtr("spot");
    if (spot_) {
        spot_->y = kSpotY;
        wander();
    }
}

// Covers a screen destroyed without a call to remove(); a second call finds the token and the
// button already empty.
startScreen::~startScreen() {
    remove();
}

platform::TweenOptions startScreen::owned(double delay, Ease ease) {
    return platform::after(delay, ease, {}, alive_);
}

void startScreen::addWidgets() {
    platform::Tweens& tweens = main_.runtime.tweens;
    // Any level other than 0 counts as under way, so 0 gives "Start" and 1 gives "Continue".
    const bool underWay = main_.getProgress("level") != 0;
    knop_ = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{underWay ? "Continue" : "Start"},
        [this](const Params&) { startGame(); }, Params{}, ButtonMC::kDark);
    knop_->clip->y = kButtonY;
    kader_->addChild(knop_->clip);
    // Faded out at once: until its fade-in is well under way the button ignores presses.
    tweens.from(knop_->clip, kFadeSeconds, {{Prop::Alpha, 0}}, owned(kButtonDelay));

    subtitle_ =
        std::make_unique<TextMC>(main_.language(), "SubtitleText", kSubtitleWidth, kSubtitleSize);
    subtitle_->kleur = kSubtitleColour;
    subtitle_->toggleText();
    subtitle_->clip->y = kSubtitleY;
    kader_->addChild(subtitle_->clip);
    // The subtitle fades in from 1.5 to 2 seconds, after the cover has gone at 1.3 and before the
    // button starts at 2.5.
    tweens.from(subtitle_->clip, kFadeSeconds, {{Prop::Alpha, 0}}, owned(kSubtitleDelay));
}

void startScreen::liftCover() {
    ClipPtr zwart = kader_->childPtr("zwart");
    if (!zwart) return;
    zwart->alpha = 1;
    platform::TweenOptions options = owned(kCoverDelay, Ease::BounceIn);
    // Held weakly, so that the callback does not keep the cover alive; if the clip has gone by
    // then, there is nothing to remove.
    std::weak_ptr<Clip> cover = zwart;
    options.onComplete = [cover] {
        if (ClipPtr c = cover.lock()) c->removeFromParent();
    };
    main_.runtime.tweens.to(zwart, kCoverSeconds, {{Prop::Alpha, 0}}, std::move(options));
}

// One step of the light's wandering: to a random point near the middle, then the next.
void startScreen::wander() {
    platform::Random& random = main_.runtime.random;
    const double x = random.range(-kSpotRange, kSpotRange);
    const double y = random.range(-kSpotRange, kSpotRange);
    platform::TweenOptions options = owned();
    // This closes the chain. It captures the bare screen, which is why remove() both drops alive_
    // and kills the light's tweens.
    options.onComplete = [this] { wander(); };
    main_.runtime.tweens.to(spot_, random.range(kSpotMinSeconds, kSpotMaxSeconds),
                            {{Prop::X, x}, {Prop::Y, y}}, std::move(options));
}

void startScreen::startGame() {
    // Stored before the next screen is asked for, so the progress is already there when that
    // screen is opened.
    main_.makeProgress("level", 1);
    main_.openScreen("manager");
}

void startScreen::setScreen() {
    core::ScreenHandler::setPlace(main_.screenInfo(), kader_.get(), "middle", kSizeCorrection);
}

void startScreen::remove() {
    alive_.reset();
    if (spot_) main_.runtime.tweens.killTweensOf(spot_.get());
    // The button leaves the controller's pointer router now, while the router exists.
    knop_.reset();
}

} // namespace ui
