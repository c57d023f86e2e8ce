#include "pauseScreen.h"

#include "AchievementsMC.h"
#include "ButtonMC.h"
#include "MenuColors.h"
#include "SocialsMC.h"
#include "SoundSlider.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"

#include <algorithm>

namespace ui {

using platform::Clip;
using platform::ClipPtr;
using platform::Color;
using platform::Prop;

namespace {

constexpr double kVersionMargin = 16; // from the corner: below the frame's bottom border
constexpr double kSlideSeconds = 0.3; // the arrow, a page coming in, the version label
constexpr double kPageRise = 100;     // a page comes in from this far below its place
// The line behind the tabs: 5 wide with round ends, from x -220 to 220, at y 30.
constexpr double kLineHalfLength = 220;
constexpr double kLineWidth = 5;
constexpr double kLineY = 30;
// The top margin of the tab row in the design area.
constexpr double kRowY = 30;
// Overlays at the screen's edges shrink this much of the screen's growth.
constexpr double kEdgeCorrection = 0.8;

// The tab's place in the row (0 at the left), or -1 for an index that is no page.
int slotOf(int tab) {
    // Page numbers have a gap and differ from the order on screen: page 3 sits in slot 1, and page
    // 1 gives -1.
    const auto& order = pauseScreen::kTabOrder;
    auto it = std::find(order.begin(), order.end(), tab);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

double tabX(int slot) {
    // Slot 2 is the middle one, so slots 0 to 4 land at -120, -60, 0, 60 and 120.
    return (slot - 2) * pauseScreen::kTabSpacing;
}
} // namespace

pauseScreen::pauseScreen(core::BaseClass& main) : main_(main) {
    art_ = main_.runtime.library.create("pauseScreenMC", "screen");
    if (!art_) art_ = Clip::make("screen");

    makeTabs();
    makeSettings(makePage(kSettings, "settings"));
    makeAchievements(makePage(kAchievements, "achievements"));
    makeLanguages(makePage(kLanguage, "language"));
    makeHelp(makePage(kHelp, "help"));
    makeInfo(makePage(kInfo, "info"));
    // Platform 0 is the desktop. Elsewhere corner_ and full_ stay null.
    if (main_.getSetting("platform") == 0) makeCorner();
    makeVersion();

    // The remembered tab: the arrow is there at once, the page comes in as always.
    const int remembered = slotOf(main_.pauseMenuSelected) >= 0 ? main_.pauseMenuSelected : 0;
    // This comes last because it needs the arrow, the tabs, the pages, the grid and the version
    // label to exist.
    selectMenu(remembered, true);
}

pauseScreen::~pauseScreen() {
    remove();
}

void pauseScreen::remove() {
    // Tweens are stopped while the arrow, the pages and the label still exist, so none goes on
    // moving a clip of a closed menu. The destructor calls this again, which is harmless because
    // the containers are then empty and the pointers null.
    platform::Tweens& tweens = main_.runtime.tweens;
    if (arrow_) tweens.killTweensOf(arrow_.get());
    for (const ClipPtr& page : pages_)
        if (page) tweens.killTweensOf(page.get());
    // Widgets leave the pointer router and the tweens as they go.
    grid_.reset();
    socials_.reset();
    sliders_.clear();
    buttons_.clear();
    languageButtons_.clear();
    // These two pointed into buttons_, which has just been cleared. Null makes setScreen and
    // chooseWalkthrough skip them.
    walkthrough_ = full_ = nullptr;
    tabs_.clear();
    texts_.clear();
    if (version_) tweens.killTweensOf(version_->clip.get());
    version_.reset();
}

void pauseScreen::update() {
    for (const auto& slider : sliders_)
        slider->update();
}

// --- pages and tabs ---

Clip& pauseScreen::makePage(int tab, const std::string& name) {
    ClipPtr page = Clip::make(name);
    page->x = kPageX;
    // A new page waits off screen and transparent until selectMenu brings it in.
    page->y = kHiddenY;
    page->alpha = 0;
    art_->addChild(page);
    pages_[static_cast<std::size_t>(tab)] = page;
    return *page;
}

void pauseScreen::makeTabs() {
    menu_ = Clip::make("menu");
    menu_->x = kPageX;
    menu_->y = kRowY;
    art_->addChild(menu_);

    ClipPtr lijn = Clip::make("lijn");
    // Half the line's width is added at both ends for the rounding, so the shape runs from x
    // -222.5 to 222.5 and from y 27.5 to 32.5.
    lijn->graphics().roundRect(-kLineHalfLength - kLineWidth / 2, kLineY - kLineWidth / 2,
                               2 * kLineHalfLength + kLineWidth, kLineWidth, kLineWidth / 2,
                               Color{kCream, 1});
    menu_->addChild(lijn);

    // Matches kTabOrder slot by slot, so a change of order must be made in both. The icon names
    // also become the names of the tab clips.
    static constexpr std::array<const char*, 5> kIcons{"settings", "star", "language", "help",
                                                       "info"};
    for (std::size_t slot = 0; slot < kTabOrder.size(); ++slot) {
        const int index = kTabOrder[slot];
        auto tabButton = std::make_unique<ButtonMC>(
            main_, std::vector<std::string>{kIcons[slot]},
            [this, index](const Params&) { selectMenu(index); }, Params{}, ButtonMC::kDark);
        tabButton->clip->name = kIcons[slot];
        tabButton->clip->x = tabX(static_cast<int>(slot));
        menu_->addChild(tabButton->clip);
        tabs_.push_back(std::move(tabButton));
    }

    arrow_ = main_.runtime.library.create("pijltje_menuMC", "pijltje");
    if (!arrow_) arrow_ = Clip::make("pijltje");
    arrow_->y = kLineY;
    menu_->addChild(arrow_);
}

void pauseScreen::renderTabs() {
    for (std::size_t slot = 0; slot < tabs_.size(); ++slot) {
        ButtonMC& t = *tabs_[slot];
        // Reads shownPage_, so selectMenu must update that before it calls this.
        t.uiterlijk = kTabOrder[slot] == shownPage_ ? ButtonMC::kLight : ButtonMC::kDark;
        t.toggleButton();
    }
}

void pauseScreen::focusParts(std::vector<Clip*>& parts) {
    for (const auto& slider : sliders_)
        parts.push_back(slider->clip().get());
}

bool pauseScreen::nudge(Clip* part, int step) {
    for (const auto& slider : sliders_) {
        if (slider->clip().get() != part) continue;
        slider->step(step);
        return true;
    }
    return false;
}

bool pauseScreen::nextTab(int step) {
    const int n = static_cast<int>(kTabOrder.size());
    const int slot = std::max(0, slotOf(shownPage_));
    selectMenu(kTabOrder[static_cast<std::size_t>(((slot + step) % n + n) % n)]);
    return true;
}

void pauseScreen::selectMenu(int tab, bool now) {
    const int slot = slotOf(tab);
    // A number that is no page changes nothing, not even the remembered tab.
    if (slot < 0) return;
    main_.pauseMenuSelected = tab;

    platform::Tweens& tweens = main_.runtime.tweens;
    if (now) {
        tweens.killTweensOf(arrow_.get());
        arrow_->x = tabX(slot);
    } else {
        tweens.to(arrow_, kSlideSeconds, {{Prop::X, tabX(slot)}});
    }
    // Pressing the open tab again moves just the arrow; the page does not slide in a second time.
    if (tab == shownPage_) return;

    if (Clip* old = page(shownPage_)) {
        // A page left during its slide would otherwise be pulled back from its hidden place by the
        // running tween.
        tweens.killTweensOf(old);
        old->y = kHiddenY;
        old->visible = false;
    }
    shownPage_ = tab;
    renderTabs();

    ClipPtr shown = pages_[static_cast<std::size_t>(tab)];
    shown->y = kPageY;
    shown->alpha = 1;
    shown->visible = true;
    // The tween runs from these values to the ones the clip has now, which is why the final place
    // and alpha are set first. The page rises from y 340 to 240 while it fades in.
    tweens.from(shown, kSlideSeconds, {{Prop::Alpha, 0}, {Prop::Y, kPageY + kPageRise}});

    if (version_) {
        ClipPtr label = version_->clip;
        // An unfinished fade may have left the label half transparent, so it is stopped and alpha
        // is put back to 1 as the end value of the next fade.
        tweens.killTweensOf(label.get());
        label->visible = tab == kInfo;
        label->alpha = 1;
        if (label->visible) tweens.from(label, kSlideSeconds, {{Prop::Alpha, 0}});
    }
    // Reached only when the page really changes, so a second press on the open tab does not repeat
    // it.
    if (tab == kAchievements && grid_) grid_->knipper();
}

void pauseScreen::setScreen() {
    const core::ScreenInfo info = main_.screenInfo();
    core::ScreenHandler::setPlace(info, menu_.get(), "up", kEdgeCorrection);
    core::ScreenHandler::setPlace(info, corner_.get(), "up_left", kEdgeCorrection);
    for (const ClipPtr& page : pages_)
        if (page) core::ScreenHandler::setPlace(info, page.get(), "middle");
    if (full_) full_->toggleButton(main_.isFullscreen() ? 1 : 0);
    // The version label sits in the corner under the pages' frame, clear of its border.
    if (version_)
        core::ScreenHandler::setPlace(info, version_->clip.get(), "down_left", 1, kVersionMargin);
}

// --- the toggles ---

void pauseScreen::toggleFull(ButtonMC& button) {
    main_.switchfullScreen();
    // The state is read back after the switch instead of being assumed to have flipped.
    button.toggleButton(main_.isFullscreen() ? 1 : 0);
}

void pauseScreen::toggleTesting(ButtonMC& button) {
    // The button's own value is the current state here, so it has to match the stored setting from
    // the start; makeSettings sees to that.
    const int next = button.waarde == 0 ? 1 : 0;
    main_.makeSetting("testingMode", next);
    button.toggleButton(next);
}

void pauseScreen::toggleQuality(ButtonMC& button) {
    // Low goes to high; high goes to low, and so does the medium that a first phone run
    // starts with (it already shows "low").
    const bool toLow = button.waarde != 2;
    // Settings and button states are numbered differently: setting 3 goes with state 2 and setting
    // 1 with state 0. From state 1 the setting becomes 3 and the label stays the same.
    main_.makeSetting("quality", toLow ? 3 : 1);
    button.toggleButton(toLow ? 2 : 0);
    main_.makeQuality();
}

// --- lookups ---

Clip* pauseScreen::page(int tab) const {
    // Also turns away -1, the value of shownPage_ before the first selection. Index 1 is in range
    // but its entry is null.
    if (tab < 0 || tab >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(tab)].get();
}

ButtonMC* pauseScreen::tab(int tab) const {
    const int slot = slotOf(tab);
    // The upper check matters after remove, when kTabOrder still gives a slot but tabs_ is empty.
    if (slot < 0 || slot >= static_cast<int>(tabs_.size())) return nullptr;
    return tabs_[static_cast<std::size_t>(slot)].get();
}

ButtonMC* pauseScreen::button(std::string_view name) const {
    for (const auto& b : buttons_)
        if (b->clip->name == name) return b.get();
    return nullptr;
}

TextMC* pauseScreen::text(std::string_view key) const {
    // Compares the stored key, not the translated words, so the result does not depend on the
    // language.
    for (const auto& t : texts_)
        if (t->txt == key) return t.get();
    return nullptr;
}

SoundSlider* pauseScreen::slider(int kind) const {
    for (const auto& s : sliders_)
        if (s->kind() == kind) return s.get();
    return nullptr;
}

} // namespace ui
