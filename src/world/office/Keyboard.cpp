// The laptop's keyboard (view 94). Keys 0 to 35 type digits and letters (capitals while
// shift is on), 38 is shift, 42 Backspace and 48 the space bar; what they type goes into
// the password while its form is open, else into the name, each up to its length. The
// real keyboard types whole characters (accents, other scripts) the same way.
#include "Keyboard.h"

#include "OfficeParts.h"
#include "Publishing.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/TextMarkup.h"
#include "services/Sounds.h"

#include <algorithm>
#include <string>

namespace engine::office {

namespace {

using platform::Prop;

// An upper bound for the search, not the number of keys: numbers without a "k" child are skipped.
constexpr int kKeys = 100;
constexpr int kCharacterKeys = 36;
constexpr int kShiftKey = 38;
constexpr int kBackspaceKey = 42;
constexpr int kSpaceKey = 48;
constexpr double kShade = 0.3;

// A key's number is its position in the table, so key 3 types "3" and key 10 types "a". Both
// tables must keep the same order and hold kCharacterKeys characters.
constexpr std::string_view kLowerCase = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperCase = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

platform::ClipPtr keyOf(const platform::Clip& board, int key) {
    return board.childPtr("k" + std::to_string(key));
}

// Combining marks one letter may carry; more are not taken.
constexpr int kMarksPerCharacter = 4;

bool joins(char32_t cp) {
    return platform::textclass::isCombining(cp);
}

// A typed code point the fields take: a whole character (not a byte of a broken one)
// that is no control or format character, no noncharacter, and that a shipped font draws.
bool typable(char32_t cp) {
    using namespace platform::textclass;
    if (cp == platform::utf8::kInvalid || cp == '\t' || cp == '\n') return false;
    if (isControl(cp) || isFormat(cp)) return false;
    if ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE) return false;
    platform::FontMetrics* metrics = platform::fontMetrics();
    return !metrics || metrics->canDraw(cp);
}

// The combining marks at the end of the text.
int trailingMarks(std::string_view text) {
    int marks = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = platform::utf8::decode(text, pos);
        marks = joins(cp) ? marks + 1 : 0;
    }
    return marks;
}

} // namespace

int characterCount(std::string_view text) {
    int count = 0;
    bool first = true;
    for (std::size_t pos = 0; pos < text.size(); first = false)
        if (!joins(platform::utf8::decode(text, pos)) || first) ++count;
    return count;
}

std::string withoutLastCharacter(std::string_view text) {
    std::size_t last = 0; // where the last character (with its marks) starts
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (!joins(platform::utf8::decode(text, pos)) || start == 0) last = start;
    }
    return std::string(text.substr(0, last));
}

void Keyboard::makeToetsenbord(const WorldItem& object) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
    form.makePublishing(object);
    form.showFields(*object);
    for (int key = 0; key < kKeys; ++key) {
        const platform::ClipPtr k = keyOf(*object, key);
        if (!k) continue;
        if (const platform::ClipPtr shade = k->childPtr("schaduw")) shade->alpha = 0;
    }
    // shift_ is not reset here, so the labels follow whatever state it is in.
    labelKeys(*object);
}

// Every key's label: its character (capital while shift is on), none for the others.
void Keyboard::labelKeys(const platform::Clip& board) const {
    const std::string_view table = shift_ ? kUpperCase : kLowerCase;
    for (int key = 0; key < kKeys; ++key) {
        const platform::ClipPtr k = keyOf(board, key);
        if (!k) continue;
        const std::string label =
            key < kCharacterKeys ? std::string(1, table[static_cast<std::size_t>(key)]) : "";
        fitTyped(engine().language(), *k, "txt", label);
    }
}

void Keyboard::clickToetsenbord(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
    // Keys act on the press, and not while the form reports itself covered. The search stops at
    // the first key hit, so one press types at most once.
    if (!release && !form.covered(*object)) {
        for (int key = 0; key < kKeys; ++key) {
            const platform::ClipPtr k = keyOf(*object, key);
            if (k && world.clickedOn(k.get())) {
                pressKey(object, key);
                break;
            }
        }
    }
    form.showFields(*object);
    if (release) {
        // A press on the screen changes just the form's text; it is stored when the pointer is
        // released. The real keyboard has no release here, so its methods store at once.
        form.storeFields();
        // The key remembered by pressKey fades back even if the pointer has left it by now.
        if (pressedKey_ >= 0) {
            if (const platform::ClipPtr k = keyOf(*object, pressedKey_)) {
                if (const platform::ClipPtr shade = k->childPtr("schaduw"))
                    world.tween(shade, kShade, {{Prop::Alpha, 0}});
                if (const platform::ClipPtr face = k->childPtr("achter"))
                    world.tween(face, kShade, {{Prop::Alpha, 1}});
            }
            pressedKey_ = -1;
        }
    }
    // The form gets each press and release too, after the keys have been handled.
    form.clickPublishing(object, selectedNum, release);
}

void Keyboard::pressKey(const WorldItem& object, int key) {
    pressedKey_ = key;
    const platform::ClipPtr k = keyOf(*object, key);
    if (const platform::ClipPtr shade = k->childPtr("schaduw"))
        world.tween(shade, kShade, {{Prop::Alpha, 1}});
    if (const platform::ClipPtr face = k->childPtr("achter"))
        world.tween(face, kShade, {{Prop::Alpha, 0}});
    engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.5);

    const std::string_view table = shift_ ? kUpperCase : kLowerCase;
    if (key < kCharacterKeys)
        type(*object, table.substr(static_cast<std::size_t>(key), 1));
    else if (key == kShiftKey) {
        shift_ = !shift_;
        labelKeys(*object);
    } else if (key == kSpaceKey)
        type(*object, " ");
    else if (key == kBackspaceKey)
        erase(*object);
}

// One character (a code point) into the field of the open form, while it has room; a
// combining mark joins the character before it. False when the field took nothing.
bool Keyboard::type(const platform::Clip& board, std::string_view character) {
    Publishing& form = world.unit<Publishing>();
    const bool password = form.passwordOpen(board);
    std::string& field = password ? form.password : form.name;
    std::size_t pos = 0;
    if (joins(platform::utf8::decode(character, pos)) && !field.empty()) {
        if (trailingMarks(field) >= kMarksPerCharacter) return false;
    } else if (characterCount(field) >= (password ? kPasswordLength : kNameLength)) {
        return false;
    }
    field += character;
    return true;
}

void Keyboard::erase(const platform::Clip& board) {
    Publishing& form = world.unit<Publishing>();
    std::string& field = form.passwordOpen(board) ? form.password : form.name;
    field = withoutLastCharacter(field);
}

void Keyboard::typeToetsenbord(const WorldItem& object, std::string_view text) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
    if (form.covered(*object)) return;
    // Whole characters only: broken UTF-8, controls, format characters (bidirectional
    // overrides among them) and characters no font has are dropped. Each character costs
    // the same whatever came before, so a huge paste is read in one pass.
    bool typed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!typable(platform::utf8::decode(text, at))) continue;
        typed = type(*object, text.substr(start, at - start)) || typed;
    }
    if (!typed) return;
    engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.5);
    form.showFields(*object);
    form.storeFields();
}

void Keyboard::eraseToetsenbord(const WorldItem& object) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
    if (form.covered(*object)) return;
    erase(*object);
    engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.5);
    form.showFields(*object);
    form.storeFields();
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Keyboard>() {
    using namespace words;
    using Unit = office::Keyboard;
    static constexpr TapRow taps[] = {{94, 1, PR, always, CLICK(clickToetsenbord)}};
    static constexpr ObjectRow setUp[] = {{94, 1, MAKE(makeToetsenbord)}};
    static constexpr TextRow text[] = {{94, 1, TYPED(typeToetsenbord), ERASED(eraseToetsenbord)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .text = text};
    return unit;
}
// clang-format on
