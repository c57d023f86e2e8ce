#pragma once

#include <string>
#include <string_view>

namespace engine {
class UnitEngine;
}

namespace office {

// The employee name and the password the player typed on the laptop's publishing form.
// The level status keeps each as a list of one text, saved with the rest of the day.
// Saves of earlier builds held the name as a list of its UTF-8 bytes; that form is
// still read.
inline constexpr std::string_view kEmployeeNameKey = "employee_name";
inline constexpr std::string_view kEmployeePasswordKey = "employee_password";

// The stored name; empty when none was typed (or the entry is neither form).
std::string employeeName(const engine::UnitEngine& engine);
void storeEmployeeName(engine::UnitEngine& engine, std::string_view name);
std::string employeePassword(const engine::UnitEngine& engine);
void storeEmployeePassword(engine::UnitEngine& engine, std::string_view password);

// The name as text-field markup: the characters that markup gives a meaning to
// ("<", ">", "&") come out as entities, so a typed "<b>" is shown as typed.
std::string escapedForMarkup(std::string_view text);

} // namespace office
