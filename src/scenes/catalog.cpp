#include "scenes/catalog.h"

#include "game/screens/ui_loading.h"
#include "scenes/level_scene.h"

namespace scenes {

std::vector<SceneDefinition> Catalog() {
    return {
        {.name = "SceneLoading", .build = BuildLoadingScene},
        {.name = game::UILoading::kGameScene, .build = BuildLevelScene},
    };
}

}  // namespace scenes
