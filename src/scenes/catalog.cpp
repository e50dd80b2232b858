/*
 * Ties the name of each scene to the function that builds it; the level scene takes its name from
 * the loading screen and alone has a preload step.
 */
#include "scenes/catalog.h"

#include "game/screens/ui_loading.h"
#include "scenes/level_scene.h"
#include "scenes/tools/tool_scenes.h"

namespace scenes {

std::vector<SceneDefinition> Catalog() {
    return {
        {.name = "SceneLoading", .build = BuildLoadingScene},
        {.name = game::UILoading::kGameScene, .build = BuildLevelScene, .preload = PrewarmThemeBackground},
        {.name = "SceneSdkTest", .build = BuildSdkTestScene},
        {.name = "SceneLevelTest", .build = BuildLevelTestScene},
        {.name = "SceneLevelSweep", .build = BuildLevelSweepScene},
    };
}

}  // namespace scenes
