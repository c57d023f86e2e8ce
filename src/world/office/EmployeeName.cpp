#include "EmployeeName.h"

#include "engine/managerScreen.h"

#include <memory>
#include <vector>

namespace office {

std::string employeeName(const engine::managerScreen& engine) {
    const core::StoreList list = engine.getStatusArray(std::string(kEmployeeNameKey));
    std::string name;
    if (!list) return name;
    name.reserve(list->size());
    for (const int byte : *list)
        if (byte > 0 && byte < 256) name.push_back(static_cast<char>(byte));
    return name;
}

void storeEmployeeName(engine::managerScreen& engine, std::string_view name) {
    auto list = std::make_shared<std::vector<int>>();
    list->reserve(name.size());
    for (const char c : name)
        list->push_back(static_cast<unsigned char>(c));
    engine.makeStatusArray(std::string(kEmployeeNameKey), std::move(list));
}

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
