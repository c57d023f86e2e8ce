#include "RatingHandler.h"

#include "core/NativeServices.h"

#include <string>

namespace services {

void RatingHandler::init() {
    core::NativeServices& service = native_;
    if (!service.reviewSupported()) return;
    service.requestApplicationId();
    if (platformNumber_ == 1) service.setReviewApplicationId(1, std::string(kAndroidId));
    if (platformNumber_ == 2) service.setReviewApplicationId(2, std::string(kIosId));
    service.setReviewPrompt(true, kLaunchesUntilPrompt, kDaysUntilPrompt, kEventsUntilPrompt);
    service.reportApplicationLaunch();
}

void RatingHandler::requestReview() {
    // Never a direct in-app review request: the service's own rate dialog, every time.
    native_.requestReview();
}

} // namespace services
