#pragma once

#include <cstring>
#include <type_traits>

namespace platform {

// The bits of a value as another type of the same size (std::bit_cast, which not every
// standard library of ours has yet).
template <class To, class From> To bitCast(const From& value) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To out;
    std::memcpy(&out, &value, sizeof(To));
    return out;
}

} // namespace platform
