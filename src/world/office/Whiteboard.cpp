// The task board (view 57, and object 57 on wall 3): the day's errands, crossed off as
// they are done; gone while the party runs; the employee of the month once the game has
// ended.
#include "Whiteboard.h"

#include "EmployeeName.h"
#include "HiddenCards.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

constexpr int kRows = 9;
constexpr int kRowsBeforeTheShowEnds = 4;
// The strike line's art is 200 units long: this scale makes it as long as the text.
constexpr double kStrikeScale = 0.005;
constexpr int kEmployeeOfTheMonth = 2;
constexpr int kBoardCard = 6;
constexpr double kFarAway = 100000;
constexpr int kLetterView = 110;

// Fits a text to the board's field; an empty text empties the field.
void fit(const services::Language& language, platform::Clip& board, const std::string& field,
         const std::string& text) {
    platform::Clip* clip = board.child(field);
    if (!clip) return;
    if (text.empty()) {
        if (clip->textField()) clip->textField()->setText({});
        return;
    }
    services::TxtHandler::fitTxt(language, *clip, text);
}

} // namespace

void Whiteboard::makeWhiteboard(const WorldItem& object) {
    if (!object || !world.attached()) return;
    platform::Clip& board = *object;
    const UnitEngine& engine = *world.unitEngine();
    const auto set = [&engine](const char* key) { return engine.getStatus(key) != 0; };
    const bool showEnded = set(keys::kEndBimlow);

    // Whether row N's task is done.
    const bool done[kRows + 1] = {
        false,
        true,
        set(keys::kBrannikDrink) && set(keys::kSelwykDrink),
        set(keys::kUsbIn),
        showEnded,
        set(keys::kBrannikLunch) && set(keys::kSelwykLunch) && set(keys::kIlvanaLunch) &&
            set(keys::kPervinLunch),
        set(keys::kTaartOrdered),
        set(keys::kAllVuilnis),
        set(keys::kVlaggen1) && set(keys::kVlaggen2),
        set(keys::kAllPeople),
    };

    fit(engine.language(), board, "txt0", engine.language().checkWord("whiteboard0"));
    for (int row = 1; row <= kRows; ++row) {
        const std::string n = std::to_string(row);
        platform::Clip* text = board.child("txt" + n);
        platform::Clip* strike = board.child("streep" + n);
        const bool shown = row <= kRowsBeforeTheShowEnds || showEnded;
        if (text) {
            services::TxtHandler::fitTxt(engine.language(), *text,
                                         "-" + engine.language().checkWord("whiteboard" + n));
            text->visible = shown;
        }
        if (strike) {
            if (text && text->textField())
                strike->scaleX = text->textField()->textWidth() * kStrikeScale;
            strike->visible = shown && done[row];
        }
    }

    if (engine.getProgress(keys::kGameEnded) != 0) {
        board.gotoAndStop(kEmployeeOfTheMonth);
        const bool approved = engine.getProgress(keys::kNameApproved) != 0;
        fit(engine.language(), board, "naam",
            approved ? ::office::escapedForMarkup(::office::employeeName(engine))
                     : engine.language().checkWord("YOU"));
        fit(engine.language(), board, "txt", engine.language().checkWord("sign_month"));
        world.unit<HiddenCards>().makeAchievementCard(object, kBoardCard);
        return;
    }
    if (set(keys::kAllPeople)) board.x = kFarAway; // the guests stand in front of it
}

void Whiteboard::clickWhiteboard(const WorldItem& object, int, bool release) {
    if (!release || !object || !world.attached() || world.currentPos != 57) return;
    world.unit<HiddenCards>().clickAchievementCard(object);
    if (!world.attached()) return;
    platform::Clip* envelop = object->child("envelop");
    if (envelop && envelop->visible && world.clickedOn(envelop))
        world.unitEngine()->moveRoom(kLetterView);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Whiteboard>() {
    using namespace words;
    using Unit = office::Whiteboard;
    static constexpr TapRow taps[] = {
        {W, 57, R, always, MOVE(57)},
        {57, 1, PR, always, CLICK(clickWhiteboard)},
    };
    static constexpr ObjectRow setUp[] = {
        {57, 1, MAKE(makeWhiteboard)},
        {ANYWHERE, 57, MAKE(makeWhiteboard)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
