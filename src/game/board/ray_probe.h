#pragma once

/// Lets the path search see the running board, by casting rays against the colliders of its tiles and bricks.

#include "engine/core/math.h"
#include "game/prelude.h"
#include "rules/board_layout.h"
#include "rules/path_search.h"

namespace game {

/// In the world, where y points up.
[[nodiscard]] Vec2 UnitVector(rules::Direction direction);

class RayProbe final : public rules::Probe {
public:
    explicit RayProbe(const rules::BoardLayout& layout) : layout_(layout) {}

    [[nodiscard]] rules::Sight Look(rules::Cell from, rules::Direction direction) const override;

private:
    rules::BoardLayout layout_;
};

}  // namespace game
