#pragma once

#include <string>
#include <vector>

namespace core {

// The phone's native services: immersive display mode, Back key support and the
// store review service. This machine has none of them, so the layer records what the
// game asked for (each call as a short line, parameters after a space); a phone build
// implements the same calls natively.
class NativeServices {
public:
    virtual ~NativeServices() = default;
    virtual void enterImmersiveMode() { asked("immersive"); }
    virtual void enableBackKey() { asked("back_key"); }
    virtual void enterInteractiveFullScreen() { asked("interactive_full_screen"); }

    // --- the store review service ---
    // Whether the device offers the service; the recording layer answers `reviewOffered`.
    virtual bool reviewSupported() {
        asked("review_supported");
        return reviewOffered;
    }
    // Asks the service for the application's own id (its answer is not used).
    virtual void requestApplicationId() { asked("review_request_app_id"); }
    // The application id for the service's Android (platform 1) or iOS (2) side.
    virtual void setReviewApplicationId(int platformNumber, const std::string& id);
    // When the service offers its prompt by itself; -1 sets no condition.
    virtual void setReviewPrompt(bool automatic, int launches, int days, int events);
    // One more application launch, counted toward the prompt.
    virtual void reportApplicationLaunch() { asked("review_launch"); }
    // Shows the service's rate dialog.
    virtual void requestReview() { asked("review"); }

    bool reviewOffered = true;

    const std::vector<std::string>& requests() const { return requests_; }
    int count(const std::string& what) const;

protected:
    void asked(std::string what) { requests_.push_back(std::move(what)); }

private:
    std::vector<std::string> requests_;
};

} // namespace core
