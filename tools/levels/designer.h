/// Makes up one level after another, each as hard as asked and unlike those just before it.
#pragma once

#include <map>
#include <vector>

#include "levels/level.h"
#include "levels/random.h"

namespace levels {

/// Toward one side, named by `movement`; `CCW` goes through all four.
[[nodiscard]] Shifting Shift(Movement movement, int pairsBefore = 0);

class Designer {
public:
    Designer(const std::vector<Shape>& shapes, std::uint64_t seed) : shapes_(shapes), random_(seed) {}

    /// `pressure` runs from 0, a breather, to 100, the hardest the game gets.
    [[nodiscard]] Level Design(int pressure);
    /// Tells of a level made elsewhere, so that the next ones differ from it too.
    void Remember(const Level& level);

private:
    const Shape* ChooseShape(int pressure);
    Palette ChoosePalette();
    Shifting ChooseShifting(int pressure);

    const std::vector<Shape>& shapes_;
    Random random_;
    Level previous_;
    int levelsMade_ = 0;
    std::map<int, int> shapeLastUsed_;
    std::map<Pack, int> packLastUsed_;
};

}  // namespace levels
