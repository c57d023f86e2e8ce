// The easing curves of the tween manager: closed forms of the classic easing equations.
// Every curve maps progress 0 to exactly 0 and progress 1 to exactly 1; progress outside
// [0, 1] is clamped.

#include "Tweens.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kBackOvershoot = 1.70158;
// The in-out back curve overshoots as far as the one-sided curves do over half the time.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;

double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return t * (2 - t);
}
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double backIn(double t, double s) {
    return t * t * ((s + 1) * t - s);
}
double backOut(double t, double s) {
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
double backInOut(double t) {
    const double s = kBackInOutOvershoot;
    return t < 0.5 ? backIn(2 * t, s) / 2 : backOut(2 * t - 1, s) / 2 + 0.5;
}

// Four parabolic hops of falling height, touching 1 at each landing.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double w = 2.75;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? bounceIn(2 * t) / 2 : bounceOut(2 * t - 1) / 2 + 0.5;
}

// A decaying sine with amplitude 1 and period 0.3; the phase shift of a quarter period
// makes it start at 0. The in curve is the out curve mirrored in time and value.
double elasticOut(double t) {
    constexpr double p = kElasticPeriod;
    constexpr double twoPi = 2 * std::numbers::pi;
    return std::exp2(-10 * t) * std::sin((t - p / 4) * twoPi / p) + 1;
}
double elasticIn(double t) {
    return 1 - elasticOut(1 - t);
}
// The in-out curve joins the in curve and the out curve, each squeezed into half the
// time, so it keeps the same period 0.3 (per half) as the one-sided curves.
double elasticInOut(double t) {
    return t < 0.5 ? elasticIn(2 * t) / 2 : elasticOut(2 * t - 1) / 2 + 0.5;
}

} // namespace

double ease(Ease e, double t) {
    if (!(t > 0)) return 0; // also catches NaN
    if (t >= 1) return 1;
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return quadIn(t);
    case Ease::QuadOut:
        return quadOut(t);
    case Ease::QuadInOut:
        return quadInOut(t);
    case Ease::BackIn:
        return backIn(t, kBackOvershoot);
    case Ease::BackOut:
        return backOut(t, kBackOvershoot);
    case Ease::BackInOut:
        return backInOut(t);
    case Ease::BounceIn:
        return bounceIn(t);
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::BounceInOut:
        return bounceInOut(t);
    case Ease::ElasticIn:
        return elasticIn(t);
    case Ease::ElasticOut:
        return elasticOut(t);
    case Ease::ElasticInOut:
        return elasticInOut(t);
    }
    return t;
}

} // namespace platform
