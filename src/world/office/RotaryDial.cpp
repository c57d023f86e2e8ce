/*
 * Turns a released hole and angle into a digit, then feeds it to a separate match counter for each
 * known number.
 */
#include "RotaryDial.h"

#include "PhoneNumbers.h"

#include <cstddef>

namespace engine::office {

std::optional<int> RotaryDial::digit(int hole, double rotation) {
    // Hole 3 counts from 91 degrees, 3 * 17 + 40.
    if (hole < 1 || hole > kHoles || turned(rotation) < threshold(hole)) return std::nullopt;
    return hole % kHoles;
}

std::string_view RotaryDial::number(Target target) {
    switch (target) {
    case cakeShop:
        return phone::kCakeShop;
    case studio:
        return phone::kStudio;
    case hidden:
    case kTargets:
        break;
    }
    return phone::kHidden;
}

void RotaryDial::dialled(int digit) {
    for (int t = 0; t < kTargets; ++t) {
        const std::string_view digits = number(static_cast<Target>(t));
        int& count = counters_[static_cast<std::size_t>(t)];
        // The size check comes first because a finished count would index past the last digit.
        const bool next = static_cast<std::size_t>(count) < digits.size() &&
                          digits[static_cast<std::size_t>(count)] - '0' == digit;
        count = next ? count + 1 : 0;
    }
}

// Holds only until the next digit, which resets a full count to 0.
bool RotaryDial::complete(Target target) const {
    return static_cast<std::size_t>(counters_[target]) == number(target).size();
}

} // namespace engine::office
