#pragma once

/// Works out what each cell of a new board holds, from a shape or a saved level.

#include <optional>
#include <string>

#include "game/data/saved_records.h"
#include "rules/grid.h"

namespace game {

enum class ShapeReading {
    /// Tiles, empty cells and bricks; the pictures are dealt.
    Codes,
    /// Level 1: 0 is an empty cell, any other value a picture id.
    Pictures,
};

/// A board ready to be spawned, with picture ids below `pictureCount`. A cell that the shape lacks is logged and empty.
[[nodiscard]] rules::Grid PlanBoard(const ShapeData& shape, ShapeReading reading, int pictureCount);

/// Why a shape, or a saved level on its level's shape, cannot be played; none when it can.
[[nodiscard]] std::optional<std::string> FaultOf(const ShapeData& shape);
[[nodiscard]] std::optional<std::string> FaultOf(const AtlasData& atlas);
[[nodiscard]] std::optional<std::string> FaultOf(const CurrentLevelData& saved, const ShapeData& shape);

}  // namespace game
