#pragma once

/// Moves its object toward a point at an even speed.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class Moving final : public Component {
public:
    /// Closer than this counts as there.
    static constexpr float kArrivalDistance = 0.01f;

    void Init(Vec2 target);
    [[nodiscard]] bool IsMoving() const { return move_.IsRunning(); }

    /// World units a second.
    float speed = 20;

private:
    Routine MoveTo(Vec2 targetPos, float currentSpeed);

    RoutineHandle move_;
};

}  // namespace game
