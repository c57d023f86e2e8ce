// The party view (77). Before the guests come it is a view like others: the matches light
// the candles one by one, and once all eleven burn the slice springs out and can be taken.
// With the guests inside there is no way out: each tap plays the next moment of the
// finale. Selwyk and Brannik make five speeches, the candles are blown out, the guests
// sing, and the cake starts to wiggle (the rest is in PartyFinale.cpp).
#include "Party.h"

#include "CakeCart.h"
#include "Confetti.h"
#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kBlowNow = "blow_now";
constexpr int kMatches = 1;
constexpr int kCakeSlice = 19;
constexpr int kCrowdObject = 2;
constexpr int kBrannik = 11;
constexpr int kSelwyk = 12;
constexpr int kSignHolder = 29;
constexpr int kEnglishSign = 20;

// Frames of the cake ("taart") and its candles.
constexpr int kCandlesOn = 5;
constexpr int kSliceOut = 6;
constexpr int kSliceTaken = 7;
constexpr int kUnlit = 1;
constexpr int kLit = 2;
constexpr int kBlownOut = 3;

// Frames of the crowd and of a guest's head.
constexpr int kGuestsIn = 2;
constexpr int kSinging = 3;
constexpr int kShocked = 4;
constexpr int kHeadFrames = 5;

constexpr double kSliceLift = 50;
constexpr double kSmokeRise = -180;
constexpr double kSway = 4;

// The speeches, in order: who speaks, the line, and where the balloon goes.
struct Speech {
    int guest;
    const char* line;
    const char* speaker;
};
constexpr Speech kSpeeches[] = {
    {kSelwyk, "Selwyk_ending_all", "Selwyk_end"},
    {kBrannik, "Selwyk_ending_thank", "Brannik_end"},
    {kBrannik, "Selwyk_ending_years", "Brannik_end"},
    {kSelwyk, "Selwyk_ending_celebrate", "Selwyk_end"},
    {kSelwyk, "Selwyk_ending_candles", "Selwyk_end"},
};
constexpr int kSpeechCount = 5;

// The song's lines and the seconds before each.
struct SongLine {
    double after;
    const char* key;
};
constexpr SongLine kSong[] = {
    {0, "singing1"}, {3.5, "singing2"}, {3.5, "singing3"}, {4.5, "singing4"}};
constexpr double kWiggleAfterSong = 0.9;

ClipPtr candleOf(const Clip& cake, int n) {
    return cake.childPtr("k" + std::to_string(n));
}

} // namespace

// --- set-up ---

void Party::makeCake(const WorldItem& object) {
    setUpCake(world, object);
}

void Party::makeCrowd(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& e = engine();
    if (e.getStatus(keys::kAllPeople) == 0 || e.getProgress(keys::kGameEnded) != 0) {
        putAway(*object);
        return;
    }
    object->gotoAndStop(kGuestsIn);
    for (int n = 0; n < kGuests; ++n) {
        const ClipPtr g = object->childPtr("p" + std::to_string(n));
        if (!g) continue;
        g->stop();
        guestX_[static_cast<std::size_t>(n)] = g->x;
        if (Clip* head = g->child("hoofd")) head->stop();
    }
    // The sign of guest 29 wishes a happy birthday in the player's language; English
    // players have the banner over the table instead.
    if (Clip* holder = object->child("p" + std::to_string(kSignHolder))) {
        const int language = engine().language().languageNum();
        if (language == 0) {
            holder->gotoAndStop(kEnglishSign);
            holder->visible = false;
        } else {
            holder->gotoAndStop(language);
        }
        if (Clip* sign = holder->find("bord.txt"))
            services::TxtHandler::fitTxt(engine().language(), *sign,
                                         engine().language().checkWord("party_sign"));
    }
}

// --- a tap on the party view ---

void Party::clickCake(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    Clip* cake = object->child("taart");
    if (cake) {
        takeSlice(*cake);
        tapCandles(*cake, selectedNum);
        pushSliceOut(*cake);
    }
    nextMoment(object);
}

void Party::takeSlice(Clip& cake) {
    if (cake.currentFrame() != kSliceOut || pakken_) return;
    const ClipPtr slice = cake.childPtr("stukje");
    if (!slice || !world.clickedOn(slice.get())) return;
    pakken_ = true;
    engine().sounds().playSound("Woosh7", 0.5);
    const platform::ClipRef cakeRef = cake.weak_from_this();
    world.tween(slice, 0.7, {{Prop::Y, slice->y - kSliceLift}},
                platform::after(0, Ease::BackOut, [this, cakeRef] {
                    if (const ClipPtr c = cakeRef.lock()) c->gotoAndStop(kSliceTaken);
                    UnitEngine& e = engine();
                    e.setInventory(kCakeSlice);
                    e.makeStatus(keys::kPieceTaken);
                }));
}

// Matches light an unlit candle; once the speeches are done a tap blows one out.
void Party::tapCandles(const Clip& cake, int selectedNum) {
    UnitEngine& e = engine();
    const bool blowNow = e.getStatus(kBlowNow) != 0;
    int unlit = 0;
    int notBlown = 0;
    int blown = 0;
    for (int n = 0; n < kCandles; ++n) {
        const ClipPtr candle = candleOf(cake, n);
        if (!candle) continue;
        const bool tapped = world.clickedOn(candle.get());
        if (tapped && selectedNum == kMatches && candle->currentFrame() == kUnlit) {
            candle->gotoAndStop(kLit);
            e.makeStatus(keys::kCandle + std::to_string(n));
            engine().sounds().playSound(anyOf(engine().random(), "Candle_On", 2), 0.4);
        } else if (candle->currentFrame() == kUnlit) {
            ++unlit;
        }
        const int frame = candle->currentFrame();
        if (tapped && blowNow && (frame == kUnlit || frame == kLit)) {
            blowOut(candle);
            ++blown;
        } else if (frame == kUnlit || frame == kLit) {
            ++notBlown;
        }
    }
    unlit_ = unlit;
    notBlown_ = notBlown;
    if (blown > 0) engine().sounds().playSound("Candle_Blow" + std::to_string(10 - notBlown), 0.4);
}

void Party::blowOut(const ClipPtr& candle) {
    candle->gotoAndStop(kBlownOut);
    const ClipPtr smoke = candle->childPtr("rook");
    if (!smoke) return;
    smoke->visible = true;
    world.tween(smoke, 3, {{Prop::Y, kSmokeRise}});
    world.tweenFrom(smoke, 0.2, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
}

// Once every candle burns the slice springs out of the cake, ready to be taken.
void Party::pushSliceOut(Clip& cake) {
    if (cake.currentFrame() != kCandlesOn || unlit_ > 0) return;
    cake.gotoAndStop(kSliceOut);
    if (const ClipPtr slice = cake.childPtr("stukje"))
        world.tweenFrom(slice, 0.7, {{Prop::Rotation, 0}}, platform::after(0, Ease::ElasticOut));
    engine().sounds().playSound("CakeSlice_Move", 0.8);
}

// The finale, one moment per tap.
void Party::nextMoment(const WorldItem& object) {
    const UnitEngine& e = engine();
    const int frame = object->currentFrame();
    if (frame == 1 && e.getStatus(keys::kAllPeople) != 0) {
        if (praten_ < kSpeechCount && e.getStatus(kBlowNow) == 0) {
            if (world.objects->talking) return;
            const Speech& speech = kSpeeches[praten_];
            speak(speech.guest, speech.line, speech.speaker);
            if (praten_ == 0) engine().sounds().stopClip();
            ++praten_;
            if (praten_ == kSpeechCount) engine().makeStatus(kBlowNow);
            return;
        }
        if (!singing_ && notBlown_ == 0) {
            sing();
            return;
        }
        if (beweeg_ != 0) {
            popOut(object);
            return;
        }
        return;
    }
    if (frame == 2) {
        const Clip* head = object->child("head");
        if (head && head->y < 55) jumpOut(object);
        return;
    }
    if (frame == 3) {
        const Clip* bimlow = object->child("bimlow");
        if (step_ == 0 && !gunUp_ && world.clickedOn(bimlow)) {
            liftGun(object);
            return;
        }
        if (bimlow && bimlow->currentFrame() == 1 && geschoten_) transform(object);
        return;
    }
    if (frame == 4) {
        const Clip* bimlow = object->child("bimlow");
        if (bimlow && bimlow->currentFrame() == 8) closeCurtains(object);
    }
}

void Party::speak(int n, const char* line, const char* speaker) {
    const ClipPtr g = guest(n);
    world.talkNow(g ? g->childPtr("hoofd") : nullptr, line, "none", speaker);
    if (!g) engine().makeWolk(line, 1, 0, -180, "none");
}

// Every candle is out: the guests sing, and after the song the cake starts to wiggle.
void Party::sing() {
    singing_ = true;
    engine().sounds().playSound("people_singing", 1);
    heads(kSinging);
    for (int n = 0; n < kGuests; ++n)
        sway(n);
    double at = 0;
    for (const SongLine& line : kSong) {
        at += line.after;
        world.later(at, [this, key = line.key] { engine().makeWolk(key, 1, 0, -180, "none"); });
    }
    world.later(at + kWiggleAfterSong, [this] {
        const WorldItem& cake = engine().item(1);
        if (cake) startWiggle(cake);
    });
}

void Party::startWiggle(const WorldItem& object) {
    beweeg_ = 0;
    heads(kShocked);
    if (const ClipPtr cake = object->childPtr("taart")) rock(cake, 1);
    engine().sounds().playSound("Stinger", 0.7);
    engine().sounds().playRadio("Cake_Wiggle", 0.8);
    engine().sounds().stopAmbient();
}

// The cake rocks to one side and the other, every tenth of a second, until Mr Bimlow
// pops out.
void Party::rock(const ClipPtr& cake, double to) {
    world.tween(cake, 0.1, {{Prop::Rotation, to}},
                platform::after(0, Ease::Linear, [this, ref = platform::ClipRef(cake), to] {
                    ++beweeg_;
                    if (const ClipPtr c = ref.lock()) rock(c, -to);
                }));
    if (beweeg_ == 1) // the first swing: the guests stop swaying
        for (int n = 0; n < kGuests; ++n)
            if (const ClipPtr g = guest(n))
                world.tween(g, 0.3, {{Prop::X, guestX_[static_cast<std::size_t>(n)]}});
}

// --- the crowd ---

Clip* Party::crowd() const {
    const WorldItem& item = engine().item(kCrowdObject);
    return item ? item.clip.get() : nullptr;
}

ClipPtr Party::guest(int n) const {
    Clip* c = crowd();
    return c ? c->childPtr("p" + std::to_string(n)) : nullptr;
}

void Party::heads(int frame) {
    for (int n = 0; n < kGuests; ++n)
        if (const ClipPtr g = guest(n))
            if (Clip* head = g->child("hoofd")) head->gotoAndStop(frame);
}

void Party::excite() {
    for (int n = 0; n < kGuests; ++n)
        if (const ClipPtr g = guest(n))
            if (Clip* head = g->child("hoofd"))
                head->gotoAndStop(randomBetween(engine().random(), 1, kHeadFrames));
}

// Every guest moves by `by` (down when positive) and back, 0.3 s each way.
void Party::bounce(double by) {
    for (int n = 0; n < kGuests; ++n) {
        const ClipPtr g = guest(n);
        if (!g) continue;
        platform::TweenOptions back = platform::after(0, Ease::QuadOut);
        back.yoyo = true;
        back.repeat = 1;
        world.tween(g, 0.3, {{Prop::Y, g->y + by}}, std::move(back));
    }
}

void Party::sway(int n) {
    const ClipPtr g = guest(n);
    if (!g || beweeg_ != 0) return;
    const double home = guestX_[static_cast<std::size_t>(n)];
    const double to = g->x == home ? home + randomIn(engine().random(), -kSway, kSway) : home;
    world.tween(g, 0.9, {{Prop::X, to}},
                platform::after(0, Ease::QuadInOut, [this, n] { sway(n); }));
}

// --- after the end: confetti on the floor ---

void Party::makeOffice(const WorldItem& object) {
    if (!object || engine().getProgress(keys::kGameEnded) == 0) return;
    constexpr int kPieces = 30;
    for (int n = 0; n < kPieces; ++n) {
        const ClipPtr holder = addConfetti(world, *object, randomIn(engine().random(), -300, 300),
                                           200 + randomIn(engine().random(), 0, 20));
        if (!holder || randomBetween(engine().random(), 1, 2) == 1) continue;
        const double seconds = randomIn(engine().random(), 3, 9);
        world.tweenFrom(holder, seconds,
                        {{Prop::Y, holder->y - randomIn(engine().random(), 50, 550)},
                         {Prop::Rotation, randomIn(engine().random(), 0, 600)}});
        if (const ClipPtr piece = pieceOf(*holder))
            world.tweenFrom(piece, 0.5, {{Prop::Y, -randomIn(engine().random(), 0, 100)}});
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Party>() {
    using namespace words;
    using Unit = office::Party;
    static constexpr TapRow taps[] = {
        {W, 77, R, always, MOVE(77)},
        {77, 1, R, always, CLICK(clickCake)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 77, MAKE(makeCrowd)},
        {77, 2, MAKE(makeCrowd)},
        {W, 94, MAKE(makeOffice)},
        {77, 1, MAKE(makeCake)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
