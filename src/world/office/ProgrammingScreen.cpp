// Brannik's screen (view 61). Two windows: the program, whose slots take the palette's
// words, and the sketches of the trick it should run. Tapping a palette word and then a
// slot puts the word there; "Submit" checks the program: an error names the wrong
// slots, a good program compiles while a bar runs. After the end of the game the screen
// shows hints to the hidden achievements instead.
#include "ProgrammingScreen.h"

#include "LaptopParts.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <array>
#include <memory>
#include <string>

namespace engine::office {

namespace {

// Setup and taps share slots_, a list of palette indexes from which the slot texts, the stored
// status and the check are all made, so makeScherm must fill it before a tap is handled. Each
// press and release enters through clickScherm, which offers it to the windows in a fixed order.
// How far the player has come is held by the popups' visible flags: popup6 after a failed check,
// popup2 after a good one, popup4 while the bar runs and popup5 when it has ended.
constexpr int kBrannikView = 60;
// The loops try ten of each part. Parts the clip lacks are skipped, and indexes 8 and 9 lie past
// the word tables and give an empty word.
constexpr int kParts = 10; // palette entries d0 to d9, slots p0 to p9, captions txt0 to txt9
constexpr int kAfterTheEnd = 10;

constexpr const char* kSlotsKey = "programmeren";
constexpr const char* kWalkthroughKey = "walkthrough_office1b";

// The words, by index (translation keys).
constexpr std::array<const char*, 8> kPalette = {"",        "bimlow",  "hat",     "wand",
                                                 "balloon", "flowers", "mammoth", ""};
// The order differs from kPalette: index 1 is "hat" here and "bimlow" there, so an index of one
// table means nothing in the other.
constexpr std::array<const char*, 8> kSketches = {"",       "hat",     "wand",   "balloon",
                                                  "bimlow", "frame 1", "bimlow", "frame 2"};

// The values are indexes into kPalette. Slot 4 starts with 7, an entry without a word, and so
// shows blank.
constexpr std::array<int, ProgrammingScreen::kSlots> kStartSlots = {0, 1, 3, 2, 7, 3, 6, 5};
// Bimlow takes off his hat, Bimlow again, Bimlow with the wand, two balloons. Slot 0 is
// not checked.
constexpr std::array<int, ProgrammingScreen::kSlots> kSolution = {0, 1, 2, 1, 1, 3, 4, 4};

constexpr double kBorderFlash = 0.3;

// The achievement hints after the end: how many cards each kind of place hides.
struct Hint {
    const char* field;
    const char* key;
    // Joined to the translated text as it stands, hence the leading space.
    const char* count;
};
constexpr std::array kHints = {Hint{"popup1.hint1", "hint_on_screen1", " (13)"},
                               Hint{"popup1.hint2", "hint_on_screen2", " (9)"},
                               Hint{"popup1.hint3", "hint_on_screen3", " (3)"}};

// Gives an empty string both for an index outside the table and for an entry without a key; the
// language is asked only for real keys.
std::string wordOf(const services::Language& language, const std::array<const char*, 8>& table,
                   int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    const std::string key = table[static_cast<std::size_t>(index)];
    return key.empty() ? key : language.checkWord(key);
}

void fitWord(const services::Language& language, const platform::Clip& clip,
             const std::string& path, const std::string& word) {
    const platform::ClipPtr field = partOf(clip, path);
    if (!field) return;
    // An empty word clears the field instead of being fitted, so no earlier text stays in it.
    if (word.empty()) {
        if (field->textField()) field->textField()->setText({});
        return;
    }
    services::TxtHandler::fitTxt(language, *field, word);
}

void border(const platform::Clip& clip, const std::string& part, bool on) {
    if (const platform::ClipPtr b = partOf(clip, part + ".randje")) b->visible = on;
}

void show(const platform::Clip& clip, const char* path, bool on = true) {
    if (const platform::ClipPtr p = partOf(clip, path)) p->visible = on;
}

bool shown(const platform::Clip& clip, const char* path) {
    return visible(partOf(clip, path));
}

} // namespace

// Writes one digit for each slot from 1 on, 1 for right and 0 for wrong; a slot missing from the
// list counts as wrong. The start arrangement 1, 3, 2, 7, 3, 6, 5 against the solution 1, 2, 1, 1,
// 3, 4, 4 is right in slots 1 and 5 only and gives "Error #1000100".
std::string ProgrammingScreen::errorText(const std::vector<int>& slots) {
    std::string text = "Error #";
    for (int slot = 1; slot < kSlots; ++slot) {
        const bool right =
            slot < static_cast<int>(slots.size()) &&
            slots[static_cast<std::size_t>(slot)] == kSolution[static_cast<std::size_t>(slot)];
        text += right ? '1' : '0';
    }
    return text;
}

// Compares the message itself, so the verdict and the digits shown can't disagree. The literal
// holds a 1 for each checked slot and has to change along with kSlots.
bool ProgrammingScreen::solved(const std::vector<int>& slots) {
    return errorText(slots) == "Error #1111111";
}

void ProgrammingScreen::makeScherm(const WorldItem& object) {
    if (!object) return;
    UnitEngine& screen = engine();
    const platform::Clip& clip = *object;
    screen.makeProgress(kWalkthroughKey);
    // This path returns without filling slots_. That works because clickScherm stops at the same
    // frame before it reads them.
    if (screen.getProgress(keys::kGameEnded) != 0) {
        object->gotoAndStop(kAfterTheEnd);
        fitLabel(engine().language(), clip, "popup8.label1", "computer_sketches");
        fitLabel(engine().language(), clip, "popup1.label1", "computer_achievements");
        for (const Hint& hint : kHints)
            fitWord(engine().language(), clip, hint.field,
                    engine().language().checkWord(hint.key) + hint.count);
        return;
    }

    slots_.assign(kStartSlots.begin(), kStartSlots.end());
    // A stored list counts only if it covers the whole start arrangement; with a shorter one the
    // start words stand. Entries beyond kSlots are dropped.
    if (const core::StoreList stored = screen.getStatusArray(kSlotsKey);
        stored && stored->size() >= kStartSlots.size())
        slots_.assign(stored->begin(), stored->begin() + kSlots);
    for (int i = 0; i < kParts; ++i) {
        const std::string n = std::to_string(i);
        if (const platform::ClipPtr slot = partOf(clip, "popup1.p" + n)) {
            border(clip, "popup1.p" + n, false);
            slot->gotoAndStop(1);
            showSlot(clip, i);
        }
        if (const platform::ClipPtr entry = partOf(clip, "popup1.d" + n)) {
            border(clip, "popup1.d" + n, false);
            entry->gotoAndStop(2);
            fitWord(engine().language(), clip, "popup1.d" + n + ".txt",
                    wordOf(engine().language(), kPalette, i));
        }
        fitWord(engine().language(), clip, "popup8.txt" + n,
                wordOf(engine().language(), kSketches, i));
    }

    // Each visit begins at the editing stage, even if the last one ended at a message; the words
    // placed come back from the stored list.
    show(clip, "popup2", false);
    show(clip, "popup4", false);
    if (const platform::ClipPtr bar = partOf(clip, "popup4.bar.binnen")) bar->scaleX = 1;
    show(clip, "popup5", false);
    show(clip, "popup6", false);
    fitLabel(engine().language(), clip, "popup1.label1", "computer_logic");
    fitLabel(engine().language(), clip, "popup1.knop.txt", "computer_submit");
    fitLabel(engine().language(), clip, "popup2.label1", "computer_ready");
    fitLabel(engine().language(), clip, "popup2.knop.txt", "computer_OK");
    fitLabel(engine().language(), clip, "popup4.label1", "computer_compiling");
    fitLabel(engine().language(), clip, "popup5.label1", "computer_succesfully");
    fitLabel(engine().language(), clip, "popup5.knop.txt", "computer_OK");
    fitLabel(engine().language(), clip, "popup8.label1", "computer_sketches");
    fitLabel(engine().language(), clip, "popup6.knop.txt", "computer_OK");
}

// A slot past the end of slots_ is treated as 0, the empty word, so makeScherm can call this for
// all ten parts.
void ProgrammingScreen::showSlot(const platform::Clip& screen, int slot) const {
    const int value =
        slot < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(slot)] : 0;
    fitWord(engine().language(), screen, "popup1.p" + std::to_string(slot) + ".txt",
            wordOf(engine().language(), kPalette, value));
}

// The order of the tests matters. The windows are sorted first, then an open error message takes
// the tap for itself, then come the words, Submit and the OK buttons. Words are picked on release
// only, while buttons go down on the press and act on the release.
void ProgrammingScreen::clickScherm(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& screen = *object;
    focusWindows(screen);
    if (object->currentFrame() == kAfterTheEnd) return;
    if (errorPopup(screen, release)) return;

    const platform::ClipPtr program = partOf(screen, "popup1");
    const platform::ClipPtr sketches = partOf(screen, "popup8");
    // Worked out after focusWindows, which may just have swapped the two. The higher child index
    // is in front, and a program behind the sketches takes no words.
    const bool programInFront = program && (!sketches || screen.childIndex(program.get()) >
                                                             screen.childIndex(sketches.get()));
    if (release && programInFront && !shown(screen, "popup2") && pickWord(screen)) return;

    const platform::ClipPtr submit = partOf(screen, "popup1.knop");
    // Once popup2 shows, the program has passed. Words and Submit are then shut off, so the slots
    // can't change between the check and the compiling.
    if (!shown(screen, "popup2") && submit && world.clickedOn(submit.get())) {
        if (!release) {
            pressButton(engine(), submit);
            return;
        }
        releaseButton(engine(), submit);
        checkProgram(screen);
        return;
    }
    if (!release) {
        for (const char* button : {"popup2.knop", "popup5.knop"})
            if (const platform::ClipPtr b = partOf(screen, button);
                b && b->shownOnStage() && world.clickedOn(b.get()))
                pressButton(engine(), b);
        return;
    }
    const platform::ClipPtr ready = partOf(screen, "popup2.knop");
    // popup2 stays visible while the bar runs, so the test of popup4 is what keeps another tap on
    // OK from starting a second run.
    if (shown(screen, "popup2") && !shown(screen, "popup4") && ready &&
        world.clickedOn(ready.get())) {
        releaseButton(engine(), ready);
        compile(screen);
        return;
    }
    const platform::ClipPtr done = partOf(screen, "popup5.knop");
    if (shown(screen, "popup5") && done && world.clickedOn(done.get())) {
        releaseButton(engine(), done);
        engine().moveRoom(kBrannikView);
    }
}

// The window under the pointer comes to the front of the other one.
void ProgrammingScreen::focusWindows(platform::Clip& screen) {
    const platform::ClipPtr program = partOf(screen, "popup1");
    const platform::ClipPtr sketches = partOf(screen, "popup8");
    if (!program || !sketches) return;
    const bool onProgram = world.clickedOn(program.get());
    const bool onSketches = world.clickedOn(sketches.get());
    const bool programBelow = screen.childIndex(program.get()) < screen.childIndex(sketches.get());
    // They swap only when the pointer is on the rear window alone. With the program at index 2 and
    // the sketches at 3, a tap where they overlap changes nothing, and one on the program's
    // uncovered part brings it forward.
    if ((programBelow && onProgram && !onSketches) || (!programBelow && onSketches && !onProgram))
        screen.swapChildren(program.get(), sketches.get());
}

// While the error message shows, only its button acts.
bool ProgrammingScreen::errorPopup(const platform::Clip& screen, bool release) {
    if (!shown(screen, "popup6")) return false;
    const platform::ClipPtr ok = partOf(screen, "popup6.knop");
    const bool onOk = ok && world.clickedOn(ok.get());
    if (!release) {
        if (onOk) pressButton(engine(), ok);
    } else if (onOk) {
        releaseButton(engine(), ok);
        show(screen, "popup6", false);
    } else {
        // A press may have begun on the button and slid off before the release; the message stays
        // open.
        raiseButton(engine(), ok);
    }
    // True for a tap beside the button as well, which makes clickScherm stop there.
    return true;
}

// A palette word chosen, or a slot given the chosen word.
bool ProgrammingScreen::pickWord(const platform::Clip& screen) {
    for (int i = 0; i < kParts; ++i) {
        const std::string n = std::to_string(i);
        const platform::ClipPtr entry = partOf(screen, "popup1.d" + n);
        if (entry && world.clickedOn(entry.get())) {
            // All the borders go off first, so that a single entry is marked as chosen.
            for (int j = 0; j < kParts; ++j)
                border(screen, "popup1.d" + std::to_string(j), false);
            border(screen, "popup1.d" + n, true);
            // The choice outlasts its use, so one chosen word can go into several slots; the
            // solution needs 4 in both slot 6 and slot 7.
            selection_ = i;
            engine().sounds().playSound(anyOf(engine().random(), "Mouseclick_Up", 3), 0.9);
            return true;
        }
        const platform::ClipPtr slot = partOf(screen, "popup1.p" + n);
        if (slot && world.clickedOn(slot.get())) {
            border(screen, "popup1.p" + n, true);
            // Entry 0 has no word and counts as no choice: the slot then only flashes its border.
            // The second test keeps p8 and p9 from writing past the end of slots_.
            if (selection_ > 0 && i < static_cast<int>(slots_.size())) {
                slots_[static_cast<std::size_t>(i)] = selection_;
                // The store is handed a copy, so later edits of slots_ reach it only through
                // another call here.
                engine().makeStatusArray(kSlotsKey, std::make_shared<std::vector<int>>(slots_));
                showSlot(screen, i);
            }
            // The clip may be gone when the delay ends, so the callback locks a reference to
            // popup1 and finds the screen again as its parent, rather than keeping the screen
            // parameter.
            world.later(kBorderFlash, [this, ref = platform::ClipRef(partOf(screen, "popup1"))] {
                const platform::ClipPtr program = ref.lock();
                if (program && program->parent()) hideSlotBorders(*program->parent());
            });
            engine().sounds().playSound(anyOf(engine().random(), "Mouseclick_Up", 3), 0.9);
            return true;
        }
    }
    return false;
}

// Clears every slot's border, not just that of the slot tapped. With taps at 0 and 0.2 seconds,
// the first timer hides both at 0.3, and the second border has shown for 0.1.
void ProgrammingScreen::hideSlotBorders(const platform::Clip& screen) const {
    for (int i = 0; i < kParts; ++i)
        border(screen, "popup1.p" + std::to_string(i), false);
}

// Leaves the slots as they are, so after an error the player corrects the same program.
void ProgrammingScreen::checkProgram(const platform::Clip& screen) {
    if (solved(slots_)) {
        show(screen, "popup2");
        engine().sounds().playSound("Game_Published", 0.9);
        return;
    }
    show(screen, "popup6");
    fitWord(engine().language(), screen, "popup6.txt1", errorText(slots_));
    fitLabel(engine().language(), screen, "popup6.txt2", "computer_try");
    engine().sounds().playSound("Windows_ErrorMsg", 0.8);
}

// The program compiles while the bar runs; then it is done.
void ProgrammingScreen::compile(const platform::Clip& screen) {
    show(screen, "popup4");
    const platform::ClipPtr bar = partOf(screen, "popup4.bar.binnen");
    if (bar) bar->scaleX = 1;
    const platform::ClipPtr success = partOf(screen, "popup5");
    // The status is set in the callback, not when OK is tapped, so the program counts as done only
    // once the bar has finished.
    runProgressBar(world, bar, [this, success] {
        if (success) success->visible = true;
        engine().makeStatus(keys::kProgrammed);
    });
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::ProgrammingScreen>() {
    using namespace words;
    using Unit = office::ProgrammingScreen;
    // The row has to deliver presses and releases alike, as clickScherm tells them apart by its
    // release argument.
    static constexpr TapRow taps[] = {{61, 1, PR, always, CLICK(clickScherm)}};
    static constexpr ObjectRow setUp[] = {{61, 1, MAKE(makeScherm)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
