#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Takes the player to the app's page in the store, to rate it.
class KT_AdManager final : public Component {
public:
    static void Rate();
    [[nodiscard]] static std::string GetRateLink();
};

}  // namespace game
