/*
 * Builds the request lines for the review calls that take parameters, and counts recorded lines by
 * their exact text.
 */
#include "NativeServices.h"

#include <algorithm>

namespace core {

// Any platform number other than 2 is recorded as Android.
void NativeServices::setReviewApplicationId(int platformNumber, const std::string& id) {
    asked(std::string(platformNumber == 2 ? "review_app_id_ios " : "review_app_id_android ") + id);
}

// An automatic prompt with 3, -1 and 0 is recorded as "review_prompt auto 3 -1 0".
void NativeServices::setReviewPrompt(bool automatic, int launches, int days, int events) {
    asked("review_prompt " + std::string(automatic ? "auto" : "manual") + " " +
          std::to_string(launches) + " " + std::to_string(days) + " " + std::to_string(events));
}

// Matches whole lines: "review" does not count "review_launch".
int NativeServices::count(const std::string& what) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), what));
}

} // namespace core
