#pragma once

/// The board's look, for pictures of it on a canvas.

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "scenes/prelude.h"

namespace scenes {

SceneObject& MockTile(SceneObject& parent, std::string_view picture, Vec2 position, float size);
/// The face of a bomb card: all red, so that it is found at a glance on a full board. Returns its counter.
Image& AddBombFace(SceneObject& parent, float size);
/// The glowing line of a match, for tiles of `tileSize`, in the world or on a canvas.
void AddMatchLine(SceneObject& parent, float tileSize, int sortingOrder, const std::vector<Vec2>& points = {});

}  // namespace scenes
