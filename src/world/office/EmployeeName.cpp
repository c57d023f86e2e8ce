/*
 * Keeps the employee's name and password in the level status and prepares typed text for markup.
 * Both entries go through the same pair of helpers: writing stores a list of one text, and reading
 * tries that form first and then falls back to the byte list.
 */
#include "EmployeeName.h"

#include "engine/UnitEngine.h"

namespace office {

namespace {

// The text of a one-text list, or of the byte list that earlier builds stored.
std::string storedText(const engine::UnitEngine& engine, std::string_view key) {
    const std::string name(key);
    const core::StoreTexts texts = engine.getStatusTexts(name);
    if (!texts.empty()) return texts.front();
    std::string text;
    const core::StoreList bytes = engine.getStatusArray(name);
    if (!bytes) return text;
    text.reserve(bytes->size());
    // Values outside 1 to 255 are dropped, so a damaged list gives a shorter text and no embedded
    // zero.
    for (const int byte : *bytes)
        if (byte > 0 && byte < 256) text.push_back(static_cast<char>(byte));
    return text;
}

void storeText(engine::UnitEngine& engine, std::string_view key, std::string_view text) {
    engine.makeStatusTexts(std::string(key), {std::string(text)});
}

} // namespace

std::string employeeName(const engine::UnitEngine& engine) {
    return storedText(engine, kEmployeeNameKey);
}

void storeEmployeeName(engine::UnitEngine& engine, std::string_view name) {
    storeText(engine, kEmployeeNameKey, name);
}

std::string employeePassword(const engine::UnitEngine& engine) {
    return storedText(engine, kEmployeePasswordKey);
}

void storeEmployeePassword(engine::UnitEngine& engine, std::string_view password) {
    storeText(engine, kEmployeePasswordKey, password);
}

// Works in a single pass over the input, so the ampersand of an entity just written is not escaped
// again. Going byte by byte leaves UTF-8 letters whole, as their bytes never equal these three
// characters.
std::string escapedForMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace office
