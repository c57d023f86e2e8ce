/*
 * Loads the translation table and answers text lookups in the current language. `bind` must come
 * first, as the table and the open requests live in a `State` that exists only while bound.
 * `loadTranslation` asks for the online copy, and its callback or `settle` then leads to
 * `checkLocal`, which feeds the shipped copy through `processXML`; a usable online answer is laid
 * over the result. The table counts as ready once it is filled, and from then on loading calls
 * return early.
 */
#include "Language.h"

#include "StudioAddress.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace services {

namespace {

constexpr int kJapaneseLeading = 10;

} // namespace

// Everything that belongs to one binding. Dropping it in `unbind` clears the table, the open
// requests and the once-only flags in a single step.
struct Language::State {
    platform::Runtime* runtime = nullptr;
    std::uint64_t generation = 0;
    TranslationTable table;
    // Requests still out, by a token of their own (answers hold the token, not the id).
    std::map<int, platform::RequestId> pending;
    // The callback is built before `get` returns the request's id, so it captures a token that is
    // known beforehand.
    int nextToken = 1;
    bool onlineAsked = false;                       // the online copy is asked for once per run
    std::set<std::string, std::less<>> missingTold; // keys without any text, traced once
};

namespace {

std::string localCopyPath(const platform::Runtime& runtime) {
    const std::string& assetDir = runtime.library.assetDir();
    std::string name(Language::kFileName);
    return assetDir.empty() ? name : assetDir + "/" + name;
}

// The online answer as a filled table, or null (with a trace line) when it is none.
std::unique_ptr<TranslationTable> onlineTable(std::string_view body) {
    auto online = std::make_unique<TranslationTable>();
    std::string problem;
    if (!online->parse(body, problem)) {
        platform::trace("translation: " + problem);
        return nullptr;
    }
    online->fillTranslation();
    return online;
}

// Lays the online texts over the table read from the shipped copy: what the answer
// holds replaces the shipped text of that key and language; everything else stays.
void layOnline(TranslationTable& table, const TranslationTable& online) {
    std::size_t taken = table.layOver(online);
    if (taken == 0)
        platform::trace("translation: the online copy holds no texts; the shipped copy is used");
    else
        platform::trace("translation: " + std::to_string(taken) +
                        " texts of the online copy are used");
}

} // namespace

Language::Language() = default;

Language::~Language() {
    unbind();
}

bool Language::bound(std::string_view what) const {
    if (state_) return true;
    platform::trace("translation: " + std::string(what) + " before the service was started");
    return false;
}

// The counter sits outside `State` and so keeps growing over bindings: an answer requested under
// generation 1 is ignored once a second `bind` has made it 2.
void Language::bind(platform::Runtime& runtime) {
    unbind();
    state_ = std::make_unique<State>();
    state_->runtime = &runtime;
    state_->generation = ++generations_;
    languageNum_ = kEnglish;
}

// Cancelling goes through the stored runtime pointer, so the runtime must still exist. Does
// nothing when unbound.
void Language::unbind() {
    if (!state_) return;
    for (const auto& [token, id] : state_->pending)
        state_->runtime->http.cancel(id);
    state_.reset();
    languageNum_ = kEnglish;
}

bool Language::ready() const {
    return state_ && state_->table.filled();
}

void Language::loadTranslation() {
    // `bound` also guards the code below, which uses `state_` without a further test.
    if (ready() || !bound("loading")) return;
    if (!state_->pending.empty()) return; // the online copy is on its way
    // Reached when an earlier try ended without a table: only the shipped copy is read again.
    if (state_->onlineAsked) {
        checkLocal();
        return;
    }
    // Set before the address is looked up, so a missing address uses up the one online try as
    // well.
    state_->onlineAsked = true;
    std::optional<std::string> address = translationServiceAddress(*state_->runtime);
    if (!address) {
        onlineFailed();
        return;
    }
    std::uint64_t generation = state_->generation;
    int token = state_->nextToken++;
    auto done = [this, generation, token](const platform::HttpResult& result) {
        // After `unbind` there is no state, and after a new `bind` the generation differs; either
        // way the answer is dropped before it touches the table.
        if (!state_ || state_->generation != generation) return;
        // Removed whatever the outcome, since an entry left here would make later
        // `loadTranslation` calls return early.
        state_->pending.erase(token);
        if (!result.ok) {
            platform::trace("translation: " + result.error);
            onlineFailed();
        } else if (std::unique_ptr<TranslationTable> online = onlineTable(result.body)) {
            // The shipped copy goes in first so that the online texts land on top of it.
            checkLocal();
            layOnline(state_->table, *online);
        } else {
            // An answer that is no table (a login page, say) counts as no answer.
            platform::trace("translation: the online copy is not usable");
            checkLocal();
        }
    };
    // Counts on `get` not calling `done` before it returns: the erase would then come before this
    // insert, and the entry would stay for good.
    state_->pending[token] = state_->runtime->http.get(*address + std::string(kFileName), done);
}

// After this the online copy is not asked for again in this binding, as `onlineAsked` stays set.
void Language::settle() {
    if (ready() || !bound("settling") || state_->pending.empty()) return;
    for (const auto& [token, id] : state_->pending)
        state_->runtime->http.cancel(id);
    state_->pending.clear();
    platform::trace("translation: the online copy did not come in time");
    checkLocal();
}

void Language::onlineFailed() {
    platform::trace("no connection to language");
    checkLocal();
}

// Needs a bound service; the callers see to that. When the file cannot be read the table stays
// unfilled, and the next `loadTranslation` tries again.
void Language::checkLocal() {
    platform::trace("check local");
    std::optional<std::string> text = state_->runtime->files.read(localCopyPath(*state_->runtime));
    if (!text) {
        platform::trace("no connection to language offline");
        return;
    }
    processXML(*text);
}

bool Language::processXML(std::string_view text) {
    if (!bound("a translation file arrived")) return false;
    // True here means that a table is there, not that this text was read.
    if (ready()) return true;
    TranslationTable& table = state_->table;
    std::string problem;
    if (!table.parse(text, problem)) {
        platform::trace("translation: " + problem);
        return false;
    }
    table.fillTranslation();
    if (table.skippedEntries() > 0)
        platform::trace("translation: " + std::to_string(table.skippedEntries()) +
                        " entries after the first " +
                        std::to_string(TranslationTable::kMaxEntries) + " are left out");
    return true;
}

void Language::findLanguage() {
    if (!bound("finding the language")) return;
    int number = languageForSystemCode(state_->runtime->system.languageCode());
    // A negative number means no match and keeps the current language.
    if (number >= 0) languageNum_ = number;
}

// "Continue" is looked up in the built-in texts first, even when the table is ready; the table
// serves it only for a language without such a text.
std::string Language::checkWord(std::string_view key) const {
    if (key == "Continue") {
        const LanguageInfo* language = languageInfo(languageNum_);
        if (language && !language->continueText.empty()) return std::string(language->continueText);
    }
    if (!ready()) return std::string(key);
    if (const std::string* text = state_->table.text(key, languageNum_)) return *text;
    // `emplace` reports true only on the first insert, so a key looked up every frame is traced
    // once.
    if (state_->missingTold.emplace(key).second)
        platform::trace("translation: no text for \"" + std::string(key) + "\"");
    return {};
}

std::string Language::getFont(int number) const {
    // -1 takes the current language. A number without a language, such as 20, falls back to the
    // English font.
    const LanguageInfo* language = languageInfo(number < 0 ? languageNum_ : number);
    return std::string(language ? language->font : languageInfo(kEnglish)->font);
}

int Language::getLeading() const {
    return languageNum_ == kJapanese ? kJapaneseLeading : 0;
}

const std::vector<TranslationTable::Row>& Language::wordArray() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<TranslationTable::Row> none;
    return ready() ? state_->table.rows() : none;
}

} // namespace services
