#pragma once

/// Turns the lucky wheel so that it comes to rest on a position chosen beforehand.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/time/easing.h"
#include "game/prelude.h"

namespace game {

class WheelManager final : public Component {
public:
    NAMED_MEMBER_ENUM(SpinDirection, Clockwise, CounterClockwise);

    /// `winID` is an index of `listItemAngle`. Returns how many seconds the spin takes.
    float SpinTheWheel(int winID);
    void ResetWheel();
    /// Eases in and out.
    [[nodiscard]] static Curve CreateSampleAnimation();

    Ref<SceneObject> rotateWheel;
    SpinDirection spinDirection = SpinDirection::Clockwise;
    /// From the share of the time to the share of the turn. Each spin takes one at random.
    std::vector<Curve> spinCurves;
    /// Whole seconds; the maximum is excluded.
    int minSpinTime = 3;
    int maxSpinTime = 4;
    /// For each position, the clockwise turn in degrees that brings it under the pointer.
    std::vector<float> listItemAngle;

private:
    [[nodiscard]] float LandingAngle(int winID, float spinTime) const;
    Routine Turn(float landingAngle, float spinTime);
};

}  // namespace game
