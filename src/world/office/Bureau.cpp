#include "Bureau.h"

namespace engine::office {

// Nothing on it changes through the day; the smartphone is an object of its own (62).
void Bureau::makeBureau(const WorldItem&) {}

} // namespace engine::office
