/*
 * Builds a modal pop-up from its kind and turns presses on it into calls on the controller. The
 * constructor lays the backdrop, registers it for presses, then runs the one builder that fits the
 * kind; the builders put their widgets into content_ through the shared add helpers. Texts and
 * buttons are owned by texts_ and buttons_, while the credits own their own text blocks, so hit
 * tests have to look in both places. Button actions and backdrop releases end in the controller,
 * which closes the pop-up, quits or resets the game.
 */
#include "PopupMC.h"

#include "ButtonMC.h"
#include "CreditsMC.h"
#include "HintButton.h"
#include "MenuColors.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "core/ScreenHandler.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

namespace ui {

using platform::Clip;
using platform::ClipPtr;

namespace {

// The backdrop spans -1000 to 2000 on both axes.
constexpr double kBackdropOrigin = -1000;
constexpr double kBackdropSize = 3000;
constexpr double kQuestionY = -50;
constexpr double kAnswersY = 50;
constexpr double kCardY = -20;
constexpr double kCardTextY = 140;

// The panel under a question or a notice, so nothing of the menu shows between its
// buttons: the question's width and a margin, from above the question to below the
// answers.
constexpr double kPanelWidth = 640;
// The panel runs from -85 to 85 around the middle, which takes in the question at -50 and the
// answers at 50.
constexpr double kPanelTop = -85;
constexpr double kPanelHeight = 170;
constexpr double kPanelRadius = 16;

// The tick box row of the reset question.
constexpr double kTickTextX = -80;
constexpr double kTickTextY = -15;
constexpr double kTickBoxX = -100;

} // namespace

PopupMC::PopupMC(core::BaseClass& main, const std::string& kind)
    : Popup(kind), main_(main), clip_(Clip::make("popup")), backdrop_(Clip::make("backdrop")),
      content_(Clip::make("content")) {
    // Both credits kinds share one builder; this flag changes only how dark the backdrop is.
    const bool ingame = kind == "credits_ingame";
    backdrop_->graphics().rect(kBackdropOrigin, kBackdropOrigin, kBackdropSize, kBackdropSize,
                               platform::Color{0x000000, 1});
    backdrop_->alpha = ingame ? kIngameBackdropAlpha : kBackdropAlpha;
    clip_->addChild(backdrop_);
    // The origin of content_ is the middle of the design area, so the widget coordinates in this
    // file are offsets from there.
    content_->x = core::ScreenHandler::kDesignWidth / 2;
    content_->y = core::ScreenHandler::kDesignHeight / 2;
    clip_->addChild(content_);
    // The backdrop takes every press that misses the widgets above it, so nothing
    // below the pop-up is reached; the pointer shows no hand over it.
    core::PointerRouter::Handlers backdrop;
    backdrop.onRelease = [this] { backdropReleased(); };
    backdrop.reachable = false;
    main_.buttons.add(backdrop_, std::move(backdrop));

    // A "hint" without a hint button falls through to the trace, like an unknown kind; "gamescom"
    // stays bare without one.
    if (kind == "exit")
        makeExit();
    else if (kind == "reset")
        makeReset();
    else if (kind == "credits" || ingame)
        makeCredits();
    else if (kind == "achievement_card")
        makeCard();
    else if (kind == "save_failed")
        makeNotice("SaveFailedNotice");
    else if (kind == "save_unread")
        makeNotice("SaveUnreadNotice");
    else if (kind == "hint" && main_.hintButton)
        makeNotice(main_.hintButton->shownKey(), "hintText");
    else if (kind != "gamescom")
        platform::trace("pop-up " + kind + " has no contents");
    setScreen();
}

PopupMC::~PopupMC() {
    // The backdrop's handler captures this, so it must be gone from the router before the pop-up
    // is.
    main_.buttons.remove(backdrop_.get());
    // tickBox_ points into buttons_ and must not be used after this.
    buttons_.clear();
    credits_.reset();
    clip_->removeFromParent();
}

void PopupMC::setScreen() {
    core::ScreenHandler::setPlace(main_.screenInfo(), content_.get(), "middle");
}

// --- kinds ---

// The question names the place the player is in: the office on its walls and close-ups,
// the theatre everywhere else (before the game, the stage, the show's fake ending).
bool PopupMC::inOffice() const {
    constexpr int kFakeEnding = 81;
    const int level = main_.getProgress("level");
    const int position = main_.getProgress("level_pos" + std::to_string(level));
    // Positions 1 to 9 and those above 50 are the office, except 81: 9 and 51 give true, while 0,
    // 10, 50 and 81 give false.
    return position >= 1 && (position < 10 || position > 50) && position != kFakeEnding;
}

// Builders call this before they add texts and buttons, which keeps the panel behind them.
void PopupMC::addPanel() {
    ClipPtr panel = Clip::make("paneel");
    panel->graphics().roundRect(-kPanelWidth / 2, kPanelTop, kPanelWidth, kPanelHeight,
                                kPanelRadius, platform::Color{kBlack, 1},
                                platform::Color{kCream, 1}, 2);
    content_->addChild(panel);
}

void PopupMC::makeExit() {
    addPanel();
    addText(inOffice() ? "ExitQuestionOffice" : "ExitQuestion", 0, kQuestionY);
    addQuestionButtons([this] { quitNow(); });
}

void PopupMC::makeReset() {
    addPanel();
    addText("ResetQuestion", 0, kQuestionY);
    TextMC& tickText = addText("clear achievements", kTickTextX, kTickTextY);
    tickText.uitlijnen = "left";
    tickText.toggleText();

    // The press handler reads tickBox_, which is set only further down; that works because the
    // handler looks it up when pressed, not when it is made.
    auto tick = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{"vinkOff", "vinkOn"},
        [this](const Params&) { tickBox_->toggleButton(tickBox_->waarde == 0 ? 1 : 0); }, Params{},
        ButtonMC::kBareIcon);
    tick->clip->x = kTickBoxX;
    content_->addChild(tick->clip);
    // The plain pointer is taken before ownership moves to buttons_. The tick box is therefore the
    // first entry there, ahead of Yes and No.
    tickBox_ = tick.get();
    buttons_.push_back(std::move(tick));

    addQuestionButtons([this] { resetNow(); });
}

// No button is added here, so the way out this pop-up offers is a release on the backdrop beside
// the texts.
void PopupMC::makeCredits() {
    credits_ = std::make_unique<CreditsMC>(main_);
    content_->addChild(credits_->clip());
    credits_->scroll();
}

void PopupMC::makeCard() {
    // One number picks both the picture and the text: 3 shows frame 3 and the key "playing_card3".
    // The text is added even when the picture cannot be created.
    const int number = main_.getProgress("achievement_card_num");
    if (ClipPtr card = main_.runtime.library.create("playingCardMC", "card")) {
        card->gotoAndStop(number);
        card->y = kCardY;
        content_->addChild(card);
    } else {
        platform::trace("pop-up achievement_card: no playingCardMC");
    }
    addText("playing_card" + std::to_string(number), 0, kCardTextY);
}

void PopupMC::makeNotice(const std::string& key, const std::string& textName) {
    addPanel();
    TextMC& text = addText(key, 0, kQuestionY);
    if (!textName.empty()) text.clip->name = textName;
    ButtonMC& ok = addButton("Continue", [this] { main_.removePopup(); });
    ok.clip->y = kAnswersY;
}

// --- widgets ---

TextMC& PopupMC::addText(const std::string& key, double x, double y) {
    auto text = std::make_unique<TextMC>(main_.language(), key);
    text->clip->x = x;
    text->clip->y = y;
    content_->addChild(text->clip);
    texts_.push_back(std::move(text));
    // The reference stays good when texts_ grows, because the vector moves its pointers and not
    // the blocks themselves; addButton() relies on the same.
    return *texts_.back();
}

ButtonMC& PopupMC::addButton(const std::string& label, std::function<void()> action) {
    auto button = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{label},
        [action = std::move(action)](const Params&) { action(); }, Params{});
    content_->addChild(button->clip);
    buttons_.push_back(std::move(button));
    return *buttons_.back();
}

void PopupMC::addQuestionButtons(std::function<void()> yes) {
    ButtonMC& yesButton = addButton("Yes", std::move(yes));
    ButtonMC& noButton = addButton("No", [this] { main_.removePopup(); });
    yesButton.clip->y = kAnswersY;
    noButton.clip->y = kAnswersY;
    // Both buttons must exist by now, since the place of each depends on the width of the other.
    sideBySide(yesButton, noButton);
}

double PopupMC::buttonWidth(const ButtonMC& button) {
    // Measured in the button's own space, so where the button stands does not change the result.
    const platform::Rect r = button.clip->bounds(button.clip.get());
    return r.empty() ? 0 : r.width;
}

void PopupMC::sideBySide(ButtonMC& first, ButtonMC& second) {
    // With widths of 100 and 60, the first is centred on -30 - 40 = -70 and covers -120 to -20;
    // the second is centred on 50 + 40 = 90 and covers 60 to 120. The gap is 80 and the pair is
    // centred on 0.
    first.clip->x = -buttonWidth(second) / 2 - kHalfGap;
    second.clip->x = buttonWidth(first) / 2 + kHalfGap;
}

// --- actions ---

bool PopupMC::onWidget(platform::Point p) const {
    // Blocks with an empty text do not count, so the blank lines of the credits still let a
    // release through to the backdrop.
    const auto shownText = [p](const TextMC& t) { return !t.txt.empty() && t.clip->hitTest(p); };
    for (const auto& t : texts_)
        if (shownText(*t)) return true;
    if (credits_) {
        for (const CreditsMC::Entry& e : credits_->entries())
            if (e.text && shownText(*e.text)) return true;
    }
    return false;
}

// A release is ignored while moving is set.
void PopupMC::backdropReleased() {
    // The buttons take their own presses; a release on a text is not one on the backdrop.
    if (moving || onWidget(main_.mouse)) return;
    main_.removePopup();
}

void PopupMC::quitNow() {
    main_.runtime.system.quit();
}

void PopupMC::resetNow() {
    // Without a tick box the achievements count as not ticked. The box is read before the start
    // screen is opened.
    main_.resetGame(tickBox_ && tickBox_->waarde == 1);
    main_.openScreen("start");
    main_.sounds().stopMusic();
    main_.sounds().stopAmbient();
}

} // namespace ui
