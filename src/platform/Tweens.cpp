#include "Tweens.h"

#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Steps of 1/60 s do not add up to whole seconds exactly; ends and delays this close
// count as reached, so a one-second tween ends on the 60th step and not the 61st.
constexpr double kTimeEpsilon = 1e-9;

double& field(Clip& clip, Prop prop) {
    switch (prop) {
    case Prop::X:
        return clip.x;
    case Prop::Y:
        return clip.y;
    case Prop::ScaleX:
        return clip.scaleX;
    case Prop::ScaleY:
        return clip.scaleY;
    case Prop::Rotation:
        return clip.rotation;
    case Prop::Alpha:
        return clip.alpha;
    }
    return clip.x;
}

// A weak pointer that was never given an object (as opposed to one whose object died).
bool neverSet(const std::weak_ptr<const void>& p) {
    const std::weak_ptr<const void> empty;
    return !p.owner_before(empty) && !empty.owner_before(p);
}

} // namespace

struct Tweens::Tween {
    struct Channel {
        Prop prop = Prop::X;
        double start = 0;
        double end = 0;
    };

    TweenId id = 0;
    // What is tweened: properties of a clip, one number through a setter, or nothing.
    ClipRef clip;
    const Clip* clipKey = nullptr; // the clip's address, to find its tweens
    std::vector<Channel> channels;
    std::function<void(double)> set;
    bool startsFixed = false; // start values known at creation (from- and value tweens)

    double duration = 0;
    TweenOptions options;
    bool hasOwner = false;

    double elapsed = 0; // seconds advanced so far, delay included
    bool started = false;
    bool dead = false;   // runs no more; swept out at the end of the update
    bool killed = false; // stopped before its end: its callback must not run

    bool forever() const { return options.repeat < 0; }
    double runs() const { return forever() ? 0 : options.repeat + 1.0; }
    double totalTime() const { return options.delay + duration * runs(); }

    bool expired() const {
        return (clipKey && clip.expired()) || (hasOwner && options.owner.expired());
    }
    bool live() const { return !dead && !expired(); }

    void apply(double eased) {
        if (clipKey) {
            const ClipPtr c = clip.lock();
            if (!c) return;
            for (const Channel& ch : channels)
                field(*c, ch.prop) = std::lerp(ch.start, ch.end, eased);
        } else if (set && !channels.empty()) {
            set(std::lerp(channels.front().start, channels.front().end, eased));
        }
    }

    // Shows the tween at its current time; true when it has finished (final values set).
    // A tween of no length finishes at once, even one that repeats for ever.
    bool render() {
        const bool backToStart = options.yoyo && !forever() && options.repeat % 2 == 1;
        const double run = std::max(0.0, elapsed - options.delay);
        if (duration <= 0 || (!forever() && run + kTimeEpsilon >= duration * runs())) {
            apply(backToStart ? 0 : 1);
            return true;
        }
        const double cycles = run / duration;
        const double index = std::floor(cycles);
        const double within = cycles - index;
        const bool backwards = options.yoyo && std::fmod(index, 2.0) >= 1;
        apply(ease(options.ease, backwards ? 1 - within : within));
        return false;
    }

    // One channel per property; a property named twice keeps its last value.
    static std::vector<Channel> channelsOf(std::initializer_list<PropValue> values) {
        std::vector<Channel> out;
        out.reserve(values.size());
        for (const PropValue& v : values) {
            auto same = std::find_if(out.begin(), out.end(),
                                     [&](const Channel& ch) { return ch.prop == v.prop; });
            if (same != out.end())
                same->end = v.value;
            else
                out.push_back({v.prop, 0, v.value});
        }
        return out;
    }

    bool hasProp(Prop p) const {
        return std::any_of(channels.begin(), channels.end(),
                           [p](const Channel& ch) { return ch.prop == p; });
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenId Tweens::add(std::unique_ptr<Tween> t) {
    t->id = nextId_++;
    t->hasOwner = !neverSet(t->options.owner);
    t->duration = std::max(0.0, t->duration);
    const TweenId id = t->id;
    (updating_ ? added_ : tweens_).push_back(std::move(t));
    return id;
}

TweenId Tweens::to(const ClipPtr& clip, double duration, std::initializer_list<PropValue> to,
                   TweenOptions options) {
    if (!clip) {
        trace("tweens: to() without a clip, ignored");
        return 0;
    }
    auto t = std::make_unique<Tween>();
    t->clip = clip;
    t->clipKey = clip.get();
    t->channels = Tween::channelsOf(to);
    t->duration = duration;
    t->options = std::move(options);
    return add(std::move(t));
}

TweenId Tweens::from(const ClipPtr& clip, double duration, std::initializer_list<PropValue> from,
                     TweenOptions options) {
    if (!clip) {
        trace("tweens: from() without a clip, ignored");
        return 0;
    }
    auto t = std::make_unique<Tween>();
    t->clip = clip;
    t->clipKey = clip.get();
    t->channels = Tween::channelsOf(from);
    for (auto& ch : t->channels) {
        double& v = field(*clip, ch.prop);
        ch.start = ch.end;
        ch.end = v;
        v = ch.start;
    }
    t->startsFixed = true;
    t->duration = duration;
    t->options = std::move(options);
    return add(std::move(t));
}

TweenId Tweens::value(double start, double end, double duration, std::function<void(double)> set,
                      TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->channels.push_back({Prop::X, start, end});
    t->set = std::move(set);
    t->startsFixed = true;
    t->duration = duration;
    t->options = std::move(options);
    return add(std::move(t));
}

TweenId Tweens::delayedCall(double delay, std::function<void()> fn,
                            std::weak_ptr<const void> owner) {
    auto t = std::make_unique<Tween>();
    t->startsFixed = true;
    t->options.delay = delay;
    t->options.onComplete = std::move(fn);
    t->options.owner = std::move(owner);
    return add(std::move(t));
}

// The delay has passed: a to-tween takes its start values now, and the properties it
// tweens are taken away from the clip's other running tweens.
void Tweens::start(Tween& t) {
    t.started = true;
    if (!t.clipKey) return;
    if (!t.startsFixed) {
        const ClipPtr c = t.clip.lock();
        if (!c) return;
        for (auto& ch : t.channels)
            ch.start = field(*c, ch.prop);
    }
    std::vector<Tween*>& started = startedOf_[t.clipKey];
    for (Tween* o : started) {
        // A dead clip's tweens may still be listed under an address a new clip now has.
        if (o->dead || o->clip.expired()) continue;
        const std::size_t before = o->channels.size();
        std::erase_if(o->channels, [&](const Tween::Channel& ch) { return t.hasProp(ch.prop); });
        if (before > 0 && o->channels.empty()) o->dead = o->killed = true;
    }
    started.push_back(&t);
}

void Tweens::unlist(const Tween& t) {
    auto it = startedOf_.find(t.clipKey);
    if (it == startedOf_.end()) return;
    std::erase(it->second, &t);
    if (it->second.empty()) startedOf_.erase(it);
}

void Tweens::update(double dt) {
    if (updating_) {
        trace("tweens: update() called from a tween callback, ignored");
        return;
    }
    if (!(dt > 0)) dt = 0;
    time_ += dt;
    updating_ = true;

    // Advance everything first, then run the callbacks of the finished tweens in the
    // order they finished within this step (ties keep the order the tweens were made).
    struct Finished {
        Tween* tween;
        double at; // seconds into this step
    };
    std::vector<Finished> finished;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.dead) continue;
        if (t.expired()) {
            t.dead = t.killed = true;
            continue;
        }
        t.elapsed += dt;
        if (!t.started) {
            if (t.elapsed + kTimeEpsilon < t.options.delay) continue;
            start(t);
        }
        if (t.render()) {
            t.dead = true;
            const double at = t.totalTime() - (t.elapsed - dt);
            finished.push_back({&t, std::clamp(at, 0.0, dt)});
        }
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const Finished& a, const Finished& b) { return a.at < b.at; });
    for (const Finished& f : finished) {
        Tween& t = *f.tween;
        if (t.killed || t.expired() || !t.options.onComplete) continue;
        auto callback = std::move(t.options.onComplete);
        callback();
    }
    updating_ = false;
    sweep();
}

// Drops the tweens that are done and lets the ones made during the update join. The
// dropped ones are destroyed last, so whatever their callbacks held may call back in.
void Tweens::sweep() {
    std::vector<std::unique_ptr<Tween>> done;
    auto keep = std::stable_partition(tweens_.begin(), tweens_.end(),
                                      [](const auto& t) { return !t->dead; });
    std::move(keep, tweens_.end(), std::back_inserter(done));
    for (const auto& t : done)
        if (t->started && t->clipKey) unlist(*t);
    tweens_.erase(keep, tweens_.end());
    for (auto& t : added_)
        (t->dead ? done : tweens_).push_back(std::move(t));
    added_.clear();
}

void Tweens::killTweensOf(const Clip* clip) {
    if (!clip) return;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->clipKey == clip) t->dead = t->killed = true;
    if (!updating_) sweep();
}

void Tweens::kill(TweenId id) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t->id == id) t->dead = t->killed = true;
    if (!updating_) sweep();
}

bool Tweens::isTweening(const Clip* clip) const {
    if (!clip) return false;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->clipKey == clip && t->live()) return true;
    return false;
}

bool Tweens::active(TweenId id) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->id == id) return t->live();
    return false;
}

std::size_t Tweens::count() const {
    std::size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        n += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const auto& t) { return t->live(); }));
    return n;
}

void Tweens::clear() {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            t->dead = t->killed = true;
    if (!updating_) sweep();
}

} // namespace platform
