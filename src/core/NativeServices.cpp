#include "NativeServices.h"

#include <algorithm>

namespace core {

int NativeServices::count(const std::string& what) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), what));
}

} // namespace core
