#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "scenes/prelude.h"

namespace scenes {

/// Every scene of the program. The first is the one it starts with.
[[nodiscard]] std::vector<SceneDefinition> Catalog();

}  // namespace scenes
