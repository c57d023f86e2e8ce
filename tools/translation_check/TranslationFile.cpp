/*
 * Loads a translation file into memory, parses it with pugixml and turns the children of the root
 * element into entries, in file order. A file that cannot be opened or parsed ends the reading
 * with one problem and no result. Every later fault is added to the caller's list and reading goes
 * on, so one run reports them all. The reader class writes straight into the file object and the
 * problem list it was given, and remembers the keys seen so far across entries.
 */
#include "TranslationFile.h"

#include "services/TranslationTable.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace translation_check {

namespace {

constexpr std::string_view kEntryElement = "TRANSLATION";
// The header row's own element beside the languages; the game ignores it.
constexpr std::string_view kDataElement = "Data";

// Binary mode keeps the bytes as they are on disk, so the offset in a parse error fits the file.
std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of an element as the game collects it: every text node inside it, in order.
std::string textOf(pugi::xml_node element) {
    // Goes down into nested elements, so "a<b>x</b>c" gives "axc": the words stay and the tags are
    // lost.
    std::string text;
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.type() == pugi::node_element)
            text += textOf(node);
    }
    return text;
}

// The names of the elements nested in a language element: markup meant for the text
// field that the XML reader took for elements, so the game never sees it.
void nestedElements(pugi::xml_node element, std::vector<std::string>& names) {
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        names.push_back(child.name());
        nestedElements(child, names);
    }
}

// The name must match exactly, case included; -1 means no language has it.
int languageOfElement(std::string_view name) {
    for (const services::LanguageInfo& language : services::languages())
        if (language.element == name) return language.number;
    return -1;
}

class Reader {
public:
    Reader(TranslationFile& file, Problems& problems) : file_(file), problems_(problems) {}

    void read(pugi::xml_node root) {
        std::size_t index = 0;
        for (pugi::xml_node element : root.children()) {
            if (element.type() != pugi::node_element) continue;
            if (element.name() != kEntryElement) {
                fileProblem("element <" + std::string(element.name()) +
                            "> is not a TRANSLATION entry: the game skips it");
                continue;
            }
            // Only TRANSLATION elements take a number. One without a key takes one as well, so the
            // numbers in messages match the place in the file.
            readEntry(element, index++);
        }
        if (index > services::TranslationTable::kMaxEntries)
            fileProblem(std::to_string(index) + " entries: the game reads only the first " +
                        std::to_string(services::TranslationTable::kMaxEntries) + ", from \"" +
                        file_.entries[services::TranslationTable::kMaxEntries].key + "\" on none");
    }

private:
    void readEntry(pugi::xml_node element, std::size_t index) {
        Entry entry;
        entry.index = index;
        entry.key = element.attribute("name").value();
        // pugixml gives an empty value for a missing attribute, so a missing and an empty name
        // both end here. The entry is not stored, which is why Entry::index can differ from the
        // position in the entries vector.
        if (entry.key.empty()) {
            fileProblem("entry " + std::to_string(index + 1) + " has no key (attribute name)");
            return;
        }
        // emplace keeps the index already stored, so a third use of a key is also reported against
        // the first. The repeated entry is still read and stored.
        if (!firstOfKey_.emplace(entry.key, index).second)
            problems_.push_back({Part::File, quotedKey(entry.key),
                                 "is in the file twice (entries " +
                                     std::to_string(firstOfKey_[entry.key] + 1) + " and " +
                                     std::to_string(index + 1) + ")"});
        for (pugi::xml_node text : element.children()) {
            if (text.type() != pugi::node_element) continue;
            readText(entry, text);
        }
        file_.entries.push_back(std::move(entry));
    }

    void readText(Entry& entry, pugi::xml_node element) {
        const std::string name = element.name();
        const int language = languageOfElement(name);
        // Has to come before the cast below, where -1 would become a huge array index.
        if (language < 0) {
            if (name != kDataElement)
                problems_.push_back({Part::File, quotedKey(entry.key),
                                     "element <" + name + "> is no language: the game skips it"});
            return;
        }
        auto& slot = entry.texts[static_cast<std::size_t>(language)];
        // Tests whether a text was set, not whether it has content: an empty first element also
        // makes the second one a repeat.
        if (slot) {
            problems_.push_back({Part::File, keyIn(entry.key, language),
                                 "is given twice: the game reads the first"});
            return;
        }
        // Set even when the element is empty, which keeps an empty text apart from a missing one.
        slot = textOf(element);
        std::vector<std::string> nested;
        nestedElements(element, nested);
        // Filed under Part::Markup, unlike the other problems found here, because the fault lies
        // in the text and not in the structure of the file. Correctly escaped markup arrives as
        // plain text, since the parser has already turned &lt; into '<'.
        for (const std::string& tag : nested)
            problems_.push_back({Part::Markup, keyIn(entry.key, language),
                                 "markup <" + tag +
                                     "> is written as an XML element, so the game loses it: "
                                     "write it as &lt;" +
                                     tag + "&gt;"});
    }

    void fileProblem(std::string message) {
        problems_.push_back({Part::File, file_.name, std::move(message)});
    }

    // Both references belong to the caller and must outlive the reader.
    TranslationFile& file_;
    Problems& problems_;
    // Key -> index of the first entry that has it.
    std::map<std::string, std::size_t> firstOfKey_;
};

} // namespace

std::optional<TranslationFile> readTranslationFile(const std::string& path, Problems& problems) {
    TranslationFile file;
    // Set before anything can fail, because the failure messages below name the file.
    file.name = std::filesystem::path(path).filename().string();
    std::optional<std::string> text = readWhole(path);
    if (!text) {
        problems.push_back({Part::File, file.name, "cannot be read (" + path + ")"});
        return std::nullopt;
    }
    // Parsed as the game parses it: entities and character references, no document type.
    pugi::xml_document document;
    // The default flags drop text nodes that hold nothing but white space, so an element with only
    // blanks reads as empty. The encoding is given, not detected.
    pugi::xml_parse_result result =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        problems.push_back({Part::File, file.name,
                            std::string("is not XML: ") + result.description() + " at offset " +
                                std::to_string(result.offset)});
        return std::nullopt;
    }
    Reader(file, problems).read(document.document_element());
    return file;
}

} // namespace translation_check
