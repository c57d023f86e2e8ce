#include "TranslationTable.h"

#include "platform/TextMarkup.h"

#include <algorithm>
#include <cstdint>
#include <pugixml.hpp>
#include <set>

namespace services {

namespace {

// All the text inside an element, nested elements included, in document order.
class TextCollector : public pugi::xml_tree_walker {
public:
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        return true;
    }
};

// The text as the game may show it: control characters (a "&#0;" would end the text
// early, others show nothing or a box) are dropped, and a text longer than any field
// could hold is cut short with an ellipsis. The text is UTF-8 already.
std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), TranslationTable::kMaxTextCharacters * 4));
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = platform::utf8::decode(text, pos);
        if (platform::textclass::isControl(cp)) continue;
        if (characters == TranslationTable::kMaxTextCharacters) {
            out += "\u2026";
            break;
        }
        out.append(text.substr(start, pos - start));
        ++characters;
    }
    return out;
}

std::optional<std::string> textOf(pugi::xml_node element) {
    if (!element) return std::nullopt;
    TextCollector collector;
    element.traverse(collector);
    std::string text = shownText(collector.text);
    if (text.empty()) return std::nullopt;
    return text;
}

// Where the text stops being UTF-8, if it does.
std::optional<std::size_t> firstByteNotUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (platform::utf8::decode(text, pos) == platform::utf8::kInvalid) return start;
    }
    return std::nullopt;
}

// The text without the numeric character references that stand for control characters:
// the parser would write a "&#0;" into the text as a NUL, which ends it there.
std::string withoutControlReferences(std::string_view xml) {
    std::string out;
    out.reserve(xml.size());
    std::size_t copied = 0;
    for (std::size_t at = xml.find("&#"); at != std::string_view::npos;
         at = xml.find("&#", at + 1)) {
        const bool hex = at + 2 < xml.size() && (xml[at + 2] == 'x' || xml[at + 2] == 'X');
        std::size_t end = at + (hex ? 3 : 2);
        std::uint32_t value = 0;
        bool digits = false;
        for (; end < xml.size() && value <= 0x10FFFF; ++end) {
            const char c = xml[end];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) break;
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            digits = true;
        }
        if (!digits || end >= xml.size() || xml[end] != ';') continue;
        if (value != 0 && !platform::textclass::isControl(value)) continue;
        out.append(xml.substr(copied, at - copied));
        copied = end + 1;
    }
    out.append(xml.substr(copied));
    return out;
}

} // namespace

TranslationTable::TranslationTable() = default;
TranslationTable::~TranslationTable() = default;

bool TranslationTable::parse(std::string_view xml, std::string& problem) {
    if (std::optional<std::size_t> bad = firstByteNotUtf8(xml)) {
        problem = "the file is not UTF-8 text (byte " + std::to_string(*bad) + ")";
        return false;
    }
    auto document = std::make_unique<pugi::xml_document>();
    const std::string text = withoutControlReferences(xml);
    // The default options read entities and character references but no document type
    // declaration: nothing outside the text is ever loaded.
    pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        problem = "the file is not XML: " + std::string(result.description()) + " at offset " +
                  std::to_string(result.offset);
        return false;
    }
    // A web page, a login form or an empty answer in place of the file.
    if (!document->document_element().child("TRANSLATION")) {
        problem = "the file holds no entries";
        return false;
    }
    document_ = std::move(document);
    return true;
}

void TranslationTable::fillTranslation() {
    if (filled_ || !document_) return;
    for (pugi::xml_node entry : document_->document_element().children("TRANSLATION")) {
        if (rows_.size() == kMaxEntries) {
            ++skipped_;
            continue;
        }
        Row row;
        // The element names are literals, so their data() ends in a NUL as pugixml wants.
        for (const LanguageInfo& language : languages())
            row[static_cast<std::size_t>(language.number)] =
                textOf(entry.child(language.element.data()));
        std::string key = entry.attribute("name").value();
        row[kKeySlot] = key;
        byKey_[std::move(key)].push_back(rows_.size());
        rows_.push_back(std::move(row));
    }
    filled_ = true;
}

std::size_t TranslationTable::layOver(const TranslationTable& online) {
    std::size_t taken = 0;
    std::set<std::string_view> done; // a key given twice: its first text in each language
    for (const Row& onlineRow : online.rows_) {
        const std::string& key = *onlineRow[kKeySlot];
        if (!done.insert(key).second) continue;
        std::size_t index = 0;
        if (auto known = byKey_.find(key); known != byKey_.end()) {
            index = known->second.front();
        } else if (rows_.size() < kMaxEntries) {
            index = rows_.size();
            rows_.emplace_back()[kKeySlot] = key;
            byKey_[key].push_back(index);
        } else {
            continue;
        }
        for (const LanguageInfo& language : languages()) {
            const std::string* text = online.find(key, language.number);
            if (!text) continue;
            rows_[index][static_cast<std::size_t>(language.number)] = *text;
            ++taken;
        }
    }
    if (taken > 0) filled_ = true;
    return taken;
}

const std::string* TranslationTable::find(std::string_view key, int language) const {
    if (language < 0 || language >= kLanguageSlots || language == kKeySlot) return nullptr;
    auto rows = byKey_.find(key);
    if (rows == byKey_.end()) return nullptr;
    for (std::size_t index : rows->second) {
        const std::optional<std::string>& text = rows_[index][static_cast<std::size_t>(language)];
        if (text) return &*text;
    }
    return nullptr;
}

const std::string* TranslationTable::text(std::string_view key, int language) const {
    if (const std::string* own = find(key, language)) return own;
    return find(key, kEnglish);
}

} // namespace services
