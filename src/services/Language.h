#pragma once

#include "TranslationTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Runtime;
}

namespace services {

// The translation service: the table of every text the player reads, in up to 21
// languages, and the current language. One object per game, owned by the program
// (src/main.cpp) or a test, and reached through the controller
// (`core::BaseClass::language()`) or, by puzzle units, through `engine().language()`.
// The service works on the runtime it is bound to (the web loader, the files, the
// system's language).
//
// Loading asks the studio's translation service and reads the copy in the asset folder;
// the texts of the online answer are laid over the shipped ones, key by key and language
// by language, so a partial answer changes only what it holds. Until the table has
// arrived every lookup gives its key back, except "Continue", which knows its text in
// most languages by heart.
class Language {
public:
    static constexpr std::string_view kFileName = "translate_xml_mr_bimlow.xml";

    Language();
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // The current language number (0 English ... 21 Ukrainian; see LanguageTable.h).
    // Set at start-up and by the pause menu's language list; read at every lookup.
    int languageNum() const { return languageNum_; }
    void setLanguageNum(int number) { languageNum_ = number; }

    // Starts the service on a runtime with an empty table and English; `unbind` cancels
    // what is still loading (so does the destructor). Bind again to start over. Unbind
    // before the runtime goes.
    void bind(platform::Runtime& runtime);
    void unbind();

    // True once the table is filled; it stays filled for the rest of the run.
    bool ready() const;

    // Starts loading the table unless it is ready or on its way. Called at every change
    // to one of the screens that show text. The online copy is asked for once per run;
    // when it comes the local copy is read and the answer's texts laid over it; when it
    // cannot be had, or its answer is no table, the local copy alone is read, and read
    // again at the next call while there is no table.
    void loadTranslation();
    // The table is needed now (a screen with text is being built): when the online
    // copy has not arrived yet, stops waiting for it and reads the local copy.
    void settle();
    // Sets the language number from the system's language code; a language the game does not
    // pick for any code (Danish, say) leaves it as it is.
    void findLanguage();

    // The text of `key` in the current language, else its English text; the key itself
    // only while the table is not ready. A key the table does not know at all gives an
    // empty text (and a trace line), never the key.
    std::string checkWord(std::string_view key) const;
    // The embedded font family of a language (the current one when negative).
    std::string getFont(int number = -1) const;
    // Extra line spacing of the current language: Japanese needs room for its glyphs.
    int getLeading() const;

    // Reads a received translation file into the table. False when the text is no
    // usable table: not UTF-8, not XML, or without entries (the table stays not
    // ready); a table that is ready already stays as it is.
    bool processXML(std::string_view text);
    // The entry rows in file order (empty until ready).
    const std::vector<TranslationTable::Row>& wordArray() const;

private:
    struct State;

    // True when bound; else a trace line says what came too early.
    bool bound(std::string_view what) const;
    void onlineFailed();
    void checkLocal();

    std::unique_ptr<State> state_;  // null while unbound
    std::uint64_t generations_ = 0; // bindings so far: answers of an earlier one are dropped
    int languageNum_ = 0;
};

} // namespace services
