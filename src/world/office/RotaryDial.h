#pragma once

// The rules of the rotary dial, apart from its view: how far a finger hole may turn the
// dial, how far it must turn for its digit to count, and the numbers the dial watches for.
#include <array>
#include <optional>
#include <string_view>

namespace engine::office {

class RotaryDial {
public:
    static constexpr int kHoles = 10; // holes 1 to 9 dial their digit, hole 10 dials 0

    // The largest turn, in degrees, of the dial held by hole `hole`: it then meets the
    // finger stop.
    static double maximum(int hole) { return hole * 27 + 40; }
    // The turn the dial must have reached when let go for the hole's digit to count.
    static double threshold(int hole) { return hole * 17 + 40; }
    // The turn as 0 to 360 degrees from the rotation the display reports (-180 to 180).
    static double turned(double rotation) { return rotation < 0 ? rotation + 360 : rotation; }
    // The digit dialled by letting go of hole `hole` at `rotation`; none when the dial was
    // let go short of the threshold or no hole was held.
    static std::optional<int> digit(int hole, double rotation);

    // The three numbers the dial watches for, in the order they are tried.
    enum Target { cakeShop, studio, hidden, kTargets };

    // A digit was dialled: each number's count of matching digits moves on when the
    // digit is its next one, and starts again at 0 when it is not.
    void dialled(int digit);
    // True when the whole number has been dialled (its last digit was the last one).
    bool complete(Target target) const;
    int counter(Target target) const { return counters_[target]; }

private:
    static std::string_view number(Target target);
    std::array<int, kTargets> counters_{};
};

} // namespace engine::office
