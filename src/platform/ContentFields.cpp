/*
 * Turns the text of a content file into a JSON tree and reads typed values out of it, adding
 * problems to an error list. parseJson comes first; a Fields is then laid over one object,
 * remembers the keys asked for, and can afterwards name the leftovers. A value of the wrong type
 * is reported and reads as absent, so a caller can fall back to a default and go on to find
 * further problems. Reports made from one another share one error vector and differ in their place
 * prefix.
 */
#include "ContentFields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

namespace platform::content {

namespace {

// Notes keys given twice in one object while the document is parsed (the parsed
// value keeps only the last one, so this is the only place to see them).
class DuplicateKeys {
public:
    explicit DuplicateKeys(const Report& report) : report_(report) {}

    // Called by the parser for its events. levels_ mirrors the nesting of open objects, pushed at
    // an opening brace and popped at the closing one, so a nested object's keys are not compared
    // with those outside it.
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            // The enclosing object's last key is the one whose value opens here. Arrays add no
            // level, so an object in "items": [{...}] gets "items" as its parent key.
            levels_.push_back({levels_.empty() ? std::string() : levels_.back().lastKey, {}, {}});
            break;
        case Json::parse_event_t::key:
            if (const auto* key = parsed.get_ptr<const std::string*>(); key && !levels_.empty())
                noteKey(*key);
            break;
        case Json::parse_event_t::object_end:
            if (!levels_.empty()) levels_.pop_back();
            break;
        default:
            break;
        }
        return true;
    }

private:
    struct Level {
        std::string parentKey; // the key whose value this object is ("" for the top)
        std::string lastKey;
        std::set<std::string> keys;
    };

    void noteKey(const std::string& key) {
        Level& level = levels_.back();
        level.lastKey = key;
        if (level.keys.insert(key).second) return;
        if (levels_.size() == 2 && level.parentKey == "symbols")
            report_("symbol " + quote(key) + " is defined twice in this file");
        else if (level.parentKey.empty())
            report_("key " + quote(key) + " is given twice");
        else
            report_("key " + quote(key) + " is given twice in one " + quote(level.parentKey) +
                    " object");
    }

    Report report_;
    std::vector<Level> levels_;
};

// Collects the message of a syntax error without anything being thrown.
struct SyntaxError : nlohmann::json_sax<Json> {
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception& ex) override {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        std::string what = ex.what();
        auto at = what.find("parse error at ");
        if (at != std::string::npos)
            message = "JSON syntax error at " + what.substr(at + 15);
        else
            message = "JSON syntax error at byte " + std::to_string(position);
        return false;
    }
};

// Succeeds when the whole text is one decimal int: from_chars takes no leading space or '+', "12x"
// fails the end check, and an overflow fails through ec.
bool readInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Adds the frames of "4" or "3-5" to `out`; false when the text is neither.
bool addFrameRange(std::string_view part, std::vector<int>& out, const Report& report) {
    part = trim(part);
    int first = 0, last = 0;
    // The search starts at the second character so that a leading minus stays a sign: "-3" is read
    // as one number and reported as below 1.
    auto dash = part.find('-', 1);
    if (dash == std::string_view::npos) {
        if (!readInt(part, first)) return false;
        last = first;
    } else if (!readInt(trim(part.substr(0, dash)), first) ||
               !readInt(trim(part.substr(dash + 1)), last)) {
        return false;
    }
    // The text was understood, so problems from here on are reported and the result is true. False
    // is kept for unreadable text, for which parseFrameList writes the usage message.
    if (first > last) {
        report("\"on\": the range " + std::string(part) + " runs backwards");
        return true;
    }
    if (first < 1 || last > kMaxFrames) {
        report("\"on\": frame " + std::to_string(first < 1 ? first : last) +
               (first < 1 ? " is below 1" : " is beyond the limit of 9999 frames"));
        return true;
    }
    for (int f = first; f <= last; ++f)
        out.push_back(f);
    return true;
}

bool addFrames(const Json& value, std::vector<int>& out, const Report& report) {
    if (value.is_number_integer()) {
        // Compared as a double because get<int> would wrap a large JSON integer into a value that
        // might look valid.
        double f = value.get<double>();
        if (f < 1 || f > kMaxFrames) {
            report("\"on\": frame " + value.dump() +
                   (f < 1 ? " is below 1" : " is beyond the limit of 9999 frames"));
            return true;
        }
        out.push_back(value.get<int>());
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    std::string_view rest = text;
    // Takes the text up to the next comma, or the rest when there is none. "1,3-5,8" adds 1, then
    // 3, 4, 5, then 8. An empty part, as after a trailing comma, makes the string unreadable.
    while (true) {
        auto comma = rest.find(',');
        if (!addFrameRange(rest.substr(0, comma), out, report)) return false;
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

void Report::operator()(const std::string& message) const {
    errors_->push_back({*file_, where_.empty() ? message : where_ + ": " + message});
}

// Leaves this report unchanged: at("item 3") on the report for symbol "knop" gives one that
// prefixes both. File name and error vector are held by pointer and must outlive the copies.
Report Report::at(const std::string& part) const {
    return {*file_, *errors_, where_.empty() ? part : where_ + " " + part};
}

// The first pass builds the tree and reports duplicate keys as it meets them, so these can precede
// a syntax error. With exceptions off it fails without a message; the second pass is run to get
// one.
Json parseJson(std::string_view text, const Report& report) {
    DuplicateKeys duplicates(report);
    Json root = Json::parse(
        text.begin(), text.end(),
        [&duplicates](int depth, Json::parse_event_t event, Json& parsed) {
            return duplicates(depth, event, parsed);
        },
        false, true);
    if (root.is_discarded()) {
        SyntaxError error;
        Json::sax_parse(text.begin(), text.end(), &error, nlohmann::json::input_format_t::json,
                        true, true);
        report(error.message.empty() ? "JSON syntax error" : error.message);
    }
    return root;
}

// Does not mark the key as asked for, so a key that is probed but not read still counts as
// unknown.
bool Fields::has(std::string_view key) const {
    return object_.is_object() && object_.contains(key);
}

// The key is recorded even when absent, since reportUnknownKeys also takes its spelling
// suggestions from this list. The pointer refers into the object and is valid no longer than that.
const Json* Fields::value(std::string_view key) {
    asked_.emplace_back(key);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

std::optional<double> Fields::number(std::string_view key) {
    const Json* v = value(key);
    if (!v) return {};
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        report_(quote(key) + " must be a number, not " + shortText(*v));
        return {};
    }
    return v->get<double>();
}

std::optional<int> Fields::whole(std::string_view key) {
    const Json* v = value(key);
    if (!v) return {};
    if (!v->is_number_integer()) {
        report_(quote(key) + " must be a whole number, not " + shortText(*v));
        return {};
    }
    double d = v->get<double>();
    if (d < INT_MIN || d > INT_MAX) {
        report_(quote(key) + " is out of range: " + v->dump());
        return {};
    }
    return v->get<int>();
}

std::optional<bool> Fields::flag(std::string_view key) {
    const Json* v = value(key);
    if (!v) return {};
    if (!v->is_boolean()) {
        report_(quote(key) + " must be true or false, not " + shortText(*v));
        return {};
    }
    return v->get<bool>();
}

std::optional<std::string> Fields::string(std::string_view key) {
    const Json* v = value(key);
    if (!v) return {};
    if (!v->is_string()) {
        report_(quote(key) + " must be a string, not " + shortText(*v));
        return {};
    }
    return v->get<std::string>();
}

std::optional<Color> Fields::color(std::string_view key) {
    const Json* v = value(key);
    if (!v) return {};
    std::optional<Color> c = parseColor(*v);
    if (!c)
        report_(quote(key) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not " +
                shortText(*v));
    return c;
}

// Call it after the last read, because a key asked for later would be named as unknown.
// Suggestions ignore case: "scalex" leads to "scaleX".
void Fields::reportUnknownKeys() const {
    if (!object_.is_object()) return;
    for (const auto& [key, v] : object_.items()) {
        if (std::find(asked_.begin(), asked_.end(), key) != asked_.end()) continue;
        std::string message = "unknown key " + quote(key);
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            return s;
        };
        for (const std::string& known : asked_)
            if (lower(known) == lower(key)) message += " (did you mean " + quote(known) + "?)";
        report_(message);
    }
}

std::optional<Color> parseColor(const Json& value) {
    if (!value.is_string()) return {};
    const std::string& s = value.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return {};
    std::uint32_t bits = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), bits, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return {};
    if (s.size() == 7) return Color{bits, 1};
    // "#FF800080" gives bits 0xFF800080: the upper 24 bits are the colour 0xFF8000, and the low
    // byte 0x80 is alpha 128 / 255, about 0.5.
    return Color{bits >> 8, (bits & 0xFF) / 255.0};
}

std::optional<std::vector<int>> parseFrameList(const Json& value, const Report& report) {
    const char* usage = "\"on\" must be a frame number, a string like \"1,3-5,8\" or an array "
                        "of those, not ";
    std::vector<int> frames;
    std::size_t before = report.count();
    if (value.is_array()) {
        for (const Json& element : value)
            if (!addFrames(element, frames, report)) {
                report(usage + shortText(element));
                return {};
            }
    } else if (!addFrames(value, frames, report)) {
        report(usage + shortText(value));
        return {};
    }
    // addFrames returns true for a readable frame that is out of bounds, so a grown error count is
    // how that failure shows.
    if (report.count() != before) return {};
    // An empty array gets here. Refusing it means a returned list has a back(), the highest frame
    // after sorting, which readSymbol relies on.
    if (frames.empty()) {
        report("\"on\" names no frames");
        return {};
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

bool isAssetPath(const std::string& path) {
    // Judges the text without touching the disk. Normalising folds inner steps: "a/../x.png"
    // passes as "x.png", while "a/../../x.png" becomes "../x.png" and fails. The root name test
    // covers "C:x", which is relative on Windows.
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    return !p.empty() && p.is_relative() && !p.has_root_name() && *p.begin() != "..";
}

std::string quote(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string shortText(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

} // namespace platform::content
