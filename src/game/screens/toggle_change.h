#pragma once

/// Gives the toggle on its object the look of its state.

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class ToggleChange final : public Component {
public:
    void OnToggleChange();

    Ref<Image> panel;
    /// On, off.
    std::array<Ref<SceneObject>, 2> OnOff;
    std::array<Sprite, 2> OnOffSpr;

private:
    void OnCreate() override { OnToggleChange(); }
};

}  // namespace game
