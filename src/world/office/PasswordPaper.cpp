#include "PasswordPaper.h"

#include "OfficeParts.h"

namespace engine::office {

// The label over the code; the code itself is drawn on the paper.
void PasswordPaper::makePasswordPaper(const WorldItem& object) {
    if (object) fitLabel(*object, "txt", "laptop_password");
}

} // namespace engine::office
