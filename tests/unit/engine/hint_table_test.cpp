// Which hint the hint button shows, and that every hint is written in every language.
#include "engine/HintTable.h"
#include "services/LanguageTable.h"
#include "support/ShippedContentTest.h"
#include "world/SharedKeys.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using engine::hintKey;
using engine::HintState;
using engine::hintStem;

namespace {

constexpr int kPodium = 10;
constexpr int kWall = 3;

// A game state made of plain maps.
struct State {
    // A wall by default, so tests that set no position get the office phases.
    int position = kWall;
    std::map<std::string, int> status, progress;

    // The two readers look into this object's maps whenever they are called, so keys set later are
    // seen, but the result must not outlive the State it came from.
    HintState view() const {
        HintState s;
        s.position = position;
        s.status = [this](const std::string& k) { return read(status, k); };
        s.progress = [this](const std::string& k) { return read(progress, k); };
        return s;
    }
    std::string stem() const { return hintStem(view()); }
    // A key that was never set reads as 0, so a test lists only what has happened.
    static int read(const std::map<std::string, int>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    }
};

// On the podium the act number is ignored, even when one is set. In the act views it alone decides
// the hint: all four views give the same stem for each of the 20 acts.
TEST(HintTableTest, TheStageShowsThePodiumOrTheActOnIt) {
    State s;
    s.position = kPodium;
    s.status[engine::keys::kAct] = 7;
    EXPECT_EQ(s.stem(), "podium");
    for (int act = 1; act <= 20; ++act) {
        s.status[engine::keys::kAct] = act;
        for (int view : {11, 22, 33, 50}) {
            s.position = view;
            EXPECT_EQ(s.stem(), "act" + std::to_string(act)) << "view " << view;
        }
    }
}

// The office day in the walkthrough's order: each step sets what its phase waits for,
// and the hint moves on to the next phase.
TEST(HintTableTest, TheOfficeDayRunsThroughEveryPhaseInOrder) {
    // Each row pairs the keys a phase waits for with the stem shown until they are all set. The
    // row order is the expected phase order, so a new phase belongs at its place in the day.
    const std::vector<std::pair<std::vector<std::string>, std::string>> day = {
        {{"selwyk_drink", "ilvana_drink", "brannik_drink"}, "office_drinks"},
        {{"programmeren_klaar"}, "office_program"},
        {{engine::keys::kUsbIn}, "office_publish"},
        {{"pervin_gepakt"}, "office_handle"},
        {{"brannik_lunch", "ilvana_lunch", "pervin_lunch", "selwyk_lunch"}, "office_lunch"},
        {{engine::keys::kWind}, "office_smoke"},
        {{engine::keys::kTaartOrdered}, "office_cake_order"},
        {{engine::keys::kTaartInRoom}, "office_cake_door"},
        {{engine::keys::kPieceTaken}, "office_cake"},
        {{"brush_gepakt"}, "office_brush"},
        {{engine::keys::kAllVuilnis}, "office_rubbish"},
        {{engine::keys::kBalloonsInRoom}, "office_storage"},
        {{engine::keys::kVlaggen1, engine::keys::kVlaggen2}, "office_garlands"},
    };
    // One state is carried through the whole loop, so each row builds on the keys set by the rows
    // before it.
    State s;
    for (const auto& [keys, stem] : day) {
        // A phase of several keys stands until the last of them is set.
        for (const std::string& key : keys) {
            // Checked before the key is set: with two of the three drinks done the stem is still
            // office_drinks, and only the third lets the next row expect office_program.
            EXPECT_EQ(s.stem(), stem) << "before " << key;
            s.status[key] = 1;
        }
    }
    EXPECT_EQ(s.stem(), "office_guests");
    // The last two stages are read from progress instead of status. Both entries stay set at the
    // end, so the ended game has to win over the end scene.
    s.progress[engine::keys::kEndScene] = 1;
    EXPECT_EQ(s.stem(), "office_party");
    s.progress[engine::keys::kGameEnded] = 1;
    EXPECT_EQ(s.stem(), "office_extras");
}

// The laptop view has its own hint only while programming is the open phase. Once the drinks and
// the programming are done, the same position gives the general publish hint.
TEST(HintTableTest, TheLaptopAndTheFakeEndingHaveTheirOwnHints) {
    State s;
    s.position = 7;
    EXPECT_EQ(s.stem(), "office_laptop");
    for (const char* key : {"selwyk_drink", "ilvana_drink", "brannik_drink", "programmeren_klaar"})
        s.status[key] = 1;
    EXPECT_EQ(s.stem(), "office_publish");
    // Publishing is still open in this state, so the position has to take precedence over the
    // phase.
    s.position = 81;
    EXPECT_EQ(s.stem(), "fake_ending");
}

// There are two levels of hint; a higher level falls back to the second, so level 3 gives the same
// key as level 2.
TEST(HintTableTest, KeysNameTheStemAndTheLevel) {
    EXPECT_EQ(hintKey("act5", 1), "hint_act5_1");
    EXPECT_EQ(hintKey("act5", 2), "hint_act5_2");
    EXPECT_EQ(hintKey("act5", 3), "hint_act5_2");
}

using HintTextsTest = testing_support::ShippedContentTest;

TEST_F(HintTextsTest, EveryStemHasBothHintsInEveryLanguage) {
    // Indexes the translation rows by key and borrows them by address, so the table has to stay in
    // place while the map is used.
    std::map<std::string, const services::TranslationTable::Row*> rows;
    for (const auto& row : language().wordArray())
        rows.emplace(row[services::kKeySlot].value(), &row);
    // A set, because table rows may share a stem and each needs checking only once.
    std::set<std::string> stems;
    for (const engine::HintRow& row : engine::hintRows())
        stems.insert(row.stem);
    for (const std::string& stem : stems) {
        for (int level : {1, 2}) {
            const std::string key = hintKey(stem, level);
            auto it = rows.find(key);
            // Has to be an assertion: the loop below dereferences the iterator.
            ASSERT_NE(it, rows.end()) << key << " is not in the translation file";
            for (const services::LanguageInfo& language : services::languages()) {
                // A language's number is its column in the row. A cell fails both when it is
                // absent and when it holds empty text.
                const auto& text = (*it->second)[static_cast<std::size_t>(language.number)];
                EXPECT_TRUE(text && !text->empty()) << key << " has no " << language.element;
            }
        }
    }
}

} // namespace
