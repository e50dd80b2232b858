#pragma once

/// The three marks that show a level's rating on its button.

#include <array>

#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace game {

inline constexpr int kStarsPerLevel = 3;
using StarMarks = std::array<Ref<SceneObject>, kStarsPerLevel>;

inline void ShowStars(const StarMarks& marks, int stars) {
    for (int i = 0; i < kStarsPerLevel; ++i) marks[i]->SetActive(i < stars);
}

}  // namespace game
