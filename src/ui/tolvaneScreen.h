#pragma once

#include "core/Screen.h"
#include "platform/Tweens.h"

#include <memory>

namespace core {
class BaseClass;
}

namespace ui {

// The studio intro (screen "tolvane"): the animated logo film, about eight seconds,
// then the start screen. From its second second on, a tap, Space, Enter or Escape skips
// the rest of it (the film's sound plays out under the start screen).
//
// The art's child `film` holds the parts the screen drives: `blackScreen` (a cover
// whose opacity opens and closes the film), `rower` (plays by itself, rows in from the
// left and comes to rest), `kader` (the frame, springs into place), `bergen` (the
// mountains, settle), `letters` (the lettering, started after four seconds) and
// `bomen` (every child one tree, swinging upright). A missing part is skipped.
class tolvaneScreen : public core::Screen {
public:
    static constexpr double kWait = 1; // from the build to the film's start
    static constexpr double kLettersAt = kWait + 3;
    static constexpr double kCloseAt = kWait + 6; // the cover closes again
    static constexpr double kDone = kCloseAt + 1; // the start screen is asked for
    static constexpr double kSkippableFrom = 1;   // a tap or a key before this is ignored

    static std::unique_ptr<core::Screen> make(core::BaseClass& main);
    explicit tolvaneScreen(core::BaseClass& main);
    ~tolvaneScreen() override;

    platform::ClipPtr clip() const override { return art_; }
    void addedToStage() override;
    void update() override;
    void remove() override;
    void mouseUpNow() override { skip(); }
    void keyPressed(platform::Key key) override;

private:
    void startFilm();
    void skip();
    platform::TweenOptions timed(double delay, platform::Ease ease = platform::Ease::QuadOut);

    core::BaseClass& main_;
    platform::ClipPtr art_, film_, cover_, rower_, kader_, bergen_, letters_, bomen_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int steps_ = 0; // logic steps since the screen was built
    bool leaving_ = false;
};

} // namespace ui
