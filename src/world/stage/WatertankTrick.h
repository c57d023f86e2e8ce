#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <array>

namespace engine::stage {

// The water tank (view 36, act 19): Mr Bimlow hangs chained in the water; three of the
// thirty-one keys that float about fit his three locks.
class WatertankTrick : public Puzzle {
public:
    static constexpr int kKeys = 31;
    static constexpr int kLocks = 3;

    using Puzzle::Puzzle;

    void makeWatertank(const WorldItem& object);
    void clickWatertank(const WorldItem& object, int selectedNum, bool release);

private:
    struct Rest {
        platform::Point at;
        double rotation = 0;
    };

    void sway(const platform::ClipPtr& bimlow);
    void drift(const platform::ClipPtr& key, int n);
    void releaseKeys(const WorldItem& object);
    bool tapLock(const WorldItem& object, int n, platform::Clip* dragged);
    void dropPart(platform::Clip& lock, platform::Clip& bimlow, const char* part);
    void wiggle(const platform::ClipPtr& lock, int n);
    void checkFree(const WorldItem& object);
    platform::Clip* draggedKey(const platform::Clip& trick) const;

    std::array<Rest, kKeys> keyRest_{};
    std::array<double, kLocks> lockRest_{};
};

} // namespace engine::stage
