/*
 * Finds the sound cues that C++ sources play by literal name and checks them against a JSON cue
 * list. A small reader moves through the text once, stepping over comments and literals, so that
 * only real calls are matched by name. A tree scan feeds each source file through that same scan
 * and joins the results in path order. The list is loaded separately as a map from cue to file,
 * and its names are what a use is compared with. Nothing is parsed as real C++: a call is
 * recognised by its name, an opening bracket and a quote.
 */
#include "cue_scanner.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace cue_check {

namespace {

const std::set<std::string_view> kPlayCalls = {"playSound", "playClip", "playRadio", "playAmbient",
                                               "playEffect"};

// The cast is needed because isalnum is undefined for negative values, which the bytes of UTF-8
// text can be where char is signed.
bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Walks a source text one token at a time, counting lines.
class Reader {
public:
    // Only a view is kept, so the text must outlive the reader and the views identifier returns.
    explicit Reader(std::string_view text) : text_(text) {}

    bool done() const { return at_ >= text_.size(); }
    char peek() const { return done() ? '\0' : text_[at_]; }
    int line() const { return line_; }

    // Every move goes through here, which keeps the line number right. It stops at the end of the
    // text, so callers may ask for more characters than are left.
    void advance(std::size_t count = 1) {
        for (std::size_t i = 0; i < count && !done(); ++i)
            if (text_[at_++] == '\n') ++line_;
    }
    bool startsWith(std::string_view s) const { return text_.substr(at_).starts_with(s); }

    // Skips spaces, line breaks and comments; true when anything was skipped.
    bool skipBlank() {
        std::size_t from = at_;
        while (!done()) {
            if (std::isspace(static_cast<unsigned char>(peek())))
                advance();
            else if (startsWith("//"))
                skipPast("\n");
            else if (startsWith("/*"))
                advance(2), skipPast("*/");
            else
                break;
        }
        return at_ != from;
    }
    // Reads a quoted literal starting at its opening quote; escapes keep the
    // character after the backslash. Nothing when the line ends before it closes.
    std::optional<std::string> literal() {
        char quote = peek();
        advance();
        std::string value;
        // Escapes are not translated: \" gives a quote that does not close the literal, and \n
        // gives the letter n.
        while (!done() && peek() != quote && peek() != '\n') {
            if (peek() == '\\') advance();
            value.push_back(peek());
            advance();
        }
        // Also true at the end of the text, where peek gives '\0'. The opening quote is already
        // behind the reader, so a failed literal still moves the scan forward.
        if (peek() != quote) return std::nullopt;
        advance();
        return value;
    }
    // A raw string: R"delimiter( ... )delimiter", starting at the R.
    void skipRawString() {
        advance(2);
        std::string delimiter;
        while (!done() && peek() != '(')
            delimiter.push_back(peek()), advance();
        // For R"x(a "b" c)x" the end looked for is )x", so the inner quotes are passed over.
        skipPast(")" + delimiter + "\"");
    }
    std::string_view identifier() {
        std::size_t from = at_;
        while (!done() && identifierChar(peek()))
            advance();
        return text_.substr(from, at_ - from);
    }

private:
    // When the end is not found the reader stops at the end of the text, so an unclosed comment
    // hides everything after it.
    void skipPast(std::string_view end) {
        while (!done() && !startsWith(end))
            advance();
        advance(end.size());
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<CueUse> scanCueUses(std::string_view source, const std::string& file) {
    std::vector<CueUse> uses;
    Reader r(source);
    while (!r.done()) {
        // Starts the loop again because the blank may have reached the end of the text.
        if (r.skipBlank()) continue;
        char c = r.peek();
        if (c == '"' || c == '\'') {
            r.literal();
        } else if (r.startsWith("R\"")) {
            // This branch comes before the one for names, since R is itself a name character and
            // its quote would then be read as an ordinary literal.
            r.skipRawString();
        } else if (identifierChar(c)) {
            // The name is read whole before it is compared, so replaySound and playSoundLater do
            // not match. Each continue from here on leaves the reader where it stopped, and a call
            // nested in the argument is still found.
            if (!kPlayCalls.contains(r.identifier())) continue;
            r.skipBlank();
            if (r.peek() != '(') continue;
            r.advance();
            r.skipBlank();
            if (r.peek() != '"') continue;
            int line = r.line();
            std::optional<std::string> name = r.literal();
            if (!name) continue;
            CueUse use{file, line, *name, false};
            r.skipBlank();
            // "Woosh" + n is a base name, while a comma or bracket after the literal makes it the
            // full name.
            use.variants = r.peek() == '+';
            uses.push_back(std::move(use));
        } else {
            r.advance();
        }
    }
    return uses;
}

std::vector<CueUse> scanSourceTree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    // An error ends the walk and keeps the files found so far; a folder that cannot be opened
    // gives none.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file() &&
            (it->path().extension() == ".cpp" || it->path().extension() == ".h"))
            files.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the reports the same from run to run.
    std::sort(files.begin(), files.end());

    std::vector<CueUse> uses;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Paths are shown from the folder's parent: for /g/src, the file /g/src/a.cpp becomes
        // src/a.cpp. The full path stands in when that fails.
        std::string shown = fs::relative(path, fs::path(folder).parent_path(), error).string();
        for (CueUse& use : scanCueUses(text.str(), shown.empty() ? path.string() : shown))
            uses.push_back(std::move(use));
    }
    return uses;
}

bool cueListed(const CueUse& use, const std::set<std::string>& cues) {
    if (!use.variants) return cues.contains(use.name);
    return std::any_of(cues.begin(), cues.end(), [&](const std::string& cue) {
        // A cue equal to the base name is refused here, because the digit test below would succeed
        // on an empty rest.
        if (cue.size() <= use.name.size() || !cue.starts_with(use.name)) return false;
        return std::all_of(cue.begin() + static_cast<std::ptrdiff_t>(use.name.size()), cue.end(),
                           [](char d) { return std::isdigit(static_cast<unsigned char>(d)); });
    });
}

std::map<std::string, std::string> readCueFiles(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The arguments turn exceptions off, so bad JSON comes back as a discarded value, and allow
    // comments in the file.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!in.is_open() || root.is_discarded() || !root.is_object() || !root.contains("cues") ||
        !root["cues"].is_object()) {
        error = path + ": not a readable cue list";
        return {};
    }
    std::map<std::string, std::string> cues;
    for (auto it = root["cues"].begin(); it != root["cues"].end(); ++it) {
        // The choice yields a temporary copy, which the const reference keeps alive until the end
        // of the loop body.
        const nlohmann::json& file = it.value().is_object() && it.value().contains("file")
                                         ? it.value()["file"]
                                         : nlohmann::json();
        // A cue without a usable file keeps its name with an empty file, so it still counts as
        // listed.
        cues[it.key()] = file.is_string() ? file.get<std::string>() : std::string{};
    }
    return cues;
}

} // namespace cue_check
