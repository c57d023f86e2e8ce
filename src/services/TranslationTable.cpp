#include "TranslationTable.h"

#include "platform/TextMarkup.h"

#include <pugixml.hpp>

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

std::optional<std::string> textOf(pugi::xml_node element) {
    if (!element) return std::nullopt;
    TextCollector collector;
    element.traverse(collector);
    if (collector.text.empty()) return std::nullopt;
    return std::move(collector.text);
}

// Where the text stops being UTF-8, if it does.
std::optional<std::size_t> firstByteNotUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (platform::utf8::decode(text, pos) == platform::utf8::kInvalid) return start;
    }
    return std::nullopt;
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
    // The default options read entities and character references but no document type
    // declaration: nothing outside the text is ever loaded.
    pugi::xml_parse_result result =
        document->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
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

} // namespace services
