#pragma once

#include "Color.h"
#include "Library.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading helpers for the JSON content files: parsing with clear syntax messages,
// typed key access that notices typos, colours and frame lists. Every problem goes
// to a Report; nothing here throws.
namespace platform::content {

using Json = nlohmann::json;

// The highest frame number a symbol may have (keeps a typo from allocating millions).
constexpr int kMaxFrames = 9999;

// Collects problems for one file, each prefixed with the place it was found
// ("symbol \"knop\" item 3 shape 1").
class Report {
public:
    Report(const std::string& file, std::vector<ContentError>& errors, std::string where = {})
        : file_(&file), errors_(&errors), where_(std::move(where)) {}

    void operator()(const std::string& message) const;
    // A report for a place inside this one.
    Report at(const std::string& part) const;
    const std::string& file() const { return *file_; }
    std::size_t count() const { return errors_->size(); }

private:
    const std::string* file_;
    std::vector<ContentError>* errors_;
    std::string where_;
};

// Parses JSON with // and /* */ comments. A syntax error is reported with its line and
// column and gives a discarded value; a key given twice in one object is reported too.
Json parseJson(std::string_view text, const Report& report);

// The keys of one JSON object, read by name. A key of the wrong type is reported and
// reads as absent; `reportUnknownKeys` then names every key that nothing asked for.
class Fields {
public:
    Fields(const Json& object, Report report) : object_(object), report_(std::move(report)) {}

    bool has(std::string_view key) const;
    // The value of a key, or null when it is absent.
    const Json* value(std::string_view key);
    std::optional<double> number(std::string_view key);
    std::optional<int> whole(std::string_view key);
    std::optional<bool> flag(std::string_view key);
    std::optional<std::string> string(std::string_view key);
    std::optional<Color> color(std::string_view key);

    void reportUnknownKeys() const;
    const Report& report() const { return report_; }

private:
    const Json& object_;
    Report report_;
    std::vector<std::string> asked_;
};

// "#RRGGBB" or "#RRGGBBAA" (alpha byte / 255); nothing for anything else.
std::optional<Color> parseColor(const Json& value);

// The frames an "on" value names: a number, a string like "1,3-5,8", or an array of
// those. Sorted, without repeats; nothing (after a report) when it cannot be read.
std::optional<std::vector<int>> parseFrameList(const Json& value, const Report& report);

// True for a relative path that stays inside the asset folder ("images/x.png").
bool isAssetPath(const std::string& path);

// A name in a message: "name" in double quotes.
std::string quote(std::string_view name);

// A JSON value in a message: strings quoted, long values cut.
std::string shortText(const Json& value);

} // namespace platform::content
