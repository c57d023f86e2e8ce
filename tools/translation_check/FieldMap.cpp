/*
 * Turns the JSON fields file into a FieldMap and answers which fields show a key. readFieldMap
 * parses the file through readMap and then has checkNames report fields that are named but not
 * described; a file that cannot be opened or understood gives a file problem and no map. Lookups
 * go through usesOf, which ranks patterns by closeness and falls back on the default field.
 * referencedKeys and fillUse read the same brace templates, one to list the keys they pull in, the
 * other to write out the shown text.
 */
#include "FieldMap.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace translation_check {

using nlohmann::json;

namespace {

// Without a fields file every key is taken for a speech balloon that must stay inside
// the 800 wide view: its box is the text plus 40, with room to spare on both sides.
constexpr double kDefaultBalloonWidth = 700;
// A balloon's box is 46 high: one line of text.
constexpr double kDefaultBalloonHeight = 36;
constexpr std::string_view kBalloon = "balloon";

Field defaultBalloon() {
    Field f;
    f.name = kBalloon;
    f.kind = Field::Kind::Balloon;
    f.width = kDefaultBalloonWidth;
    f.height = kDefaultBalloonHeight;
    return f;
}

// The part before the first star must begin the key; the rest of the pattern is then tried at each
// later position by recursion, so several stars work. For "item*_x" and "item_12_x", the rest "_x"
// is tried on "_12_x", "12_x", "2_x" and at last "_x", which matches.
bool matches(std::string_view pattern, std::string_view key) {
    std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == key;
    std::string_view head = pattern.substr(0, star), rest = pattern.substr(star + 1);
    if (!key.starts_with(head)) return false;
    key.remove_prefix(head.size());
    // The end position is included, so a star may stand for nothing: "item*" matches "item", and a
    // trailing star matches only once the key is used up.
    for (std::size_t skip = 0; skip <= key.size(); ++skip)
        if (matches(rest, key.substr(skip))) return true;
    return false;
}

// How closely a pattern names a key: written out beats any pattern, then the more
// letters the closer; -1 when it does not name it.
int closeness(const std::string& pattern, const std::string& key) {
    if (!matches(pattern, key)) return -1;
    // The largest int keeps a written-out key ahead of any pattern length. Patterns count their
    // full length, star included: "item_*" gives 6 and "item_label*" gives 11.
    if (pattern.find('*') == std::string::npos) return std::numeric_limits<int>::max();
    return static_cast<int>(pattern.size());
}

// Lets the file give either one string or a list of them. An element that is no string throws,
// which readFieldMap turns into a problem.
std::vector<std::string> stringsOf(const json& value) {
    if (value.is_string()) return {value.get<std::string>()};
    std::vector<std::string> out;
    for (const json& v : value)
        out.push_back(v.get<std::string>());
    return out;
}

Field::Kind kindNamed(const std::string& name) {
    if (name == "fitted") return Field::Kind::Fitted;
    if (name == "text") return Field::Kind::Text;
    if (name == "button") return Field::Kind::Button;
    if (name == "balloon") return Field::Kind::Balloon;
    throw std::invalid_argument("\"kind\" must be fitted, text, button or balloon, not \"" + name +
                                "\"");
}

Field readField(const std::string& name, const json& value) {
    Field f;
    f.name = name;
    f.kind = kindNamed(value.at("kind").get<std::string>());
    // A fitted field takes its box and font size from the library's own text item when it is
    // checked, so no width, height or size is read for it.
    if (f.kind == Field::Kind::Fitted) {
        f.symbol = value.at("symbol").get<std::string>();
        f.children = stringsOf(value.at("child"));
        f.frame = value.value("frame", 0);
        return f;
    }
    // The width is required, and its absence throws. Height and size fall back to 0, which means
    // no limit and the widget's own size.
    f.width = value.at("width").get<double>();
    f.height = value.value("height", 0.0);
    f.size = value.value("size", 0.0);
    return f;
}

FieldMap readMap(const json& root, const std::string& fileName) {
    FieldMap map;
    map.fileName = fileName;
    for (const auto& [name, value] : root.at("fields").items())
        map.fields[name] = readField(name, value);
    for (const json& use : root.value("uses", json::array())) {
        Use u;
        u.keys = stringsOf(use.at("keys"));
        u.field = use.at("field").get<std::string>();
        u.text = use.value("text", std::string("{}"));
        map.uses.push_back(std::move(u));
    }
    // The built-in balloon field is not added to a map read from a file. A file without "default"
    // must therefore describe a field called "balloon" itself, or checkNames reports it.
    map.defaultField = root.value("default", std::string(kBalloon));
    map.unshown = stringsOf(root.value("unshown", json::array()));
    for (const json& art : root.value("sameInEveryLanguage", json::array()))
        map.artSame.push_back({art.at("symbol").get<std::string>(), art.value("text", "")});
    return map;
}

// The names in the map that lead nowhere.
void checkNames(const FieldMap& map, Problems& problems) {
    auto known = [&map](const std::string& field) { return map.fields.contains(field); };
    // An unknown field does not reject the map: the problem is reported here once, and
    // EntryCheck::fit later skips the uses that name it.
    for (const Use& use : map.uses)
        if (!known(use.field))
            problems.push_back({Part::Fit, map.fileName,
                                "a use of \"" + use.keys.front() + "\" names field \"" + use.field +
                                    "\", which the file does not describe"});
    if (!known(map.defaultField))
        problems.push_back({Part::Fit, map.fileName,
                            "the default field \"" + map.defaultField + "\" is not described"});
}

} // namespace

// Keeps all uses that share the highest closeness, since a key can be shown in several places.
// With uses for "item_*", "item_label*" and again "item_label*", the key "item_label3" scores 6,
// 11 and 11: the first use is dropped when the second arrives, and the last two are returned.
// Unshown keys are compared letter by letter, not as patterns.
std::vector<Use> FieldMap::usesOf(const std::string& key) const {
    for (const std::string& k : unshown)
        if (k == key) return {};
    std::vector<Use> best;
    int bestCloseness = -1;
    for (const Use& use : uses) {
        int c = -1;
        for (const std::string& pattern : use.keys)
            c = std::max(c, closeness(pattern, key));
        // The test for a negative value is needed because bestCloseness starts at -1 too: a use
        // that does not name the key would otherwise tie with it and be kept.
        if (c < 0 || c < bestCloseness) continue;
        if (c > bestCloseness) best.clear();
        bestCloseness = c;
        best.push_back(use);
    }
    // A key that appears only inside another use's text, as "{other}", gets no default use. It is
    // measured as part of that text, so the result is empty for it.
    if (best.empty() && !covers(key)) best.push_back({{key}, defaultField, "{}"});
    return best;
}

bool FieldMap::covers(const std::string& key) const {
    for (const Use& use : uses) {
        for (const std::string& pattern : use.keys)
            if (matches(pattern, key)) return true;
        for (const std::string& other : referencedKeys(use.text))
            if (other == key) return true;
    }
    return false;
}

// The frame is not looked at: a field described for one frame counts for items of that name on
// every frame of the symbol.
bool FieldMap::filledByCode(const std::string& symbol, const std::string& child) const {
    for (const auto& [name, field] : fields)
        if (field.kind == Field::Kind::Fitted && field.symbol == symbol &&
            std::find(field.children.begin(), field.children.end(), child) != field.children.end())
            return true;
    return false;
}

FieldMap defaultFieldMap() {
    FieldMap map;
    map.fileName = "(no fields file)";
    map.fields[std::string(kBalloon)] = defaultBalloon();
    map.defaultField = kBalloon;
    return map;
}

std::optional<FieldMap> readFieldMap(const std::string& path, Problems& problems) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({Part::File, fileName, "cannot be read (" + path + ")"});
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The arguments after the text mean no callback, exceptions on errors, and comments
        // allowed in the JSON. The exceptions are needed, as the catch below is what reports a
        // malformed file.
        FieldMap map = readMap(json::parse(text.str(), nullptr, true, true), fileName);
        checkNames(map, problems);
        return map;
    } catch (const std::exception& e) {
        // The file is the tool's own input: a mistake in it is reported, not thrown on.
        problems.push_back({Part::File, fileName, std::string("cannot be read: ") + e.what()});
        return std::nullopt;
    }
}

std::vector<std::string> referencedKeys(const std::string& text) {
    std::vector<std::string> keys;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        // An empty pair "{}" stands for the use's own key and is left out: "{}: {price}" gives
        // only "price".
        if (close > open + 1) keys.push_back(text.substr(open + 1, close - open - 1));
    }
    return keys;
}

// Copies the template piece by piece, with pos marking the first character not yet copied. The
// search runs over the template and not over the result, so braces inside a translated text are
// never filled in themselves.
std::string fillUse(const std::string& text, const std::string& own,
                    const std::function<std::string(const std::string&)>& lookup) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', pos)) {
        std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        out.append(text, pos, open - pos);
        out += close == open + 1 ? own : lookup(text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    // Copies what follows the last placeholder, including a brace that is never closed.
    out.append(text, pos);
    return out;
}

} // namespace translation_check
