#include "RatingHandler.h"

#include "core/BaseClass.h"
#include "core/GameEntry.h"
#include "core/NativeServices.h"

#include <string>

namespace services {

void RatingHandler::init() {
    core::NativeServices& service = main_.entry.native;
    if (!service.reviewSupported()) return;
    service.requestApplicationId();
    const int platformNumber = main_.getSetting("platform");
    if (platformNumber == 1) service.setReviewApplicationId(1, std::string(kAndroidId));
    if (platformNumber == 2) service.setReviewApplicationId(2, std::string(kIosId));
    service.setReviewPrompt(true, kLaunchesUntilPrompt, kDaysUntilPrompt, kEventsUntilPrompt);
    service.reportApplicationLaunch();
}

void RatingHandler::requestReview() {
    // Never a direct in-app review request: the service's own rate dialog, every time.
    main_.entry.native.requestReview();
}

} // namespace services
