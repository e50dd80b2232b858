#pragma once

/// The shapes of motion: named easings and curves through keys.

#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, InOutSine, OutCubic, InBack, OutBack };

/// Maps progress, 0 to 1, to the share of the way covered.
[[nodiscard]] float Eased(Ease ease, float progress);

/// A cubic Hermite curve, level beyond its ends.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

}  // namespace engine
