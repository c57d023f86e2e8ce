#include "HintButton.h"

#include "ButtonMC.h"
#include "core/BaseClass.h"
#include "engine/HintTable.h"

#include <functional>
#include <string_view>

namespace ui {

namespace {

// The button stands this far left of the pause button.
constexpr double kBesidePause = -48;
// The idle time is measured on whole seconds: the stores are looked at once a second.
constexpr std::uint64_t kStepsBetweenLooks = platform::Runtime::kStepsPerSecond;
constexpr double kPulseSeconds = 0.35;
constexpr int kPulseRepeats = 5; // three times out and back, ending at rest

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// A fingerprint of a store's values; keys starting with `skip` are left out.
std::size_t fingerprint(const core::ValueStore& store, std::string_view skip = {}) {
    std::size_t seed = 0; // the kept keys are mixed in: a count of all would see the skipped
    for (const auto& [key, value] : store.entries()) {
        if (!skip.empty() && std::string_view(key).starts_with(skip)) continue;
        mix(seed, std::hash<std::string>{}(key));
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            mix(seed, static_cast<std::size_t>(*number));
        } else if (const auto* list = std::get_if<core::StoreList>(&value)) {
            if (*list)
                for (int v : **list)
                    mix(seed, static_cast<std::size_t>(v));
        } else {
            for (const std::string& text : std::get<core::StoreTexts>(value))
                mix(seed, std::hash<std::string>{}(text));
        }
    }
    return seed;
}

} // namespace

HintButton::HintButton(core::BaseClass& main)
    : main_(main), holder_(platform::Clip::make("hintKnop")) {
    button_ = std::make_unique<ButtonMC>(
        main_, std::vector<std::string>{"hint"}, [this](const Params&) { press(); }, Params{},
        ButtonMC::kBareIcon);
    holder_->x = kBesidePause;
    holder_->addChild(button_->clip);
    holder_->visible = false;
}

HintButton::~HintButton() {
    main_.runtime.tweens.killTweensOf(holder_.get());
    button_.reset();
    holder_->removeFromParent();
}

bool HintButton::running() const {
    return holder_->visible && main_.currentScreen == "manager" && main_.runningScreen;
}

void HintButton::setShown(bool shown) {
    holder_->visible = shown;
    idle_ = 0;
    pulsed_ = false;
}

// The game's state, without the engine's record of where the player stands (walking
// from view to view is no progress) and of the first-time hints shown ("tut_" keys: a
// hint coming up is no progress either).
std::size_t HintButton::stateMark() const {
    const int level = main_.getProgress("level");
    std::size_t seed = fingerprint(main_.stores.progressArray, "level_pos");
    if (level >= 0 && static_cast<std::size_t>(level) < main_.stores.statusArray.size())
        mix(seed, fingerprint(main_.stores.statusArray[static_cast<std::size_t>(level)], "tut_"));
    return seed;
}

void HintButton::press() {
    if (!running() || main_.popup) return;
    const int level = main_.getProgress("level");
    const std::size_t slot = static_cast<std::size_t>(level);
    engine::HintState state;
    state.position = main_.getProgress("level_pos" + std::to_string(level));
    state.status = [this, slot](const std::string& key) {
        return slot < main_.stores.statusArray.size() ? main_.stores.statusArray[slot].get(key) : 0;
    };
    state.progress = [this](const std::string& key) { return main_.getProgress(key); };
    const std::string stem = engine::hintStem(state);
    if (stem.empty()) return;
    const std::size_t mark = stateMark();
    const bool again =
        stem == lastStem_ && state.position == lastPosition_ && mark == lastPressMark_;
    shownKey_ = engine::hintKey(stem, again ? 2 : 1);
    lastStem_ = stem;
    lastPosition_ = state.position;
    lastPressMark_ = mark;
    main_.makePopup("hint");
}

void HintButton::update() {
    if (!running()) return;
    if (!main_.popup) idle_ += platform::Runtime::kStep;
    if (main_.runtime.steps() % kStepsBetweenLooks != 0) return;
    if (const std::size_t mark = stateMark(); mark != mark_) {
        mark_ = mark;
        idle_ = 0;
        pulsed_ = false;
        return;
    }
    if (!pulsed_ && idle_ >= kIdleSeconds) pulse();
}

void HintButton::pulse() {
    pulsed_ = true;
    platform::TweenOptions options;
    options.ease = platform::Ease::QuadOut;
    options.repeat = kPulseRepeats;
    options.yoyo = true;
    main_.runtime.tweens.to(
        holder_, kPulseSeconds,
        {{platform::Prop::ScaleX, kPulseScale}, {platform::Prop::ScaleY, kPulseScale}},
        std::move(options));
}

} // namespace ui
