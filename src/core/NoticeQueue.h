#pragma once

#include <deque>
#include <set>
#include <string>

namespace core {

// The notices waiting for the player (pop-up kinds such as "save_unread"), in the order
// they came up. Each kind is told once per run: one that is waiting or was shown
// already is not queued again.
class NoticeQueue {
public:
    // False when the notice was waiting or shown already.
    bool add(const std::string& kind);
    // The notice to show next; empty when none is waiting.
    const std::string& next() const;
    // The next notice has been shown.
    void shown();
    bool empty() const { return waiting_.empty(); }

private:
    std::deque<std::string> waiting_;
    std::set<std::string> told_; // every kind queued this run
};

} // namespace core
