#pragma once

/// The templates of what stands and moves on the board.

#include "engine/render/world_renderers.h"
#include "engine/scene/template.h"
#include "scenes/kit/kit.h"

namespace scenes {

/// The sorting orders of the world, from the tiles up.
namespace layer {
inline constexpr int kTiles = kit::order::kBoard;
inline constexpr int kTileMarks = kTiles + 1;
inline constexpr int kLine = kTiles + 2;
inline constexpr int kEffects = kTiles + 3;
inline constexpr int kTutorial = kTiles + 4;
/// For the stars that fly to the top bar, and a hammer raised over the top row.
inline constexpr int kOverBars = kit::order::kOverScreens;
}  // namespace layer

/// Of a tile's picture, in world units.
inline constexpr float kPictureSize = 1.76f;

/// A picture in the world that fits a square of `size`.
SpriteRenderer& WorldPicture(SceneObject& parent, std::string name, Sprite sprite, float size, int sortingOrder,
                             Vec2 position = {});
/// A rig in the world, `unitsPerRigUnit` being its scale.
Skeleton& WorldRig(SceneObject& parent, std::string_view rig, float unitsPerRigUnit, int sortingOrder);
/// A template whose copies go back to the pool when the level closes.
[[nodiscard]] Template LevelTemplate(std::string name, Template::Builder build);

[[nodiscard]] Template TileTemplate();
[[nodiscard]] Template BrickTemplate();

[[nodiscard]] Template LineTemplate();
[[nodiscard]] Template ScoreStarTemplate();
[[nodiscard]] Template SparkleTemplate();
[[nodiscard]] Template RunTemplate();
[[nodiscard]] Template ButterflyTemplate();
[[nodiscard]] Template FlyingHammerTemplate();
[[nodiscard]] Template BlastTemplate();

}  // namespace scenes
