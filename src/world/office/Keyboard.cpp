// The laptop's keyboard (view 94). Keys 0 to 35 type digits and letters (capitals while
// shift is on), 38 is shift, 42 Backspace and 48 the space bar; what they type goes into
// the password while its form is open, else into the name, each up to its length. The
// real keyboard types whole characters (accents, other scripts) the same way.
#include "Keyboard.h"

#include "OfficeParts.h"
#include "Publishing.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <algorithm>
#include <string>

namespace engine::office {

namespace {

using platform::Prop;
using services::Sounds;

constexpr int kKeys = 100;
constexpr int kCharacterKeys = 36;
constexpr int kShiftKey = 38;
constexpr int kBackspaceKey = 42;
constexpr int kSpaceKey = 48;
constexpr double kShade = 0.3;

constexpr std::string_view kLowerCase = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperCase = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

platform::ClipPtr keyOf(const platform::Clip& board, int key) {
    return board.childPtr("k" + std::to_string(key));
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t characterBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1; // a stray byte counts as one
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Typed text that is not a character to show: control codes.
bool control(std::string_view character) {
    const auto c = static_cast<unsigned char>(character.front());
    return c < 0x20 || c == 0x7F;
}

} // namespace

int characterCount(std::string_view text) {
    int count = 0;
    for (const char c : text)
        if (!continuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string withoutLastCharacter(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && continuation(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end > 0) --end;
    return std::string(text.substr(0, end));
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
        fitTyped(*k, "txt", label);
    }
}

void Keyboard::clickToetsenbord(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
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
        form.storeFields();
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
    form.clickPublishing(object, selectedNum, release);
}

void Keyboard::pressKey(const WorldItem& object, int key) {
    pressedKey_ = key;
    const platform::ClipPtr k = keyOf(*object, key);
    if (const platform::ClipPtr shade = k->childPtr("schaduw"))
        world.tween(shade, kShade, {{Prop::Alpha, 1}});
    if (const platform::ClipPtr face = k->childPtr("achter"))
        world.tween(face, kShade, {{Prop::Alpha, 0}});
    Sounds::playSound(anyOf("Key_Press", 5), 0.5);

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

// One character into the field of the open form, while it has room.
void Keyboard::type(const platform::Clip& board, std::string_view character) {
    Publishing& form = world.unit<Publishing>();
    if (form.passwordOpen(board)) {
        if (characterCount(form.password) < kPasswordLength) form.password += character;
    } else if (characterCount(form.name) < kNameLength) {
        form.name += character;
    }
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
    bool typed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            std::min(characterBytes(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::string_view character = text.substr(at, length);
        at += length;
        if (control(character)) continue;
        type(*object, character);
        typed = true;
    }
    if (!typed) return;
    Sounds::playSound(anyOf("Key_Press", 5), 0.5);
    form.showFields(*object);
    form.storeFields();
}

void Keyboard::eraseToetsenbord(const WorldItem& object) {
    if (!object) return;
    Publishing& form = world.unit<Publishing>();
    if (form.covered(*object)) return;
    erase(*object);
    Sounds::playSound(anyOf("Key_Press", 5), 0.5);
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
