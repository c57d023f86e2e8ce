#pragma once

#include <string>
#include <string_view>

namespace engine {
class managerScreen;
}

namespace office {

// The employee name the player typed on the laptop's publishing form. The level status
// keeps it under "employee_name" as a list of the name's UTF-8 bytes, so that it is
// saved with the rest of the day.
inline constexpr std::string_view kEmployeeNameKey = "employee_name";

// The stored name; empty when none was typed (or the entry is not a list).
std::string employeeName(const engine::managerScreen& engine);
void storeEmployeeName(engine::managerScreen& engine, std::string_view name);

// The name as text-field markup: the characters that markup gives a meaning to
// ("<", ">", "&") come out as entities, so a typed "<b>" is shown as typed.
std::string escapedForMarkup(std::string_view text);

} // namespace office
