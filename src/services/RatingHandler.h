#pragma once

#include <string_view>

namespace core {
class NativeServices;
}

namespace services {

// The store review prompt on phones, through the platform's review service (the entry
// object's native services). `init` configures the service once at start-up so that it
// offers its prompt by itself after the third launch; `requestReview` shows the
// service's rate dialog (the end screen asks for it every time it opens). The platform
// number (the setting "platform": 1 Android, 2 iOS) picks the application id.
class RatingHandler {
public:
    static constexpr std::string_view kAndroidId = "air.com.Tolvane.Velmora";
    static constexpr std::string_view kIosId = "5093318742";
    static constexpr int kLaunchesUntilPrompt = 3;
    static constexpr int kDaysUntilPrompt = -1;   // no condition on days
    static constexpr int kEventsUntilPrompt = -1; // no condition on events

    RatingHandler(core::NativeServices& native, int platformNumber)
        : native_(native), platformNumber_(platformNumber) {}

    void init();
    void requestReview();

private:
    core::NativeServices& native_;
    int platformNumber_;
};

} // namespace services
