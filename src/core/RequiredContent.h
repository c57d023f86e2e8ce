#pragma once

#include "platform/Library.h"

#include <span>

namespace core {

// Every symbol the game creates by name, in the content file that holds it, with the
// frames the game shows of it. The game refuses to start, and content_check reports,
// when the content lacks one: without it a screen or a view would come up black. A test
// holds the list to the names the code creates.
std::span<const platform::RequiredSymbol> requiredContent();

} // namespace core
