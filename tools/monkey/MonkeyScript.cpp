/*
 * Turns a seed and a count into the lines of a random scenario. After two header lines, one Writer
 * is asked for a line per event: it draws a kind by weight, then draws that kind's arguments. The
 * two decks and all the draws share one generator, so a draw added, removed or moved can change
 * everything written after it for the same seed.
 */
#include "MonkeyScript.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

namespace tools {

namespace {

constexpr int kDesignWidth = 800, kDesignHeight = 480;
constexpr int kEdge = 12;           // presses may land this far outside the design area
constexpr int kHighestObject = 116; // objects are named d1 .. d116
constexpr int kInventorySlots = 29;

// A new kind needs a row in kMix to be drawn and a case in Writer::event() to be written.
enum class Kind {
    TapPoint,
    TapObject,
    Press,
    Release,
    Move,
    DragPoints,
    DragItem,
    Circle,
    Back,
    Goto,
    Give,
    Wait,
    Frames,
    BackToGame,
    Restart,
};

struct Weighted {
    Kind kind;
    int weight;
};

// How often each kind of event comes, out of the sum of the weights. Pointer events
// dominate; moves between views and gifts come often enough to reach every view and
// item many times in a long run; a restart is rare, as it costs a whole start.
constexpr Weighted kMix[] = {
    {Kind::TapPoint, 300}, {Kind::TapObject, 120}, {Kind::Press, 40},    {Kind::Release, 40},
    {Kind::Move, 60},      {Kind::DragPoints, 60}, {Kind::DragItem, 50}, {Kind::Circle, 35},
    {Kind::Back, 30},      {Kind::Goto, 60},       {Kind::Give, 30},     {Kind::Wait, 50},
    {Kind::Frames, 40},    {Kind::BackToGame, 20}, {Kind::Restart, 1},
};

// Takes the values of a list in rounds: each round is the whole list, shuffled.
class Deck {
public:
    Deck(std::vector<int> values, std::mt19937_64& random)
        : values_(std::move(values)), random_(random) {}

    bool empty() const { return values_.empty(); }
    int next() {
        // Position 0 marks the start of a round, so a list of three is shuffled on calls 1, 4, 7
        // and so on. A value cannot repeat within a round unless the list holds it twice, but the
        // last of one round may come first in the next.
        if (at_ == 0) std::shuffle(values_.begin(), values_.end(), random_);
        int value = values_[at_];
        // Dividing by the size rules out an empty list, so callers check empty() first.
        at_ = (at_ + 1) % values_.size();
        return value;
    }

private:
    std::vector<int> values_;
    std::mt19937_64& random_;
    std::size_t at_ = 0;
};

class Writer {
public:
    Writer(const MonkeyWorld& world, std::uint64_t seed)
        : random_(seed), positions_(world.positions, random_), items_(world.items, random_) {
        std::vector<int> weights;
        for (const Weighted& w : kMix)
            weights.push_back(w.weight);
        // The distribution returns an index into kMix, so the weights must be pushed in table
        // order. They sum to 936: TapPoint comes 300 times in 936, about 32%, and Restart once.
        pick_ = std::discrete_distribution<int>(weights.begin(), weights.end());
    }

    std::string event() {
        Kind kind = kMix[pick_(random_)].kind;
        // Without positions or items the event becomes a tap, which keeps next() off an empty deck
        // and still yields one line. With both lists empty, taps on points get 390 of the 936
        // shares.
        if ((kind == Kind::Goto && positions_.empty()) || (kind == Kind::Give && items_.empty()))
            kind = Kind::TapPoint;
        switch (kind) {
        case Kind::TapPoint:
            return "tap " + point();
        case Kind::TapObject:
            return "tap " + object();
        case Kind::Press:
            return "press " + point();
        case Kind::Release:
            return "release " + point();
        case Kind::Move:
            return "move " + point();
        case Kind::DragPoints:
            return "drag " + point() + " to " + (chance(0.3) ? object() : point()) + over(0.1, 0.8);
        case Kind::DragItem:
            return "drag slot " + std::to_string(between(1, kInventorySlots)) + " to " +
                   (chance(0.6) ? object() : point()) + over(0.1, 0.8);
        case Kind::Circle:
            return "circle " + point() + " " + std::to_string(between(-720, 720)) + " radius " +
                   std::to_string(between(15, 120)) + over(0.2, 1.2);
        case Kind::Back:
            return "key back";
        case Kind::Goto:
            return "goto " + std::to_string(positions_.next());
        case Kind::Give:
            return "give " + std::to_string(items_.next());
        case Kind::Wait:
            // One wait in ten is drawn from the range up to 3 seconds, the others stop at 0.8.
            return "wait " + seconds(0.05, chance(0.1) ? 3.0 : 0.8);
        case Kind::Frames:
            return "frames " + std::to_string(between(1, 20));
        case Kind::BackToGame:
            // Half of these open the manager; the two buttons get a quarter each.
            return chance(0.5)
                       ? "open manager"
                       : std::string("tap button \"") + (chance(0.5) ? "Start" : "Continue") + "\"";
        case Kind::Restart:
            return "restart";
        }
        // Reached only by a kind that has no case above, so that the caller still gets a line.
        return "frames 1";
    }

private:
    // Both ends are included, so between(1, 29) can name the first slot and the last.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::string point() {
        // With the edge of 12, x runs from -12 to 812 and y from -12 to 492.
        return std::to_string(between(-kEdge, kDesignWidth + kEdge)) + " " +
               std::to_string(between(-kEdge, kDesignHeight + kEdge));
    }
    std::string object() { return "world.d" + std::to_string(between(1, kHighestObject)); }
    std::string seconds(double low, double high) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f",
                      std::uniform_real_distribution<double>(low, high)(random_));
        return text;
    }
    std::string over(double low, double high) { return " over " + seconds(low, high); }

    // The decks hold references to this generator, so it must live as long as they do. A copied
    // Writer would have decks that still draw from the original's generator.
    std::mt19937_64 random_;
    Deck positions_, items_;
    std::discrete_distribution<int> pick_;
};

} // namespace

std::vector<std::string> monkeyScript(const MonkeyWorld& world, std::uint64_t seed,
                                      std::int64_t events) {
    std::vector<std::string> lines{"# a monkey run: seed " + std::to_string(seed) + ", " +
                                       std::to_string(events) + " events",
                                   "keep going"};
    Writer writer(world, seed);
    // A count of zero or less leaves just the two header lines.
    for (std::int64_t i = 0; i < events; ++i)
        lines.push_back(writer.event());
    return lines;
}

} // namespace tools
