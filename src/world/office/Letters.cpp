// The two letters of the office: the one in the gift box's envelope (view 111), pulled
// out of its envelope to be read, and the one from the whiteboard and the fridge (view
// 110). In Japanese both are drawn letters instead of text.
#include "Letters.h"

#include "Exhibit.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"

#include <string>
#include <string_view>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kJapanese = 12;

// The envelope's frames.
constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr int kLetterText = 3;
constexpr int kLetterDrawn = 4;

// How far the letter is pulled out of the envelope (its x): where it slides in from, how
// far it can be pulled, and beyond which it unfolds.
constexpr double kLetterIn = 40;
constexpr double kLetterOut = 200;
constexpr double kUnfoldsBeyond = 140;
constexpr double kSlideTime = 0.3;

constexpr const char* kEnvelopeLines = "letter_line"; // + 1 to 7
constexpr int kEnvelopeLineCount = 7;
constexpr const char* kWhiteboardLines = "extra_letter"; // + 1 to 3
constexpr int kWhiteboardLineCount = 3;

// The letter from the whiteboard: frame 1 its text, frame 2 drawn.
constexpr int kBriefText = 1;
constexpr int kBriefDrawn = 2;

bool japanese(const services::Language& language) {
    return language.languageNum() == kJapanese;
}

// The texts of `key` + 1 to `count`, each a paragraph of its own.
std::string paragraphs(const services::Language& language, std::string_view key, int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        if (n > 1) text += "\n\n";
        text += language.checkWord(std::string(key) + std::to_string(n));
    }
    return text;
}

void fitLetter(const services::Language& language, const platform::Clip& letter,
               std::string_view key, int count) {
    if (platform::Clip* txt = letter.child("txt"))
        services::TxtHandler::fitTxt(language, *txt, paragraphs(language, key, count));
}

void woosh(const UnitEngine& engine) {
    engine.sounds().playSound(anyOf(engine.random(), "Woosh", 10), 0.3);
}

} // namespace

void Envelope::clickEnvelop(const WorldItem& object, int, bool release) {
    if (!object) return;
    const int frame = object->currentFrame();
    if (frame == kClosed) {
        if (release) open(object);
        return;
    }
    if (frame != kOpen) return;
    platform::ClipPtr brief = object->childPtr("brief");
    if (!brief) return;
    if (!release)
        engine().makeDragThing(brief, kLetterIn, kLetterOut);
    else if (brief->x > kUnfoldsBeyond)
        unfold(object);
}

void Envelope::open(const WorldItem& object) {
    object->gotoAndStop(kOpen);
    woosh(engine());
    if (platform::ClipPtr brief = object->childPtr("brief"))
        world.tweenFrom(brief, kSlideTime, {{Prop::X, kLetterIn}});
}

void Envelope::unfold(const WorldItem& object) {
    woosh(engine());
    if (japanese(engine().language())) {
        object->gotoAndStop(kLetterDrawn);
        return;
    }
    object->gotoAndStop(kLetterText);
    fitLetter(engine().language(), *object, kEnvelopeLines, kEnvelopeLineCount);
}

void Letter::makeBrief(const WorldItem& object) {
    if (!object) return;
    if (japanese(engine().language())) {
        object->gotoAndStop(kBriefDrawn);
        return;
    }
    object->gotoAndStop(kBriefText);
    fitLetter(engine().language(), *object, kWhiteboardLines, kWhiteboardLineCount);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Envelope>() {
    using namespace words;
    using Unit = office::Envelope;
    static constexpr TapRow taps[] = {{111, 1, PR, always, CLICK(clickEnvelop)}};
    static constexpr UnitDeclaration unit{.taps = taps};
    return unit;
}

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Letter>() {
    using namespace words;
    using Unit = office::Letter;
    static constexpr ObjectRow setUp[] = {{110, 1, MAKE(makeBrief)}};
    static constexpr UnitDeclaration unit{.setUp = setUp};
    return unit;
}
// clang-format on
