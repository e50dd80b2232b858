/// How a score becomes a rating of up to three stars.
#pragma once

#include <array>

namespace rules {

using StarThresholds = std::array<int, 3>;

/// Each further star takes half the first one's score more.
[[nodiscard]] constexpr StarThresholds ThresholdsFor(int firstStarScore) {
    const int half = firstStarScore / 2;
    return {firstStarScore, firstStarScore + half, firstStarScore + 2 * half};
}

[[nodiscard]] constexpr int StarsFor(int score, const StarThresholds& thresholds) {
    int stars = 0;
    for (const int threshold : thresholds) stars += score >= threshold ? 1 : 0;
    return stars;
}

}  // namespace rules
