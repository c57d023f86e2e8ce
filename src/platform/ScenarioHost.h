#pragma once

#include "Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clip;

// An answer from the game to the headless driver: a value, or the reason there is
// none (a subsystem that does not exist yet, an unknown key...).
template <class T> struct Answer {
    std::optional<T> value;
    std::string why;

    static Answer of(T v) { return {std::move(v), {}}; }
    static Answer none(std::string reason) { return {std::nullopt, std::move(reason)}; }
    explicit operator bool() const { return value.has_value(); }
};

// An action's result: empty when it was done, else what prevented it.
using Done = std::optional<std::string>;

enum class Store { Status, Progress, Setting, Achievement };

// What the headless driver asks of the game beyond the display tree and the recorded
// outside effects. Every query the game cannot answer yet says so; the driver turns
// that into a failed line rather than a wrong answer.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;

    static std::string notYet(std::string_view what) {
        return std::string(what) + " not available yet";
    }

    // Roots other than "stage": "screen", "world", "inventory", "popup".
    virtual Answer<Clip*> root(std::string_view name) { return Answer<Clip*>::none(notYet(name)); }

    virtual Answer<int> storeValue(Store, const std::string&) {
        return Answer<int>::none(notYet("stores"));
    }
    virtual Done setStore(Store, const std::string&, int) { return notYet("stores"); }

    virtual Answer<int> position() { return Answer<int>::none(notYet("world")); }
    virtual Done moveTo(int) { return notYet("world"); }
    // True once the view asked for by moveTo is built and faded in.
    virtual bool settled() { return true; }

    virtual Answer<std::string> screenName() { return Answer<std::string>::none(notYet("screen")); }
    virtual Done openScreen(const std::string&) { return notYet("screen"); }
    virtual Answer<std::string> popupKind() { return Answer<std::string>::none(notYet("popup")); }
    // The text key of the speech balloon shown, or "none".
    virtual Answer<std::string> balloonKey() {
        return Answer<std::string>::none(notYet("balloon"));
    }

    // Every cue played since the start, in order.
    virtual Answer<std::vector<std::string>> cuesPlayed() {
        return Answer<std::vector<std::string>>::none(notYet("sound service"));
    }
    virtual Answer<int> music() { return Answer<int>::none(notYet("sound service")); }
    virtual Answer<int> ambient() { return Answer<int>::none(notYet("sound service")); }
    virtual Answer<std::string> clipPlaying() {
        return Answer<std::string>::none(notYet("sound service"));
    }

    virtual Answer<bool> inventoryHas(int) { return Answer<bool>::none(notYet("inventory")); }
    virtual Answer<int> slotItem(int) { return Answer<int>::none(notYet("inventory")); }
    virtual Answer<Clip*> slotClip(int) { return Answer<Clip*>::none(notYet("inventory")); }
    virtual Done give(int) { return notYet("inventory"); }

    // The nodes outlined by the hotspot reveal while it is held; none (with the reason)
    // while it is not.
    virtual Answer<std::vector<const Clip*>> hotspots() {
        return Answer<std::vector<const Clip*>>::none(notYet("hotspots"));
    }
    // The part or button the keyboard or the controller has focused (null: none).
    virtual Answer<Clip*> focus() { return Answer<Clip*>::none(notYet("focus")); }
    // Where the game's drawn pad pointer is, while it is shown.
    virtual Answer<Point> pointer() { return Answer<Point>::none(notYet("pointer")); }

    // The visible button widget whose label key or icon name is `label`.
    virtual Answer<Clip*> button(const std::string&) {
        return Answer<Clip*>::none(notYet("buttons"));
    }
};

} // namespace platform
