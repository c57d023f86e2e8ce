/*
 * Looks up factories for screens and pop-ups by exact name in static maps, each built on first
 * use. The find functions return a pointer into a map, or null for an unknown name, and the caller
 * invokes the factory to build the object. ScopedPopupRow changes a second pop-up map that
 * findPopup consults first.
 */
#include "ScreenTable.h"

#include "engine/managerScreen.h"
#include "ui/PopupMC.h"
#include "ui/endScreen.h"
#include "ui/pauseScreen.h"
#include "ui/startScreen.h"
#include "ui/tolvaneScreen.h"

#include <map>
#include <string>

namespace core {

namespace {

// Screen name -> how to build it.
const std::map<std::string, ScreenFactory, std::less<>>& screenRows() {
    static const std::map<std::string, ScreenFactory, std::less<>> rows = {
        {"tolvane", &ui::tolvaneScreen::make},
        {"start", &ui::startScreen::make},
        {"manager", &engine::managerScreen::make},
        {"pause", [](BaseClass& m) { return std::make_unique<ui::pauseScreen>(m); }},
        {"end", &ui::endScreen::make},
    };
    return rows;
}

// Pop-up kind -> how to build it. Every kind is a PopupMC, which builds its contents
// from the kind's name.
const std::map<std::string, PopupFactory, std::less<>>& popupRows() {
    static const std::map<std::string, PopupFactory, std::less<>> rows = [] {
        std::map<std::string, PopupFactory, std::less<>> kinds;
        for (const char* kind : {"exit", "reset", "credits", "credits_ingame", "achievement_card",
                                 "gamescom", "save_failed", "save_unread", "hint"}) {
            // Each factory owns a string copy of its kind, so one lambda body serves the whole
            // list and passes its own name on.
            kinds[kind] = [kind = std::string(kind)](BaseClass& m) {
                return std::make_unique<ui::PopupMC>(m, kind);
            };
        }
        return kinds;
    }();
    return rows;
}

std::map<std::string, PopupFactory, std::less<>>& extraPopupRows() {
    static std::map<std::string, PopupFactory, std::less<>> rows;
    return rows;
}

} // namespace

const ScreenFactory* findScreen(std::string_view name) {
    auto it = screenRows().find(name);
    return it == screenRows().end() ? nullptr : &it->second;
}

const PopupFactory* findPopup(std::string_view kind) {
    // An extra row hides a built-in one: with a guard for "hint", its factory is returned. That
    // pointer dangles once the guard erases the row.
    if (auto it = extraPopupRows().find(kind); it != extraPopupRows().end()) return &it->second;
    auto it = popupRows().find(kind);
    return it == popupRows().end() ? nullptr : &it->second;
}

ScopedPopupRow::ScopedPopupRow(std::string kind, PopupFactory factory) : kind_(std::move(kind)) {
    // Reads kind_ because the parameter kind has already been moved from.
    extraPopupRows()[kind_] = std::move(factory);
}

ScopedPopupRow::~ScopedPopupRow() {
    extraPopupRows().erase(kind_);
}

} // namespace core
