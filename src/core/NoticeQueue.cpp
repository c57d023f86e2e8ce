#include "NoticeQueue.h"

namespace core {

bool NoticeQueue::add(const std::string& kind) {
    if (kind.empty() || !told_.insert(kind).second) return false;
    waiting_.push_back(kind);
    return true;
}

const std::string& NoticeQueue::next() const {
    static const std::string none;
    return waiting_.empty() ? none : waiting_.front();
}

void NoticeQueue::shown() {
    if (!waiting_.empty()) waiting_.pop_front();
}

} // namespace core
