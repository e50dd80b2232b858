#pragma once

/// Loads the game's scene behind the loading screen, lighting three marks while it waits.

#include <array>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class UILoading final : public Component {
public:
    static constexpr const char* kGameScene = "SceneLevel";

    Routine StartLoadScene();

    std::array<Ref<SceneObject>, 3> activeApples;

private:
    void OnStart() override { StartRoutine(StartLoadScene()); }
};

}  // namespace game
