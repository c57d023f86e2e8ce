#pragma once

namespace core {

// Class-wide mirror of setting "platform", for code without access to the controller
// (buttons choose mouse or touch handling from it). Set when the setting is first
// created.
struct Settings {
    static inline int platform = 0;
};

} // namespace core
