/*
 * Turns SDL's controller events into the game's input events. Device events open and close pads in
 * `pads_`, and button and axis events then look their pad up there by instance id, so events of a
 * pad that is not open are swallowed. `driver_` and `sent_` belong together: `sent_` holds the
 * stick places last reported for the driving pad, so the sticks are put to rest whenever another
 * pad takes over or the driver leaves.
 */
#include "SdlPads.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// SDL's names of a game controller's buttons and the game's.
struct ButtonName {
    SDL_GameControllerButton sdl;
    PadButton game;
};
constexpr ButtonName kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

std::optional<PadButton> buttonOf(Uint8 button) {
    for (const ButtonName& name : kButtons)
        if (name.sdl == button) return name.game;
    return std::nullopt;
}

// Places closer than this are the same place: a stick's noise is not a move.
constexpr double kStillness = 1.0 / 128;

// Each axis is compared by itself, and a difference of exactly `kStillness` already counts as a
// move. Comparing with an empty Point asks whether a stick rests.
bool samePlace(Point a, Point b) {
    return std::abs(a.x - b.x) < kStillness && std::abs(a.y - b.y) < kStillness;
}

} // namespace

SdlPads::SdlPads() {
    // The result is kept so that the destructor gives back only a start that succeeded; SDL counts
    // the starts of a subsystem.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlPads::~SdlPads() {
    for (auto& [instance, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Point SdlPads::stickPlace(int rawX, int rawY) {
    // -32768 / 32767.0 lies just below -1, hence the clamp.
    Point p{std::clamp(rawX / 32767.0, -1.0, 1.0), std::clamp(rawY / 32767.0, -1.0, 1.0)};
    const double length = std::hypot(p.x, p.y);
    if (length <= kDeadZone) return {};
    // From the dead zone's edge the stick's whole travel is used, capped at full tilt.
    const double scale = std::min(1.0, (length - kDeadZone) / (1 - kDeadZone)) / length;
    return {p.x * scale, p.y * scale};
}

void SdlPads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(instance)) {
        SDL_GameControllerClose(controller); // already open: SDL counts the opens
        return;
    }
    pads_[instance].controller = controller;
}

void SdlPads::close(int instance, std::vector<InputEvent>& out) {
    auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    // The releases are sent while the pad's entry still exists, since erasing it drops the list of
    // held buttons.
    for (PadButton b : it->second.held)
        out.push_back(InputEvent::pad(b, false));
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    if (driver_ == instance) {
        driver_ = -1;
        restSticks(out);
    }
}

void SdlPads::restSticks(std::vector<InputEvent>& out) {
    for (std::size_t s = 0; s < sent_.size(); ++s) {
        if (samePlace(sent_[s], {})) continue;
        sent_[s] = {};
        out.push_back(InputEvent::stickAt(s == 0 ? PadStick::Left : PadStick::Right, {}));
    }
}

void SdlPads::moved(int instance, int axis, int value, std::vector<InputEvent>& out) {
    auto it = pads_.find(instance);
    // Axes above 3, the triggers, are ignored; the check also keeps the index inside the array of
    // four.
    if (it == pads_.end() || axis < 0 || axis > 3) return;
    Pad& pad = it->second;
    // Stored even when the pad is not driving, because an event carries one axis and the place
    // needs both.
    pad.axes[static_cast<std::size_t>(axis)] = value;
    const std::size_t stick = axis < 2 ? 0 : 1;
    const Point place = stickPlace(pad.axes[stick * 2], pad.axes[stick * 2 + 1]);
    if (instance != driver_) {
        if (samePlace(place, {})) return; // another pad's stick at rest says nothing
        restSticks(out);
        driver_ = instance;
    }
    // The comparison is with the place last sent, not the last one read, so a slow drift adds up
    // until it is reported.
    if (samePlace(place, sent_[stick])) return;
    sent_[stick] = place;
    out.push_back(InputEvent::stickAt(stick == 0 ? PadStick::Left : PadStick::Right, place));
}

bool SdlPads::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(e.cdevice.which); // a device index here
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(e.cdevice.which, out); // an instance id here
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = pads_.find(e.cbutton.which);
        std::optional<PadButton> button = buttonOf(e.cbutton.button);
        if (it == pads_.end() || !button) return true;
        std::vector<PadButton>& held = it->second.held;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (down) {
            // A press makes its pad the driver, as a stick's move does; a release does not.
            if (driver_ != e.cbutton.which) restSticks(out);
            driver_ = e.cbutton.which;
            held.push_back(*button);
        } else {
            // Each pad keeps its own held buttons, so a release is passed on only if this pad's
            // press was recorded.
            auto was = std::find(held.begin(), held.end(), *button);
            if (was == held.end()) return true; // pressed before the pad was opened
            held.erase(was);
        }
        out.push_back(InputEvent::pad(*button, down));
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        moved(e.caxis.which, e.caxis.axis, e.caxis.value, out);
        return true;
    default:
        return false;
    }
}

} // namespace platform
