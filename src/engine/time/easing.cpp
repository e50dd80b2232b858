/*
 * Turns progress or time into a value by arithmetic alone, keeping no state between calls. Named
 * easings are closed formulas, while a curve blends the two keys around the given time. Both hold
 * their end values outside their range.
 */
#include "engine/time/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Dips below 0 before rising: at 0.5 it gives about -0.088.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    const float t = progress;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            // InBack turned about the middle, so it overshoots 1 instead: about 1.088 at 0.5.
            return 1 - InBack(left);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the span below is above 0 even when keys share a time.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float left = 1 - t;
    // Tangents are slopes in value per unit of time, hence the factor `span`.
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) +
           span * t * left * (left * previous.outTangent - t * next->inTangent);
}

}  // namespace engine
