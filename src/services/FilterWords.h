#pragma once

#include "platform/Http.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Runtime;
}

namespace core {
class BaseClass;
}

namespace services {

// The online name check: the studio's validator approves or rejects the employee name
// typed on the laptop. The game never waits for it; the verdict arrives between frames
// and is kept as the progress value "name_approved" (1 approved, 0 rejected). Only the
// exact answers "true" and "false" count; any other answer, and any failure, leaves the
// value as it was (a failure leaves a trace line).
class FilterWords {
public:
    static constexpr std::string_view kProgressKey = "name_approved";
    // The validator answers one word: a small answer, soon.
    static constexpr platform::HttpLimits kLimits{5, 10, 256};

    // Sends the name to the validator; the verdict goes to the controller's progress
    // store when it comes. Several checks may run at once: the last answer decides.
    static void checkWord(const std::string& name, core::BaseClass& main);

    // The validator's address, ending in "/": "nameCheckUrl" in config.json, else the
    // translation service's "username_validator/". Nothing (traced) when neither is set.
    static std::optional<std::string> validatorAddress(const platform::Runtime& runtime);
    // The text as one URL query value: every byte but A-Z a-z 0-9 - _ . ~ as %XX.
    static std::string percentEncoded(std::string_view text);

    FilterWords() = delete;
};

} // namespace services
