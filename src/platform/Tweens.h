#pragma once

#include "Clip.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

enum class Ease {
    QuadOut, // the default
    Linear,
    QuadIn,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The eased fraction for a progress t in [0, 1] (closed forms of the classic easing
// equations; back overshoot 1.70158, elastic amplitude 1 and period 0.3).
double ease(Ease e, double t);

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

struct PropValue {
    Prop prop;
    double value;
};

// Options of a tween. `owner`, when set, must still be alive for the tween to run and
// its callback to be called; a tween of a clip also stops when the clip is gone.
struct TweenOptions {
    double delay = 0;
    Ease ease = Ease::QuadOut;
    int repeat = 0;    // extra runs after the first; -1 repeats for ever
    bool yoyo = false; // every other run goes backwards
    std::function<void()> onComplete;
    std::weak_ptr<const void> owner;
};

// Tween options in one expression: a delay, an ease, what follows, and the owner that
// must still be alive for the tween to run.
inline TweenOptions after(double delay, Ease ease = Ease::QuadOut, std::function<void()> then = {},
                          std::weak_ptr<const void> owner = {}) {
    TweenOptions options;
    options.delay = delay;
    options.ease = ease;
    options.onComplete = std::move(then);
    options.owner = std::move(owner);
    return options;
}

using TweenId = std::uint64_t;

// All tweens and delayed calls, advanced on the game clock by `update`.
// Starting a tween removes the same properties from other running tweens of the
// same clip (the newer tween wins), as editors' tween engines do by default.
class Tweens {
public:
    // Tweens the clip's properties from their values when the tween starts to `to`.
    TweenId to(const ClipPtr& clip, double duration, std::initializer_list<PropValue> to,
               TweenOptions options = {});
    // Sets the properties to `from` at once and tweens them back to their current values.
    TweenId from(const ClipPtr& clip, double duration, std::initializer_list<PropValue> from,
                 TweenOptions options = {});
    // Tweens any number through a setter, from `start` to `end`.
    TweenId value(double start, double end, double duration, std::function<void(double)> set,
                  TweenOptions options = {});
    // A tween of nothing: calls `fn` after `delay` seconds.
    TweenId delayedCall(double delay, std::function<void()> fn,
                        std::weak_ptr<const void> owner = {});

    // Stops every tween and delayed call on this clip; no callbacks run.
    void killTweensOf(const Clip* clip);
    void kill(TweenId id);
    bool isTweening(const Clip* clip) const;
    bool active(TweenId id) const;
    std::size_t count() const;

    // Advances the clock by dt seconds; completed tweens call their callbacks, in
    // the order they complete. Tweens started by a callback begin on the next update.
    void update(double dt);
    void clear();
    double time() const { return time_; }

private:
    struct Tween;
    TweenId add(std::unique_ptr<Tween> t);
    void start(Tween& t);
    void sweep();
    void unlist(const Tween& t);
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;
    // The started tweens of each clip, so a starting tween finds the ones it overwrites.
    std::unordered_map<const Clip*, std::vector<Tween*>> startedOf_;
    double time_ = 0;
    TweenId nextId_ = 1;
    bool updating_ = false;

public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
};

} // namespace platform
