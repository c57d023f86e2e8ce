// The pigeon trick (view 37, act 16): two taps on the pigeon and it sings sixteen notes
// onto a four by four grid, numbered by row and column (11 to 44). Each note has a line
// drawn through it (across, up and down, or one of the two diagonals) that names the two
// notes it leads on to; the player must tap all sixteen in one line in which every note
// is one its forerunner leads on to. A wrong or used note breaks the line and the notes
// come out anew. The whole line makes the pigeon fat; three squeezes and a bunny drops
// out. The line so far outlasts a visit ("pigeon_notes", "pigeon_nummer").
#include "PigeonTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <memory>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kSingKey = "pigeon_sing";   // the notes are out
constexpr const char* kLineKey = "pigeon_notes";  // the line so far, a list
constexpr const char* kLastKey = "pigeon_nummer"; // its last note; -1 after a break
constexpr const char* kFatKey = "pigeon_fat";     // the whole line was sung
constexpr const char* kSolvedKey = "pigeon_win";

constexpr int kNoNote = -1;
constexpr int kFirstNoteChild = 0; // the notes are looked for as n0 to n49
constexpr int kLastNoteChild = 49;

// The pigeon's frames; the notes can be tapped while it shows one below 5.
constexpr int kIdle = 1;
constexpr int kReady = 2;
constexpr int kSinging = 3;
constexpr int kNotesTappableBelow = 5;
constexpr int kFat = 7;
constexpr int kSqueezed = 8;
constexpr int kSqueezedHard = 9;
constexpr int kEmptied = 10;
constexpr int kSolvedFrame = 2; // of the whole trick: the bunny is out

constexpr double kUsedScale = 0.6;
constexpr double kUsedAlpha = 0.5;
constexpr double kHintScale = 0.8;
constexpr double kNoteCueVolume = 0.2;
constexpr double kWinDelay = 2;

// A note's line: the step to its two neighbours in note numbers, and its cue.
struct NoteLine {
    int step;
    const char* cue;
    std::array<int, 6> notes; // 0 fills the rest
};
constexpr NoteLine kLines[] = {
    {1, "Note_Hor", {11, 13, 23, 32, 41, 44}},  // across
    {9, "Note_Diag", {12, 14, 42, 43, 0, 0}},   // up to the right, down to the left
    {11, "Note_Diag2", {21, 22, 24, 33, 0, 0}}, // up to the left, down to the right
    {10, "Note_Vert", {31, 34, 0, 0, 0, 0}},    // up and down
};

bool isNote(int number) {
    const int row = number / 10;
    const int column = number % 10;
    return row >= 1 && row <= 4 && column >= 1 && column <= 4;
}

const NoteLine* lineOf(int number) {
    if (!isNote(number)) return nullptr;
    for (const NoteLine& line : kLines)
        if (std::find(line.notes.begin(), line.notes.end(), number) != line.notes.end())
            return &line;
    return nullptr;
}

void showUsed(platform::Clip& clip, double scaleX, double scaleY) {
    clip.scaleX = scaleX * kUsedScale;
    clip.scaleY = scaleY * kUsedScale;
    clip.alpha = kUsedAlpha;
}

} // namespace

std::array<int, 2> PigeonTrick::linkedNotes(int number) {
    const NoteLine* line = lineOf(number);
    if (!line) return {0, 0};
    const auto linked = [](int candidate) { return isNote(candidate) ? candidate : 0; };
    return {linked(number - line->step), linked(number + line->step)};
}

bool PigeonTrick::leadsOn(int from, int to) {
    if (!isNote(to)) return false;
    const std::array<int, 2> next = linkedNotes(from);
    return next[0] == to || next[1] == to;
}

void PigeonTrick::makePigeon(const WorldItem& object) {
    if (!object) return;
    platform::Clip& trick = *object;
    UnitEngine& engine = this->engine();
    if (const platform::Clip* arm = trick.child("arm"); arm && !armRest_) armRest_ = arm->rotation;
    platform::Clip* pigeon = trick.child("duif");
    if (pigeon) pigeon->stop();

    line_.clear();
    if (core::StoreList stored = engine.getStatusArray(kLineKey); stored && !stored->empty()) {
        for (int number : *stored)
            if (isNote(number)) line_.push_back(number);
        begin_ = true;
    }

    const bool singing = engine.getStatus(kSingKey) != 0;
    const bool fat = engine.getStatus(kFatKey) != 0;
    const bool solved = engine.getStatus(kSolvedKey) != 0;
    // The podium sets its miniature up twice; the places are those of the art.
    if (notes_.empty())
        for (int n = kFirstNoteChild; n <= kLastNoteChild; ++n)
            if (platform::ClipPtr clip = trick.childPtr("n" + std::to_string(n)))
                notes_.push_back({clip, n, {clip->x, clip->y}, clip->scaleX, clip->scaleY});
    for (Note& note : notes_) {
        platform::ClipPtr clip = note.clip.lock();
        if (!clip) continue;
        note.used = false;
        if (!singing || fat || solved) {
            clip->visible = false;
        } else if (std::find(line_.begin(), line_.end(), note.number) != line_.end()) {
            showUsed(*clip, note.scaleX, note.scaleY);
            note.used = true;
        }
    }

    const int last = engine.getStatus(kLastKey);
    last_ = last != 0 ? last : kNoNote;

    if (!pigeon) return;
    if (singing) pigeon->gotoAndStop(kReady);
    if (solved) {
        trick.gotoAndStop(kSolvedFrame);
        pigeon->gotoAndStop(kEmptied);
    } else if (fat) {
        pigeon->gotoAndStop(kFat);
    }
}

void PigeonTrick::clickPigeon(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    tapNotes(object);
    if (platform::ClipPtr pigeon = object->childPtr("duif");
        pigeon && world.clickedOn(pigeon.get()))
        tapPigeon(object, pigeon);
}

void PigeonTrick::tapNotes(const WorldItem& object) {
    const platform::Clip* pigeon = object->child("duif");
    if (!pigeon || pigeon->currentFrame() >= kNotesTappableBelow) return;
    for (Note& note : notes_) {
        platform::ClipPtr clip = note.clip.lock();
        if (clip && clip->visible && world.clickedOn(clip.get())) tapNote(object, note, clip);
    }
}

// A note that goes on from the last one joins the line; any other breaks it.
void PigeonTrick::tapNote(const WorldItem& object, Note& note, const platform::ClipPtr& clip) {
    swingArm(*object);
    UnitEngine& engine = this->engine();
    if (note.used || (last_ != kNoNote && !leadsOn(last_, note.number))) {
        last_ = kNoNote;
        engine.makeStatus(kLastKey, kNoNote);
        line_.clear();
        storeLine();
        notesComeOut(*object);
        return;
    }
    if (const NoteLine* line = lineOf(note.number))
        engine.sounds().playSound(line->cue, kNoteCueVolume);
    last_ = note.number;
    engine.makeStatus(kLastKey, note.number);
    world.tween(clip, 0.3,
                {{Prop::ScaleX, note.scaleX * kUsedScale},
                 {Prop::ScaleY, note.scaleY * kUsedScale},
                 {Prop::Alpha, kUsedAlpha}});
    note.used = true;
    checkFullLine(*object);
    line_.push_back(note.number);
    storeLine();
    if (!begin_) {
        begin_ = true;
        showNeighbours(note.number);
    }
}

// The first note of a line shows where it leads: its two neighbours shrink a little.
void PigeonTrick::showNeighbours(int number) {
    platform::Random& random = engine().random();
    for (int next : linkedNotes(number)) {
        Note* neighbour = noteNumbered(next);
        platform::ClipPtr clip = neighbour ? neighbour->clip.lock() : nullptr;
        if (!clip) continue;
        world.tween(clip, 0.3,
                    {{Prop::ScaleX, neighbour->scaleX * kHintScale},
                     {Prop::ScaleY, neighbour->scaleY * kHintScale}},
                    timing(random.range(0.1, 0.3)));
    }
}

void PigeonTrick::checkFullLine(const platform::Clip& trick) {
    if (!std::all_of(notes_.begin(), notes_.end(), [](const Note& n) { return n.used; })) return;
    platform::Random& random = engine().random();
    for (const Note& note : notes_)
        if (platform::ClipPtr clip = note.clip.lock())
            world.tween(clip, random.range(0, 0.3), {{Prop::Alpha, 0}});
    if (engine().getStatus(kFatKey) != 0) return;
    engine().makeStatus(kFatKey);
    if (platform::Clip* pigeon = trick.child("duif")) pigeon->gotoAndStop(kFat);
    engine().sounds().playSound("Trick_Complete_Jingle5", 0.8);
}

void PigeonTrick::storeLine() {
    engine().makeStatusArray(kLineKey, std::make_shared<std::vector<int>>(line_));
}

// The pigeon: two taps make it sing; once it is fat, three squeezes.
void PigeonTrick::tapPigeon(const WorldItem& object, const platform::ClipPtr& pigeon) {
    switch (pigeon->currentFrame()) {
    case kIdle:
        pigeon->gotoAndStop(kReady);
        squash(pigeon);
        swingArm(*object);
        engine().sounds().playSound("Woosh5", 0.7);
        return;
    case kReady:
        pigeon->gotoAndStop(kSinging);
        notesComeOut(*object);
        swingArm(*object);
        engine().makeStatus(kSingKey);
        return;
    case kFat:
        pigeon->gotoAndStop(kSqueezed);
        squash(pigeon);
        engine().sounds().playSound("Woosh3", 0.7);
        return;
    case kSqueezed:
        pigeon->gotoAndStop(kSqueezedHard);
        squash(pigeon);
        engine().sounds().playSound("Woosh7", 0.7);
        return;
    case kSqueezedHard:
        if (platform::ClipPtr hands = pigeon->childPtr("arm"))
            world.tweenFrom(hands, 0.5, {{Prop::Rotation, hands->rotation + 10}},
                            timing(0, Ease::ElasticOut));
        if (object->currentFrame() == 1) releaseBunny(object);
        return;
    default:
        return;
    }
}

void PigeonTrick::releaseBunny(const WorldItem& object) {
    object->gotoAndStop(kSolvedFrame);
    world.objects->fallDown(object->childPtr("bunny"));
    UnitEngine& engine = this->engine();
    engine.makeStatus(keys::kWin);
    engine.makeStatus(kSolvedKey);
    world.later(kWinDelay, [this] { winNow(world); });
    engine.sounds().playSound("Trick_Complete_Jingle4", 0.8);
}

// Mr Bimlow conducts: his arm swings back to rest.
void PigeonTrick::swingArm(const platform::Clip& trick) {
    platform::ClipPtr arm = trick.childPtr("arm");
    if (!arm) return;
    const double rest = armRest_.value_or(arm->rotation);
    arm->rotation = rest;
    world.tweenFrom(arm, 0.5, {{Prop::Rotation, rest + 10}}, timing(0, Ease::ElasticOut));
}

void PigeonTrick::squash(const platform::ClipPtr& pigeon) {
    world.tweenFrom(pigeon, 0.7, {{Prop::ScaleX, 1.1}, {Prop::ScaleY, 0.9}},
                    timing(0, Ease::ElasticOut));
}

// The pigeon sings every note out again, fresh and unused, from its beak to its place.
// The line so far stays as it is.
void PigeonTrick::notesComeOut(const platform::Clip& trick) {
    engine().sounds().playSound("Pigeon_Coo", 0.8);
    const platform::Clip* pigeon = trick.child("duif");
    if (pigeon)
        if (platform::Clip* song = pigeon->child("binnen")) song->play();
    begin_ = false;
    const platform::Point beak =
        pigeon ? platform::Point{pigeon->x - 20, pigeon->y - 50} : platform::Point{0, 0};
    platform::Random& random = engine().random();
    platform::Tweens& tweens = engine().tweens();
    for (Note& note : notes_) {
        platform::ClipPtr clip = note.clip.lock();
        if (!clip) continue;
        tweens.killTweensOf(clip.get());
        clip->x = note.rest.x;
        clip->y = note.rest.y;
        clip->scaleX = note.scaleX;
        clip->scaleY = note.scaleY;
        clip->alpha = 1;
        clip->visible = true;
        note.used = false;
        const double seconds = random.range(0.7, 1.0);
        world.tweenFrom(clip, seconds, {{Prop::X, beak.x}, {Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
        world.tweenFrom(clip, seconds, {{Prop::Y, beak.y}}, timing(0, Ease::BackOut));
    }
}

PigeonTrick::Note* PigeonTrick::noteNumbered(int number) {
    for (Note& note : notes_)
        if (note.number == number) return &note;
    return nullptr;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::PigeonTrick>() {
    using namespace words;
    using Unit = stage::PigeonTrick;
    static constexpr TapRow taps[] = {{37, 1, R, always, CLICK(clickPigeon)}};
    static constexpr ObjectRow setUp[] = {{37, 1, MAKE(makePigeon)}};
    static constexpr MiniatureRow miniatures[] = {{"pigeon", 37}};
    static constexpr StatusReset resets[] = {
        {stage::kSingKey},
        {stage::kFatKey},
        {stage::kSolvedKey},
        {stage::kLastKey},
        statusArray(stage::kLineKey),
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
