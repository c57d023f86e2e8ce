/*
 * Draws a menu button and turns pointer events into a callback. The constructor registers handlers
 * with the pointer router and draws state 0; toggleButton later discards the drawing and makes a
 * new one, trying an icon first and falling back to a card or a text label. A press sets knopDown,
 * and a release runs the callback only while that is set. The callback may destroy the button, so
 * release works from local copies and checks the alive_ token before it touches a member again.
 */
#include "ButtonMC.h"

#include "MenuColors.h"
#include "core/BaseClass.h"
#include "platform/TextMarkup.h"
#include "services/Language.h"
#include "services/Sounds.h"

namespace ui {

using platform::Clip;
using platform::ClipPtr;
using platform::Color;

namespace {
constexpr Color kClear{kBlack, 0};

constexpr double kScaleSeconds = 0.3;
constexpr double kOverScale = 1.1;
constexpr double kDownScale = 0.9;
// Under the pointer (desktops) the button's box, or its icon, is lightened this much.
constexpr platform::Tint kHoverLight{0xFFFFFF, 0.22};
// Buttons still fading in cannot be pressed.
constexpr double kMinPressAlpha = 0.7;

constexpr double kIconRadius = 20;
// The widest label: its box (29 wider) stays inside the 800 of the stage.
constexpr double kWidestLabel = 720;

// A label too wide for the stage, cut at a character with an ellipsis until it fits.
void cutToFit(platform::TextField& field) {
    // Past this point the whole text is known to be too wide, which is what lets the search below
    // start with tooWide at the full count.
    if (field.textWidth() <= kWidestLabel) return;
    const std::string text = field.text();
    // Cutting at these byte offsets keeps a multi-byte character whole.
    std::vector<std::size_t> ends; // where each character ends
    for (std::size_t pos = 0; pos < text.size();) {
        platform::utf8::decode(text, pos);
        ends.push_back(pos);
    }
    std::size_t fits = 0, tooWide = ends.size(); // characters kept: fits, never tooWide
    // Halves the gap until the two counts are neighbours. With 10 characters the first probe keeps
    // 5; if that fits, the next keeps 7. The gap is at least 2 here, so mid is at least 1 and
    // ends[mid - 1] exists.
    while (tooWide - fits > 1) {
        const std::size_t mid = (fits + tooWide) / 2;
        field.setText(text.substr(0, ends[mid - 1]) + "\u2026");
        (field.textWidth() <= kWidestLabel ? fits : tooWide) = mid;
    }
    // The last probe may have been one that was too wide, so the text is set once more from the
    // result. If not even one character fits, the ellipsis stands alone.
    field.setText((fits ? text.substr(0, ends[fits - 1]) : std::string()) + "\u2026");
}

// The frame of `symbol` labelled `name`; 0 when it has none.
int labelledFrame(const platform::Library& library, std::string_view symbol,
                  const std::string& name) {
    const platform::Symbol* s = library.find(symbol);
    return s ? s->labelFrame(name) : 0;
}

void beep(core::BaseClass& main) {
    main.sounds().playSound("Beep" + std::to_string(main.runtime.random.between(1, 3)), 0.8);
}
} // namespace

ButtonMC::ButtonMC(core::BaseClass& main, std::vector<std::string> labels, ButtonCallback callback,
                   Params params, int look)
    : clip(Clip::make("button")), parameters(std::move(params)), uiterlijk(look), main_(main),
      labels_(std::move(labels)), callback_(std::move(callback)) {
    // The stored pointer is this object's address, so the button has to stay where it was built.
    for (std::size_t i = 0; i < parameters.size() && i < 2; ++i) {
        const auto* text = std::get_if<std::string>(&parameters[i]);
        if (text && *text == "this_button") parameters[i] = this;
    }
    touch_ = main_.getSetting("platform") != 0;
    core::PointerRouter::Handlers handlers;
    // Without this handler a touch button is not lightened or enlarged by a pointer merely passing
    // over it.
    if (!touch_) handlers.onOver = [this] { over(); };
    handlers.onOut = [this] { out(); };
    handlers.onPress = [this] { press(); };
    handlers.onRelease = [this] { release(); };
    // Evaluated when the router asks, not now, so later changes to disable or to the clip's alpha
    // take effect without registering again.
    handlers.answers = [this] { return !disable && clip->alpha >= kMinPressAlpha; };
    main_.buttons.add(clip, std::move(handlers));
    main_.buttonBuilt(this);
    toggleButton(0);
}

ButtonMC::~ButtonMC() {
    main_.buttonGone(this);
    main_.buttons.remove(clip.get());
    main_.runtime.tweens.killTweensOf(clip.get());
    // A bare icon is scaled on its own clip, so its tween is separate from the one on the button's
    // clip.
    if (icon_) main_.runtime.tweens.killTweensOf(icon_.get());
    clip->removeFromParent();
}

std::string ButtonMC::stateName() const {
    // A state without a label gives an empty name; drawIcon refuses that, and the button falls
    // through to a card or a text.
    if (waarde < 0 || waarde >= static_cast<int>(labels_.size())) return {};
    return labels_[static_cast<std::size_t>(waarde)];
}

// --- drawing ---

void ButtonMC::toggleButton(int state) {
    if (state >= 0) waarde = state;
    clearDrawing();
    const std::string name = stateName();
    if (!drawIcon(name)) {
        if (uiterlijk == kAchievementCard)
            drawCard();
        else
            drawText(name);
    }
    if (hovered_) showHover(true); // a new drawing under the pointer
}

void ButtonMC::clearDrawing() {
    // Tweens are stopped before a part is dropped, so a bare icon's scaling does not run on after
    // the icon has left the tree. The button's own clip is not among the parts and keeps its
    // scale.
    for (ClipPtr* part : {&icon_, &box_, &label_}) {
        if (!*part) continue;
        main_.runtime.tweens.killTweensOf(part->get());
        clip->removeChild(part->get());
        part->reset();
    }
    isCard_ = false;
}

bool ButtonMC::drawIcon(const std::string& name) {
    const platform::Library& library = main_.runtime.library;
    // Frame 0 means the sheet has no such label. Returning false before anything is created leaves
    // the drawing to toggleButton's fallback.
    if (name.empty() || labelledFrame(library, "iconMC", name) == 0) return false;
    icon_ = library.create("iconMC", "icon");
    if (!icon_) return false;
    icon_->gotoAndStop(name);

    box_ = Clip::make("circle");
    platform::Graphics& g = box_->graphics();
    if (uiterlijk == kBareIcon)
        g.circle(0, 0, kIconRadius, kClear, kClear, 3); // the touch area only
    else if (uiterlijk == kLight)
        g.circle(0, 0, kIconRadius, std::nullopt, Color{kBlack, 1}, 3);
    else
        g.circle(0, 0, kIconRadius, Color{kBlack, 1}, Color{kBlack, 1}, 3);

    // The order decides what lies on top: a bare icon is covered by its transparent circle, while
    // in the other looks the filled or outlined circle has to lie behind the icon.
    if (uiterlijk == kBareIcon) {
        clip->addChild(icon_);
        clip->addChild(box_);
    } else {
        clip->addChild(box_);
        clip->addChild(icon_);
    }
    return true;
}

void ButtonMC::drawCard() {
    int frame = 1;
    if (parameters.size() > 1) {
        // get_if gives null when the parameter is not a number, and frame 1 is kept.
        if (const int* n = std::get_if<int>(&parameters[1])) frame = *n;
    }
    icon_ = main_.runtime.library.create("achievement_iconMC", "card");
    if (!icon_) return;
    icon_->gotoAndStop(frame);
    isCard_ = true;
    clip->addChild(icon_);
}

void ButtonMC::drawText(const std::string& name) {
    std::string word = main_.language().checkWord(name);
    // A name without a translation is shown as it stands.
    if (word.empty()) word = name;

    label_ = Clip::make("label");
    platform::TextField& field = label_->makeTextField();
    field.font = main_.language().getFont(fontNum >= 0 ? fontNum : -1);
    field.size = kLabelSize;
    field.align = platform::TextAlign::Center;
    field.multiline = false;
    field.wordWrap = false;
    field.color = Color{uiterlijk == kLight ? kBlack : kWhite, 1};
    field.setText(word);
    cutToFit(field);
    // Measured only after font, size and the possible cut are settled, since each changes the
    // width. A text 100 wide gives a field of 110 and a box of 129, drawn from -64.5 to 64.5.
    field.width = field.textWidth() + 10;
    field.height = field.textHeight() + 10;
    label_->x = -field.width / 2;
    label_->y = -field.height / 2 + 5;

    // The box: 19 wider than the field, 40 high, from 16 above the centre line.
    const double boxWidth = field.width + 19;
    std::optional<Color> fill = Color{kCream, 1};
    Color stroke{kCream, 1};
    if (uiterlijk == kPlainText) {
        fill = kClear;
        stroke = Color{kCream, 0};
    } else if (uiterlijk != kLight) {
        fill = Color{kBlack, 1};
    }
    box_ = Clip::make("box");
    box_->graphics().roundRect(-boxWidth / 2, -16, boxWidth, 40, 10, fill, stroke, 2);

    clip->addChild(box_);
    clip->addChild(label_);
    // Names the clip outright and brings the whole button back to normal size, whatever scale it
    // had before the redraw.
    scaleTo(1, clip);
}

// --- pointer ---

ClipPtr ButtonMC::scaled() const {
    return uiterlijk == kBareIcon && isIcon() ? icon_ : clip;
}

void ButtonMC::scaleTo(double scale, const ClipPtr& target) {
    if (!target) return;
    platform::TweenOptions options;
    // Ties the tween to the token that dies with the button.
    options.owner = alive_;
    main_.runtime.tweens.to(target, kScaleSeconds,
                            {{platform::Prop::ScaleX, scale}, {platform::Prop::ScaleY, scale}},
                            options);
}

void ButtonMC::over() {
    if (disable) return;
    showHover(true);
    scaleTo(kOverScale);
}

void ButtonMC::out() {
    // The hover look goes before the disable test, so a button disabled under the pointer still
    // loses its highlight.
    showHover(false);
    if (disable) return;
    scaleTo(1);
    knopDown = false;
}

// The hover look: a text button's box, else its icon or card, lightened.
void ButtonMC::showHover(bool on) {
    hovered_ = on;
    // The tint goes on a part and not on the button's clip, so a tint the owner put there, such as
    // the grey of a missing card, is left alone.
    const ClipPtr& lit = label_ ? box_ : icon_;
    if (lit) lit->tint = on ? kHoverLight : platform::Tint{};
}

void ButtonMC::press() {
    if (disable) return;
    scaleTo(touch_ ? kOverScale : kDownScale);
    knopDown = true;
}

void ButtonMC::release() {
    // Tested again because the button may have been disabled or faded since the press.
    if (disable || clip->alpha < kMinPressAlpha) return;
    if (knopDown) {
        // The callback may close the screen that holds this button.
        std::weak_ptr<int> alive = alive_;
        // Copied to locals because the callback may destroy this button, and with it callback_ and
        // parameters, while it is still running.
        core::BaseClass& main = main_;
        ButtonCallback callback = callback_;
        Params args = parameters;
        if (callback) callback(args);
        beep(main);
        // From here on members are used again, which is only valid while the button exists.
        if (alive.expired()) return;
    }
    if (touch_) return; // enlarged and pressed until the pointer-out after the lift
    scaleTo(kOverScale);
    knopDown = false;
}

} // namespace ui
