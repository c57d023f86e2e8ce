#include "ScreenTable.h"

#include "ui/PlaceholderScreen.h"

#include <map>
#include <string>

namespace core {

namespace {

// Screen name -> how to build it. Screens still to come are shown by a placeholder
// that names them and leads on to the next screen, so the game can be walked through.
const std::map<std::string, ScreenFactory, std::less<>>& screenRows() {
    static const std::map<std::string, ScreenFactory, std::less<>> rows = {
        {"tolvane", [](BaseClass& m) { return ui::PlaceholderScreen::make(m, "tolvane"); }},
        {"start", [](BaseClass& m) { return ui::PlaceholderScreen::make(m, "start"); }},
        {"manager", [](BaseClass& m) { return ui::PlaceholderScreen::make(m, "manager"); }},
        {"pause", [](BaseClass& m) { return ui::PlaceholderScreen::make(m, "pause"); }},
        {"end", [](BaseClass& m) { return ui::PlaceholderScreen::make(m, "end"); }},
    };
    return rows;
}

// Pop-up kind -> how to build it (the pop-ups come with the menus).
const std::map<std::string, PopupFactory, std::less<>>& popupRows() {
    static const std::map<std::string, PopupFactory, std::less<>> rows = {};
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
    if (auto it = extraPopupRows().find(kind); it != extraPopupRows().end()) return &it->second;
    auto it = popupRows().find(kind);
    return it == popupRows().end() ? nullptr : &it->second;
}

ScopedPopupRow::ScopedPopupRow(std::string kind, PopupFactory factory) : kind_(std::move(kind)) {
    extraPopupRows()[kind_] = std::move(factory);
}

ScopedPopupRow::~ScopedPopupRow() {
    extraPopupRows().erase(kind_);
}

} // namespace core
