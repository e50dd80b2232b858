/// Turns designs into the JSON that the game loads: one record a line, and no field that has its default.
#pragma once

#include <string>
#include <vector>

#include "levels/level.h"

namespace levels {

/// Gathers the atlases that levels use, each once.
class AtlasTable {
public:
    int PositionOf(const Level& level);
    [[nodiscard]] std::string Json() const;

private:
    std::vector<std::string> records_;
};

[[nodiscard]] std::string LevelsJson(const std::vector<Level>& levels, AtlasTable& atlases);
[[nodiscard]] std::string ChallengesJson(const std::vector<Challenge>& challenges);
[[nodiscard]] std::string ShapeJson(const Shape& shape);

}  // namespace levels
