#pragma once

#include "FieldMap.h"
#include "Problem.h"
#include "services/Language.h"

#include <string>

namespace platform {
class Library;
struct ItemDef;
} // namespace platform

namespace translation_check {

// Lays a text out in a field the way the game does in a language: with the game's own
// text fitting (services::TxtHandler) for the content library's fields, which shrinks
// the text down to its smallest size, and with the widgets' own formats for menu
// texts, buttons and balloons. Needs the font metrics of the shipped fonts installed.
class FitCheck {
public:
    explicit FitCheck(const platform::Library& library) : library_(library) {}

    // Problems of the field itself (a content field that is not in the library).
    Problems checkField(const Field& field, const std::string& mapName) const;

    // How the text overflows the field in that language; empty when it fits.
    std::string overflow(const Field& field, int language, const std::string& text) const;

private:
    std::vector<const platform::ItemDef*> textItems(const Field& field) const;
    std::string fitted(const Field& field, const std::string& text) const;
    std::string textBlock(const Field& field, const std::string& text) const;
    std::string oneLine(const Field& field, const std::string& text) const;

    const platform::Library& library_;
    // The language the fields are laid out in (its number only: the texts are given).
    mutable services::Language language_;
};

} // namespace translation_check
