/*
 * Plays a film that is scheduled in full when the screen is built: startFilm() sets up every tween
 * and timed call at once, with delays counted from that moment. update() counts the steps and
 * stops the two clips that must not loop. The film's end and skip() both ask for the start screen,
 * and leaving_ makes skip() ignore presses once that has happened. Tweens and calls carry alive_,
 * which remove() drops.
 */
#include "tolvaneScreen.h"

#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "services/Sounds.h"

namespace ui {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

namespace {

constexpr double kCoverSeconds = 0.3;
constexpr double kRowerFromX = -80;
constexpr double kRowerSeconds = 3;
// The rower starts at -80 and keeps looping its stroke until it has passed this x.
constexpr double kRowerRestsRightOf = -20;
constexpr double kKaderFromScale = 1.2;
constexpr double kKaderSeconds = 6;
constexpr double kBergenFromY = 4;
constexpr double kBergenSeconds = 4;
constexpr double kTreeSeconds = 8;
constexpr double kFilmSizeCorrection = 0.5;

// A null film gives a null part and a trace, so the callers test each part before use. Without a
// film the timers still run and the start screen still comes.
ClipPtr part(const ClipPtr& film, const char* name) {
    ClipPtr found = film ? film->childPtr(name) : nullptr;
    if (!found) platform::trace(std::string("tolvane screen: no film part ") + name);
    return found;
}

// A playing clip that has reached its last frame.
bool atLastFrame(const Clip& clip) {
    // The test for playing keeps a clip that was already stopped on its last frame from being
    // stopped again at every step.
    return clip.isPlaying() && clip.currentFrame() == clip.totalFrames();
}

} // namespace

std::unique_ptr<core::Screen> tolvaneScreen::make(core::BaseClass& main) {
    return std::make_unique<tolvaneScreen>(main);
}

tolvaneScreen::tolvaneScreen(core::BaseClass& main) : main_(main) {
    art_ = main_.runtime.library.create("tolvaneScreenMC", "screen");
    if (!art_) {
        platform::trace("tolvane screen: no art tolvaneScreenMC");
        art_ = Clip::make("screen");
    }
    film_ = art_->childPtr("film");
    if (!film_) platform::trace("tolvane screen: no film");
    cover_ = part(film_, "blackScreen");
    rower_ = part(film_, "rower");
    kader_ = part(film_, "kader");
    bergen_ = part(film_, "bergen");
    letters_ = part(film_, "letters");
    bomen_ = part(film_, "bomen");
    startFilm();
}

tolvaneScreen::~tolvaneScreen() {
    remove();
}

platform::TweenOptions tolvaneScreen::timed(double delay, Ease ease) {
    return platform::after(delay, ease, {}, alive_);
}

void tolvaneScreen::startFilm() {
    platform::Tweens& tweens = main_.runtime.tweens;
    main_.sounds().playSound("tolvane_sound", 0.8);
    if (cover_) {
        cover_->alpha = 1;
        tweens.to(cover_, kCoverSeconds, {{Prop::Alpha, 0}}, timed(kWait));
        // The cover opens from 1 to 1.3 seconds and closes from 7 to 7.3, which leaves the screen
        // black until the change at 8.
        tweens.to(cover_, kCoverSeconds, {{Prop::Alpha, 1}}, timed(kCloseAt));
    }
    // Each part is moved away from its editor place at once (under the cover) and
    // comes back to it once the film starts.
    if (rower_) tweens.from(rower_, kRowerSeconds, {{Prop::X, kRowerFromX}}, timed(kWait));
    if (kader_)
        tweens.from(kader_, kKaderSeconds,
                    {{Prop::ScaleX, kKaderFromScale}, {Prop::ScaleY, kKaderFromScale}},
                    timed(kWait, Ease::ElasticOut));
    if (bergen_) tweens.from(bergen_, kBergenSeconds, {{Prop::Y, kBergenFromY}}, timed(kWait));
    if (bomen_) {
        for (const ClipPtr& tree : bomen_->children()) {
            // Each tree draws its own lean of 5 to 10 degrees, always to the same side; a draw of
            // 0.5 gives -7.5.
            const double angle = -(5 + 5 * main_.runtime.random.next());
            tweens.from(tree, kTreeSeconds, {{Prop::Rotation, angle}},
                        timed(kWait, Ease::ElasticOut));
        }
    }
    if (letters_) {
        // Held on the first frame, or the lettering could write itself before its cue at four
        // seconds.
        letters_->gotoAndStop(1);
        tweens.delayedCall(
            kLettersAt, [this] { letters_->gotoAndPlay(1); }, alive_);
    }
    tweens.delayedCall(
        kDone,
        [this] {
            leaving_ = true;
            main_.openScreen("start");
        },
        alive_);
}

void tolvaneScreen::keyPressed(platform::Key key) {
    if (key == platform::Key::Space || key == platform::Key::Enter || key == platform::Key::Escape)
        skip();
}

void tolvaneScreen::skip() {
    // Time is counted in logic steps, so presses are ignored until update() has run for one
    // second's worth of them. leaving_ is set before the screen is asked for, so a second press
    // does nothing.
    if (leaving_ || steps_ < kSkippableFrom * platform::Runtime::kStepsPerSecond) return;
    leaving_ = true;
    main_.openScreen("start");
}

void tolvaneScreen::addedToStage() {
    if (film_)
        core::ScreenHandler::setPlace(main_.screenInfo(), film_.get(), "middle",
                                      kFilmSizeCorrection, 0);
}

void tolvaneScreen::update() {
    ++steps_;
    // The rower comes to rest once it has rowed in and finished its stroke.
    if (rower_ && rower_->x > kRowerRestsRightOf && atLastFrame(*rower_)) rower_->stop();
    // The lettering writes itself once and stays.
    if (letters_ && atLastFrame(*letters_)) letters_->stop();
}

void tolvaneScreen::remove() {
    alive_.reset();
}

} // namespace ui
