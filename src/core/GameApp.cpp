/*
 * Turns the runtime's input events and logic steps into calls on the controller, and answers the
 * headless driver's questions about the running game. Controller and entry object are built
 * together in the constructor, and everything else reaches the controller through `base()`. An
 * answer comes from the controller's own state, from the running screen's host, or from the sound
 * service. If the source a question needs is absent, the answer is usually a "none" that carries
 * the reason as text, so the driver can tell it from a real value.
 */
#include "GameApp.h"

#include "FocusPointer.h"
#include "ui/ButtonMC.h"

#include <algorithm>

namespace core {

using platform::Answer;
using platform::Clip;
using platform::InputEvent;

// `native_` is declared before `entry_`, so it already exists when the entry object receives it by
// reference. Building the entry also starts the game, and `entry_` is still null until that
// returns, so `base()` must not be called during that time. The pointers in `setup` are passed on
// raw: ownership stays with the caller.
GameApp::GameApp(platform::Runtime& runtime, Setup setup) : runtime_(runtime) {
    entry_ = std::make_unique<GameEntry>(runtime_, runtime_.options.platform, native_,
                                         setup.soundControl, setup.languageControl, setup.flags,
                                         setup.links, setup.sounds, setup.language);
}

// The body runs before the members are destroyed, so the tweens go while the controller still
// exists. `entry_` is then destroyed before `native_`, the reverse of their declaration.
GameApp::~GameApp() {
    // The game ends as if the program closed: no extra save.
    runtime_.tweens.clear();
}

void GameApp::handle(const InputEvent& event) {
    BaseClass& main = base();
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        // The pad pointer and the focus give way before the controller sees the press, here and in
        // the two cases below. Pad events skip this call, since it would hide the very pointer
        // they move.
        pointerUsed();
        main.pointerDown(event.position);
        break;
    case InputEvent::Type::PointerUp:
        pointerUsed();
        main.pointerUp(event.position);
        break;
    case InputEvent::Type::PointerMove:
        pointerUsed();
        main.pointerMove(event.position);
        break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp:
    case InputEvent::Type::PadStick:
        main.padInput(event);
        break;
    // Back goes through the entry object because that decides whether the press counts: with
    // platform number 1 it is dropped until "back_button" has been registered. Several
    // registrations still give one `androidBack()` call.
    case InputEvent::Type::Back:
        entry_->backKey();
        break;
    case InputEvent::Type::FullscreenToggle:
        main.switchfullScreen();
        break;
    case InputEvent::Type::FocusLost:
        main.showHotspots(false); // the key's release goes to another window
        main.focusLost();
        break;
    case InputEvent::Type::FocusGained:
        main.focusGained();
        break;
    case InputEvent::Type::HotspotsOn:
    case InputEvent::Type::HotspotsOff:
        main.showHotspots(event.type == InputEvent::Type::HotspotsOn);
        break;
    case InputEvent::Type::TextTyped:
        main.stageTextTyped(event.text);
        break;
    case InputEvent::Type::TextErased:
        main.stageTextErased();
        break;
    case InputEvent::Type::KeyPressed:
        main.stageKeyPressed(event.key);
        break;
    // Nothing is saved at this event; the save is in `quitting()`.
    case InputEvent::Type::Quit:
        break;
    }
}

void GameApp::pointerUsed() {
    if (base().focusPointer) base().focusPointer->pointerUsed();
}

void GameApp::step() {
    base().update();
}

void GameApp::quitting() {
    base().saveToDisk();
}

// --- ScenarioHost ---

Answer<Clip*> GameApp::root(std::string_view name) {
    BaseClass& main = base();
    // Without a running screen this is an answer holding a null clip, not a "none" with a reason.
    // The popup below works the same way.
    if (name == "screen")
        return Answer<Clip*>::of(main.runningScreen ? main.runningScreen->clip().get() : nullptr);
    if (name == "popup") return Answer<Clip*>::of(main.popup ? main.popup->clip().get() : nullptr);
    // For any other name the screen's host has the last word, even if it finds nothing; the base
    // class is asked only when there is no host.
    if (platform::ScenarioHost* host = screenHost()) return host->root(name);
    return ScenarioHost::root(name);
}

// Null in two cases: no screen is running, or the running one has no host. It is looked up on each
// call because the running screen can change between questions.
platform::ScenarioHost* GameApp::screenHost() {
    return base().runningScreen ? base().runningScreen->scenarioHost() : nullptr;
}

// The questions the room engine answers while it runs.
namespace {
std::string notInGame() {
    return "the game screen is not running";
}
} // namespace

Answer<int> GameApp::position() {
    if (auto* host = screenHost()) return host->position();
    return Answer<int>::none(notInGame());
}

platform::Done GameApp::moveTo(int position) {
    if (auto* host = screenHost()) return host->moveTo(position);
    // A `Done` holding text is a failure and its reason; `std::nullopt`, as in `setStore`, is
    // success.
    return notInGame();
}

// Without a host there is nothing to wait for, so the answer is true; false would hold up a caller
// polling for it as long as such a screen stays.
bool GameApp::settled() {
    auto* host = screenHost();
    return !host || host->settled();
}

Answer<std::string> GameApp::balloonKey() {
    if (auto* host = screenHost()) return host->balloonKey();
    return Answer<std::string>::none(notInGame());
}

Answer<std::vector<const Clip*>> GameApp::hotspots() {
    if (auto* host = screenHost()) return host->hotspots();
    return Answer<std::vector<const Clip*>>::none(notInGame());
}

Answer<bool> GameApp::inventoryHas(int item) {
    if (auto* host = screenHost()) return host->inventoryHas(item);
    return Answer<bool>::none(notInGame());
}

Answer<int> GameApp::slotItem(int slot) {
    if (auto* host = screenHost()) return host->slotItem(slot);
    return Answer<int>::none(notInGame());
}

Answer<Clip*> GameApp::slotClip(int slot) {
    if (auto* host = screenHost()) return host->slotClip(slot);
    return Answer<Clip*>::none(notInGame());
}

platform::Done GameApp::give(int item) {
    if (auto* host = screenHost()) return host->give(item);
    return notInGame();
}

ValueStore& GameApp::storeFor(platform::Store store) {
    GameStores& s = base().stores;
    switch (store) {
    case platform::Store::Setting:
        return s.settingArray;
    case platform::Store::Progress:
        return s.progressArray;
    case platform::Store::Achievement:
        return s.achievementArray;
    case platform::Store::Status:
        break;
    }
    // The current level's slice (the game has one level; 0 is turned into 1 on entry).
    int level = std::clamp(s.progressArray.get("level"), 1, 10);
    // The clamp comes before the cast, so a negative level cannot become a huge index. A stored 0
    // picks slice 1, 7 picks slice 7 and 14 picks slice 10.
    return s.statusArray[static_cast<std::size_t>(level)];
}

Answer<int> GameApp::storeValue(platform::Store store, const std::string& key) {
    return Answer<int>::of(storeFor(store).get(key));
}

platform::Done GameApp::setStore(platform::Store store, const std::string& key, int value) {
    if (store == platform::Store::Setting)
        base().makeSetting(key, value); // settings are saved on every change
    else
        storeFor(store).set(key, value);
    return std::nullopt;
}

Answer<std::string> GameApp::screenName() {
    const std::string& name = base().currentScreen;
    return Answer<std::string>::of(name.empty() ? "none" : name);
}

// Success here means only that the request was passed on; `screenName()` tells which screen is
// current.
platform::Done GameApp::openScreen(const std::string& name) {
    base().openScreen(name);
    return std::nullopt;
}

Answer<Clip*> GameApp::button(const std::string& label) {
    // The newest shown button whose current label or icon name it is.
    const auto& buttons = ui::ButtonMC::live();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Clip& clip = *(*it)->clip;
        // A live button can be detached or hidden, so a matching label is not enough. If two
        // buttons read "ok" and the newer one is hidden, the older shown one is returned.
        if ((*it)->stateName() == label && clip.parent() && clip.shownOnStage())
            return Answer<Clip*>::of(&clip);
    }
    return Answer<Clip*>::none("no shown button \"" + label + "\"");
}

Answer<Clip*> GameApp::focus() {
    const FocusPointer* focus = base().focusPointer.get();
    if (!focus) return Answer<Clip*>::none(platform::ScenarioHost::notYet("focus"));
    // With nothing focused, or the focused clip gone, this is an answer holding null.
    return Answer<Clip*>::of(focus->focused());
}

Answer<platform::Point> GameApp::pointer() {
    const FocusPointer* focus = base().focusPointer.get();
    // A missing focus pointer and a hidden pad pointer both end as an empty `at`, and so give the
    // same reason.
    std::optional<platform::Point> at = focus ? focus->pointer() : std::nullopt;
    if (!at) return Answer<platform::Point>::none("the pad pointer is not shown");
    return Answer<platform::Point>::of(*at);
}

Answer<std::string> GameApp::popupKind() {
    return Answer<std::string>::of(base().popup ? base().popup->kind() : "none");
}

} // namespace core

namespace core {

// The sound answers, while the game has a sound service.
namespace {
// `T` appears only in the return type, so callers must name it; `F` is deduced. `read` runs only
// once the service is known to exist, so the lambdas need no null check.
template <class T, class F> Answer<T> fromSounds(const SoundControl* sounds, F read) {
    if (!sounds) return Answer<T>::none(platform::ScenarioHost::notYet("sound service"));
    return Answer<T>::of(read(*sounds));
}
} // namespace

Answer<std::vector<std::string>> GameApp::cuesPlayed() {
    return fromSounds<std::vector<std::string>>(
        base().soundControl, [](const SoundControl& s) { return s.cuesPlayed(); });
}

Answer<int> GameApp::music() {
    return fromSounds<int>(base().soundControl, [](const SoundControl& s) { return s.musicNum(); });
}

Answer<int> GameApp::ambient() {
    return fromSounds<int>(base().soundControl,
                           [](const SoundControl& s) { return s.ambientNum(); });
}

Answer<std::string> GameApp::clipPlaying() {
    return fromSounds<std::string>(base().soundControl, [](const SoundControl& s) {
        std::string clip = s.clipPlaying();
        // Silence is a real answer, the text "none"; only a missing service gives an `Answer`
        // without a value.
        return clip.empty() ? std::string("none") : clip;
    });
}

} // namespace core
