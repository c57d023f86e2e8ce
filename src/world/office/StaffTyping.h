#pragma once

#include "platform/Clip.h"

#include <vector>

namespace engine {
class wereld1;
}

namespace engine::office {

// A staff member typing at the desk (Brannik, Ilvana): a tap on the desk's `arm` starts
// the arm and its fingers `v0` to `v9` jittering to the sound of frantic typing; the next
// tap stops them. Lives for one visit, as the unit that holds it.
class StaffTyping {
public:
    explicit StaffTyping(wereld1& world) : world_(world) {}

    // A release on the desk: true when it was on the arm (and the typing toggled).
    bool toggle(const platform::Clip& desk);
    bool typing() const { return typen_; }

private:
    void jitter(const platform::ClipPtr& part, bool isArm);

    wereld1& world_;
    bool typen_ = false;
};

} // namespace engine::office
