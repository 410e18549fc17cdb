/*
 * Defines the starting form of each curve once and derives the others by turning it round or
 * joining two halves. Eased fixes both ends at exactly 0 and 1, but between them the Back curves
 * leave that range.
 */
#include "engine/Ease.h"

#include "engine/Math.h"

namespace hangars {
namespace {

// Overshoots by a tenth of the way.
constexpr float kOvershoot = 1.70158F;
constexpr float kOvershootOfHalf = kOvershoot * 1.525F;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// The formula gives about 0.001 at 0, so the start is set by hand.
float Expo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float BackOfHalf(float t) { return t * t * ((kOvershootOfHalf + 1) * t - kOvershootOfHalf); }

// Runs the curve backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half covers half the way in half the time: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            // The same curve as InOut(Sine, t), in one expression.
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::OutQuart:
            return Out(Quart, t);
        case Ease::InOutExpo:
            return InOut(Expo, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(BackOfHalf, t);
    }
    return t;
}

}  // namespace hangars
