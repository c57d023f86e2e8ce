#pragma once

#include <string>

namespace platform {

// Whether a web request at address `from` may follow a redirect to `to`. Every hop
// keeps to the rule of the first: https anywhere, plain http only on this machine
// (127.0.0.1, localhost, ::1). A redirect from https never goes to plain http, and no
// redirect leads to another scheme. When it may not, `why` says so.
bool redirectAllowed(const std::string& from, const std::string& to, std::string& why);

} // namespace platform
