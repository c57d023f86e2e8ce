#pragma once

// The telephone numbers of the office's two telephones and the smartphone's mailbox code.
// The mails and notes on the smartphone tell the player where to find them.
#include <string_view>

namespace engine::office::phone {

inline constexpr std::string_view kCakeShop = "48213";     // DovuvEdevIdoz, the cake shop
inline constexpr std::string_view kStudio = "03185550172"; // Tolvane's own line
inline constexpr std::string_view kHidden = "7734921";     // Ulvard's private line
inline constexpr std::string_view kMailboxCode = "2604";   // the smartphone's mailbox

} // namespace engine::office::phone
