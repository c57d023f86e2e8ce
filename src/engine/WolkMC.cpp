#include "WolkMC.h"

#include "platform/Runtime.h"
#include "services/Language.h"

namespace engine {

using platform::Clip;
using platform::ClipPtr;
using platform::Color;
using platform::Prop;
using platform::TweenOptions;

namespace {

constexpr Color kWhite{0xFFFFFF, 1};
constexpr Color kBlack{0x000000, 1};
constexpr double kBoxTop = -20;
constexpr double kBoxHeight = 46;
constexpr double kBoxMargin = 30;  // the box is this much wider than the text
constexpr double kCorner = 10;     // corners of 20 across
constexpr double kTextMargin = 10; // the text field is this much larger than its text
constexpr double kPointerTop = 26; // the pointer hangs from the bottom of the box
constexpr double kPointerLength = 15;
constexpr double kPointerHalf = 7.5;

// The translation of a key; a key the translations do not know is shown as it is.
std::string shownText(const services::Language& language, const std::string& key) {
    std::string text = language.checkWord(key);
    return text.empty() ? key : text;
}

} // namespace

WolkMC::WolkMC(platform::Runtime& runtime, const services::Language& language,
               const std::string& text, int look, double x, double y, const std::string& richting,
               Entry entry)
    : key(text), shows(shownText(language, text)), runtime_(runtime), language_(language) {
    clip = runtime_.library.create("WolkMC", "wolk");
    if (!clip) clip = Clip::make("wolk");
    clip->x = x;
    clip->y = y;
    vlak_ = part("vlak");
    txt_ = part("txt");
    pijl_ = part("pijl");
    // The box under the text, the pointer under the box.
    clip->setChildIndex(vlak_.get(), 0);
    clip->bringToFront(txt_.get());

    drawText(look);
    drawBox(look, txt_->textField()->width);
    drawPointer(richting);
    if (entry == Entry::Grow) growIn();

    runtime_.tweens.delayedCall(
        displayTime(characters(shows)), [this] { removeWolk(); }, alive_);
}

WolkMC::~WolkMC() {
    runtime_.tweens.killTweensOf(clip.get());
    runtime_.tweens.killTweensOf(vlak_.get());
    runtime_.tweens.killTweensOf(txt_.get());
    runtime_.tweens.killTweensOf(pijl_.get());
}

ClipPtr WolkMC::part(const std::string& name) {
    if (ClipPtr found = clip->childPtr(name)) return found;
    ClipPtr made = Clip::make(name);
    clip->addChild(made);
    return made;
}

void WolkMC::drawText(int look) {
    platform::TextField& f = txt_->textField() ? *txt_->textField() : txt_->makeTextField();
    f.font = language_.getFont();
    f.size = kTextSize;
    f.align = platform::TextAlign::Center;
    f.color = look == White ? kBlack : kWhite;
    f.bold = false;
    f.wordWrap = false;
    f.multiline = true;
    f.leading = language_.getLeading();
    f.width = 4000; // measured unbounded, then fitted
    f.setText(shows);
    f.width = f.textWidth() + kTextMargin;
    f.height = f.textHeight() + kTextMargin;
    txt_->x = -f.width / 2;
    txt_->y = -f.height / 2 + 5;
}

void WolkMC::drawBox(int look, double textWidth) {
    platform::Graphics& g = vlak_->graphics();
    g.clear();
    const double width = textWidth + kBoxMargin;
    g.roundRect(-width / 2, kBoxTop, width, kBoxHeight, kCorner, look == White ? kWhite : kBlack);
}

// The box grows to its size and the text fades in as it does.
void WolkMC::growIn() {
    TweenOptions grow;
    grow.ease = platform::Ease::BackOut;
    grow.owner = alive_;
    runtime_.tweens.from(vlak_, 0.5, {{Prop::ScaleX, 0}}, grow);
    TweenOptions showText;
    showText.delay = 0.2;
    showText.owner = alive_;
    runtime_.tweens.from(txt_, 0.3, {{Prop::Alpha, 0}}, showText);
}

void WolkMC::drawPointer(const std::string& richting) {
    platform::Graphics& g = pijl_->graphics();
    g.clear();
    double tip = 0;
    if (richting == "left")
        tip = -kPointerHalf;
    else if (richting == "right")
        tip = kPointerHalf;
    else if (richting != "mid")
        return;
    // Drawn from the box's bottom edge, so that it grows down out of the box.
    pijl_->y = kPointerTop;
    g.triangle({-kPointerHalf, 0}, {kPointerHalf, 0}, {tip, kPointerLength}, kBlack);
    TweenOptions grow;
    grow.owner = alive_;
    runtime_.tweens.from(pijl_, 0.3, {{Prop::ScaleY, 0}}, grow);
}

void WolkMC::removeWolk() {
    TweenOptions gone;
    gone.owner = alive_;
    gone.onComplete = [this] { deleteWolk(); };
    runtime_.tweens.to(clip, kFadeOut, {{Prop::Alpha, 0}}, std::move(gone));
}

void WolkMC::deleteWolk() {
    runtime_.tweens.killTweensOf(clip.get());
    clip->removeFromParent();
}

double WolkMC::displayTime(std::size_t characters) {
    if (characters >= 70) return 5;
    if (characters >= 60) return 4.5;
    if (characters >= 50) return 4;
    if (characters >= 40) return 3.5;
    return 3;
}

std::size_t WolkMC::characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count; // every byte but a continuation starts a character
    return count;
}

} // namespace engine
