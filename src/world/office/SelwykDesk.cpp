// Selwyk at his desk (view 65, and his desk object 65 on wall 3). In the morning he
// talks about his work until he has said he is thirsty, and asks for tea until he has
// it. After the show he wants a photo; after the smoke he wears the deer mask from the
// wall; once the guests are in he is away from his desk.
#include "SelwykDesk.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kWall = 3;
constexpr int kTea = 6;
constexpr int kCakePiece = 19;
constexpr double kAway = 10000;

// The desk's frames.
constexpr int kWorking = 1;
constexpr int kWithTea = 2;
constexpr int kWantsPhoto = 3;
constexpr int kPosing = 4;
constexpr int kWearsTheMask = 5;
constexpr int kMaskJoke = 6;

constexpr const char* kDoneTalking = "selwyk_klaar_praten";
constexpr const char* kPhotoKey = "foto_gemaakt";
constexpr const char* kJokeKey = "deermask_joke";

// His four opening lines; the last says he is thirsty.
constexpr std::array kOpeningLines = {"Selwyk_start_bug", "Selwyk_start_work",
                                      "Selwyk_start_finish", "Selwyk_start_thirsty"};

// What he says as the afternoon goes on.
constexpr DayLine kDayLines[] = {
    {keys::kWind, keys::kTaartOrdered, "Selwyk_cake"},
    {keys::kTaartOrdered, keys::kPieceTaken, "Selwyk_candles"},
    {keys::kPieceTaken, keys::kAllVuilnis, "Selwyk_cleaning"},
    {keys::kAllVuilnis, keys::kGarlands, "Selwyk_decorate"},
    {keys::kGarlands, keys::kAllPeople, "Selwyk_arrive"},
};

// The mask joke: his arms, hands and the mask come from where they were raised.
constexpr double kJokeSeconds = 1;

} // namespace

void SelwykDesk::makeSelwyk(const WorldItem& object) {
    if (!object) return;
    UnitEngine& screen = engine();
    if (set(keys::kAllPeople) || screen.getProgress(keys::kGameEnded) != 0) {
        object->x = kAway; // he is with the guests
    } else if (set(keys::kEndBimlow) && !set(kPhotoKey)) {
        object->gotoAndStop(kWantsPhoto);
    } else if (set(keys::kEndBimlow) && set(kPhotoKey) && object->currentFrame() > kWorking) {
        screen.setFrame(object, kWorking);
    }
    if (set(keys::kWind) && !set(kJokeKey)) object->gotoAndStop(kWearsTheMask);
}

void SelwykDesk::makeDeermask(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    if (screen.getStatus(keys::kWind) != 0 && screen.getStatus(kJokeKey) == 0)
        object->x = kAway; // Selwyk wears it
}

void SelwykDesk::clickSelwyk(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    const int frame = object->currentFrame();

    if (frame == kWearsTheMask || frame == kMaskJoke) {
        const platform::ClipPtr mask = object->childPtr("deermask");
        if (mask && world.clickedOn(mask.get())) maskJoke(object);
        return;
    }
    if (photo(object)) return;
    if (selectedNum == kCakePiece) {
        say(object, "Selwyk_piece"); // he leaves the cake to Ilvana
        return;
    }
    if (selectedNum == kTea) {
        takeTea(object);
        return;
    }
    if (!set(keys::kSelwykLunch) &&
        world.feedToastie(object->childPtr("hoofd"), speaker_, selectedNum))
        return;
    if (talking()) return;
    if (set(keys::kEndBimlow) && !set(keys::kSelwykLunch) && !praten_) {
        praten_ = true;
        say(object, "Selwyk_lunch");
        return;
    }
    if (sayLineOfTheDay(object, kDayLines) || speakOfTheMorning(object)) return;
    if (set(keys::kProgrammed)) return;
    const bool allDrinks =
        set(keys::kSelwykDrink) && set(keys::kBrannikDrink) && set(keys::kIlvanaDrink);
    say(object, allDrinks ? "Selwyk_drinks_Brannik" : "Selwyk_drinks_everyone");
}

void SelwykDesk::maskJoke(const WorldItem& object) {
    object->gotoAndStop(kMaskJoke);
    say(object, "Selwyk_Look");
    const auto from = [this, &object](const char* part, Prop prop, double offset) {
        const platform::ClipPtr p = object->childPtr(part);
        if (!p) return;
        const double now = prop == Prop::Rotation ? p->rotation : p->y;
        world.tweenFrom(p, kJokeSeconds, {{prop, now + offset}});
    };
    from("arm1", Prop::Rotation, -30);
    from("arm2", Prop::Rotation, 30);
    from("hand1", Prop::Y, -50);
    from("hand2", Prop::Y, -50);
    from("masker", Prop::Y, -100);
    engine().makeStatus(kJokeKey);
}

// After the show: he poses, the camera flashes, and he says how it came out.
bool SelwykDesk::photo(const WorldItem& object) {
    UnitEngine& screen = engine();
    const int frame = object->currentFrame();
    const bool taken = screen.getStatus(kPhotoKey) != 0;
    if (frame == kWantsPhoto && !taken) {
        object->gotoAndStop(kPosing);
        say(object, "Selwyk_photo1");
        return true;
    }
    if (frame != kPosing) return false;
    if (taken && !talking()) {
        object->gotoAndStop(kWantsPhoto);
        say(object, "Selwyk_photo2");
        return true;
    }
    screen.makeStatus(kPhotoKey);
    world.objects->flits(object.clip);
    engine().sounds().playSound("Camera_Flash", 0.5);
    return true;
}

void SelwykDesk::takeTea(const WorldItem& object) {
    UnitEngine& screen = engine();
    screen.setFrame(object, kWithTea, kWall);
    if (const platform::ClipPtr cup = object->childPtr("cup")) world.objects->fallDown(cup);
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.5);
    screen.useItem();
    say(object, "Selwyk_drinks_thanks");
    screen.makeStatus(keys::kSelwykDrink);
}

// Before his tea: his opening lines in turn (again from the first on every visit until
// he has said them all), then he asks for the tea.
bool SelwykDesk::speakOfTheMorning(const WorldItem& object) {
    UnitEngine& screen = engine();
    if (screen.getStatus(keys::kSelwykDrink) != 0) return false;
    if (screen.getStatus(kDoneTalking) != 0) {
        say(object, "Selwyk_tea");
        return true;
    }
    if (step_ < static_cast<int>(kOpeningLines.size())) {
        say(object, kOpeningLines[static_cast<std::size_t>(step_)]);
        ++step_;
        if (step_ == static_cast<int>(kOpeningLines.size())) screen.makeStatus(kDoneTalking);
    }
    return true;
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::SelwykDesk>() {
    using namespace words;
    using Unit = office::SelwykDesk;
    static constexpr TapRow taps[] = {
        {W, 65, R, always, MOVE(65)},
        {65, 1, R, always, CLICK(clickSelwyk)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 65, MAKE(makeSelwyk)},
        {65, 1, MAKE(makeSelwyk)},
        {W, 18, MAKE(makeDeermask)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
