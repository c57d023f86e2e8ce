#pragma once

#include "Screen.h"

#include <string_view>

namespace core {

// The screens and pop-ups the game can build, by name. Each subsystem adds its rows
// to the tables in ScreenTable.cpp; a name without a row has no screen (or pop-up).
const ScreenFactory* findScreen(std::string_view name);
const PopupFactory* findPopup(std::string_view kind);

// For tests: extra rows that take precedence while the returned guard lives.
class ScopedPopupRow {
public:
    ScopedPopupRow(std::string kind, PopupFactory factory);
    ~ScopedPopupRow();
    ScopedPopupRow(const ScopedPopupRow&) = delete;
    ScopedPopupRow& operator=(const ScopedPopupRow&) = delete;

private:
    std::string kind_;
};

} // namespace core
