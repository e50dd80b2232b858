/// The normal levels and the challenges, in the order of their tables.
#pragma once

#include <vector>

#include "levels/level.h"

namespace levels {

[[nodiscard]] std::vector<Level> DesignCampaign(const std::vector<Shape>& shapes);

struct ChallengeSet {
    std::vector<Challenge> challenges;
    /// The challenges' levels, then their second layers.
    std::vector<Level> levels;
};

[[nodiscard]] ChallengeSet DesignChallenges(const std::vector<Shape>& shapes);

}  // namespace levels
