// The list of symbols the game creates by name, held to the code that creates them and
// to the shipped content.
#include "core/RequiredContent.h"
#include "engine/wereld1Routes.h"
#include "support/ShippedContentTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Scans the game's sources for content lookups and holds the names found there to
// core::requiredContent(), then holds that list to the shipped library. Text flows from sourceText
// through collect into a Lookups, which lookupsInCode fills for the whole source tree. Because the
// scan works on text with regular expressions, one test feeds it sample calls to show that it
// still recognises them. The last test checks the messages of checkRequired on a small library of
// its own.
std::string sourceText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened adds nothing here, so it counts as a source without lookups.
    text << in.rdbuf();
    return text.str();
}

struct Lookups {
    std::set<std::string> literal; // symbol names written out at the call
    std::set<std::string> other;   // what the calls that take a variable pass
};

// The content lookups of a source text: Library::create and find calls and the
// controller's makeFromLibrary; screens are "<name>ScreenMC" of ScreenTable's rows.
void collect(const std::string& source, Lookups& into) {
    // Group 1 is the argument that names the symbol. For labelledFrame and makeFromLibrary the
    // pattern first steps over one plain word, so in labelledFrame(library, "threeMC", name) it
    // captures "threeMC" with its quotes. The capture ends at the next comma or closing
    // parenthesis.
    static const std::regex call(
        R"((?:library\.create|library\.find|labelledFrame\(\s*\w+|makeFromLibrary\(\s*\w+)\s*[(,]\s*([^,)]+))");
    // The whole argument must be one quoted text; an expression such as "one" + name does not
    // match and lands in other.
    static const std::regex quoted(R"re(^"([^"]+)"$)re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
         it != std::sregex_iterator(); ++it) {
        std::string argument = (*it)[1].str();
        // Trailing blanks would make the full match against quoted fail. If the argument is
        // nothing but blanks, npos + 1 wraps to 0 and the text becomes empty.
        argument.erase(argument.find_last_not_of(" \n") + 1);
        std::smatch name;
        if (std::regex_match(argument, name, quoted))
            into.literal.insert(name[1].str());
        else
            into.other.insert(argument);
    }
}

Lookups lookupsInCode() {
    Lookups found;
    for (const auto& file : fs::recursive_directory_iterator(BIMLOW_SOURCE_DIR)) {
        const std::string ext = file.path().extension().string();
        if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = sourceText(file.path());
        collect(text, found);
        // Screen names are put together from table rows, so no call spells them out. A row that
        // opens with {"menu", & would add menuScreenMC. The row pattern is loose enough to fit
        // other brace lists, hence the check on the file name.
        if (file.path().filename() == "ScreenTable.cpp") {
            static const std::regex row(R"re(\{"(\w+)",\s*[&\[])re");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), row);
                 it != std::sregex_iterator(); ++it)
                found.literal.insert((*it)[1].str() + "ScreenMC");
        }
    }
    return found;
}

std::set<std::string> listed() {
    std::set<std::string> names;
    for (const platform::RequiredSymbol& need : core::requiredContent())
        names.emplace(need.name);
    return names;
}

TEST(RequiredContent, ListsEverySymbolTheCodeCreatesByName) {
    const Lookups code = lookupsInCode();
    // Without this floor, a pattern that no longer matched would leave the loop below nothing to
    // check, and the test would pass.
    ASSERT_GT(code.literal.size(), 20u) << "the scan finds the calls";
    std::set<std::string> names = listed();
    // The check runs one way: a listed name that the scan does not find is no failure.
    for (const std::string& name : code.literal)
        EXPECT_TRUE(names.count(name)) << name << " is created by the code but not on the list";
    // Calls that pass a name held elsewhere: the controller's helper (its callers are
    // scanned) and the credits' logo.
    EXPECT_EQ(code.other, (std::set<std::string>{"symbol", "kLogoSymbol"}));
    // The scan sees only the constant kLogoSymbol, not its text, so the logo's name is checked by
    // hand.
    EXPECT_TRUE(names.count("creditsLogoMC"));
}

TEST(RequiredContent, TheScanFindsEachKindOfLookup) {
    Lookups found;
    collect("a = runtime.library.create(\"oneMC\", \"x\");\n"
            "b = makeFromLibrary(runtime, \"twoMC\", \"y\");\n"
            "c = labelledFrame(library, \"threeMC\", name);\n"
            "d = library.create(kName, n);",
            found);
    EXPECT_EQ(found.literal, (std::set<std::string>{"oneMC", "twoMC", "threeMC"}));
    EXPECT_EQ(found.other, (std::set<std::string>{"kName"}));
}

using RequiredShippedContent = testing_support::ShippedContentTest;

TEST_F(RequiredShippedContent, HoldsEveryListedSymbolInItsFileWithItsFrames) {
    EXPECT_TRUE(library.checkRequired(core::requiredContent()).empty());
    for (const platform::RequiredSymbol& need : core::requiredContent()) {
        const platform::Symbol* symbol = library.find(need.name);
        // Stops the test before a null symbol is read on the next line.
        ASSERT_TRUE(symbol) << need.name;
        EXPECT_EQ(symbol->sourceFile, need.file) << need.name;
    }
}

// Compares the routes with the frame count on the list, while the test above holds that list to
// the shipped files; together they tie the routes to the content.
TEST_F(RequiredShippedContent, TheWorldHasAFrameForEveryPositionTheRoutesName) {
    int highest = 0;
    for (const engine::routes::TapRow& row : engine::routes::tapRows()) {
        // A tap row counts with its own position and its action's target: position 12 with target
        // 15 asks for at least 15 frames.
        highest = std::max({highest, row.position, row.action.target});
    }
    for (const engine::routes::ObjectRow& row : engine::routes::setUpRows())
        highest = std::max(highest, row.position);
    const auto& list = core::requiredContent();
    auto world = std::find_if(list.begin(), list.end(),
                              [](const auto& need) { return need.name == "wereld1MC"; });
    ASSERT_NE(world, list.end());
    EXPECT_GE(world->frames, highest);
}

TEST(RequiredContent, AMissingFileOrSymbolOrFrameIsNamed) {
    platform::Library library;
    ASSERT_TRUE(
        library.addContent(R"({"symbols": {"a": {"frames": 2}, "b": {}}})", "library/here.json")
            .empty());
    // Only "a" asks for a frame count, 3 where the file has 2. "b" is present and asks for none,
    // so it must yield no line. "d" and "e" share a missing file and must be reported together in
    // one line.
    const platform::RequiredSymbol list[] = {
        {"a", "library/here.json", 3}, {"c", "library/here.json"}, {"d", "library/gone.json"},
        {"e", "library/gone.json"},    {"b", "library/here.json"},
    };
    std::vector<std::string> lines;
    for (const platform::ContentError& e : library.checkRequired(list))
        lines.push_back(e.file + ": " + e.message);
    // The whole list is compared, so the order of the messages and their exact wording count too.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "library/here.json: symbol \"a\" has 2 frames; the game shows it up "
                         "to frame 3",
                         "library/here.json: symbol \"c\" is missing; the game needs it",
                         "library/gone.json: the file is missing; the game needs its symbols d, e",
                     }));
}

} // namespace
