#pragma once

#include <string>
#include <vector>

namespace core {

// The phone's native services: immersive display mode, Back key support and the
// store review prompt. This machine has none of them, so the layer records what the
// game asked for; a phone build implements the same calls natively.
class NativeServices {
public:
    virtual ~NativeServices() = default;
    virtual void enterImmersiveMode() { asked("immersive"); }
    virtual void enableBackKey() { asked("back_key"); }
    virtual void enterInteractiveFullScreen() { asked("interactive_full_screen"); }
    virtual void createReviewService() { asked("review_service"); }
    virtual void requestReview() { asked("review"); }

    const std::vector<std::string>& requests() const { return requests_; }
    int count(const std::string& what) const;

protected:
    void asked(std::string what) { requests_.push_back(std::move(what)); }

private:
    std::vector<std::string> requests_;
};

} // namespace core
