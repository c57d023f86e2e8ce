#pragma once

#include "platform/Http.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Runtime;
}

namespace services {

// The online name check: the studio's validator approves or rejects the employee name
// typed on the laptop. The game never waits for it; the verdict arrives between frames
// and goes to the owner's handler, which keeps it as the progress value "name_approved"
// (1 approved, 0 rejected). Only the exact answers "true" and "false" count; any other
// answer, and any failure, gives no verdict (a failure leaves a trace line).
//
// One object per game, owned by the controller (`core::BaseClass::nameCheck()`); answers
// that arrive after it has gone are dropped.
class FilterWords {
public:
    static constexpr std::string_view kProgressKey = "name_approved";
    // The validator answers one word: a small answer, soon.
    static constexpr platform::HttpLimits kLimits{5, 10, 256};

    using Verdict = std::function<void(bool approved)>;
    FilterWords(platform::Runtime& runtime, Verdict verdict)
        : runtime_(runtime), verdict_(std::move(verdict)) {}
    FilterWords(const FilterWords&) = delete;
    FilterWords& operator=(const FilterWords&) = delete;

    // Sends the name to the validator; the verdict goes to the handler when it comes.
    // Several checks may run at once: the last answer decides.
    void checkWord(const std::string& name);

    // The validator's address, ending in "/": "nameCheckUrl" in config.json, else the
    // translation service's "username_validator/". Nothing (traced) when neither is set.
    static std::optional<std::string> validatorAddress(const platform::Runtime& runtime);
    // The text as one URL query value: every byte but A-Z a-z 0-9 - _ . ~ as %XX.
    static std::string percentEncoded(std::string_view text);

private:
    platform::Runtime& runtime_;
    Verdict verdict_;
    // Answers hold this weakly: none reaches a check that has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace services
