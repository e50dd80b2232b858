#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks at the world from its object's position, without perspective.
class Camera final : public Component {
public:
    /// The camera enabled last; null when there is none.
    [[nodiscard]] static Camera* Main();

    /// From world units to screen pixels.
    [[nodiscard]] Affine View() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const { return View() * world; }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;
    /// The world point at which an object is seen, whether it stands in the world or on a canvas.
    [[nodiscard]] Vec2 WorldPointOf(const SceneObject& object) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color backgroundColor = kBlack;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace engine
