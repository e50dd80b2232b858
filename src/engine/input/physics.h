#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright box around its world object that stops rays and takes the pointer while it is enabled.
class BoxCollider final : public Component {
public:
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    [[nodiscard]] Rect Bounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 size_{1, 1};
};

struct RayHit {
    BoxCollider* collider = nullptr;
    /// To where the ray enters the box.
    float distance = 0;
};

/// Queries over the enabled colliders, where they are now.
class Physics {
public:
    /// The nearest collider along a unit `direction`, however far, skipping any that contains `origin`.
    [[nodiscard]] static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction);
    /// The collider that holds a world point; of several, the one whose centre is nearest.
    [[nodiscard]] static BoxCollider* OverlapPoint(Vec2 point);
};

}  // namespace engine
