#pragma once

/// Actions that a scene can hand to a widget to start.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/time/easing.h"
#include "sdk/prelude.h"

namespace sdk {

class SdkActionScript : public Component {
public:
    virtual void StartAction() = 0;
    virtual void StartAction(int value) = 0;
};

/// Scales its object along a curve, in unscaled time.
class ActionScriptScaleIn final : public SdkActionScript {
public:
    void StartAction() override { StartRoutine(ScaleIn()); }
    void StartAction(int /*value*/) override {}
    [[nodiscard]] static Vec2 Create(float scale) { return Vec2(scale); }

    float duration = 0.5f;
    /// The scale over the share of `duration` that has passed.
    Curve curve;
    bool startOnEnable = false;

private:
    void OnEnable() override;
    Routine ScaleIn();
};

/// Takes the place of the store's own rating dialog, which this app does not use.
class NativeRateUsHandlerScript final : public SdkActionScript {
public:
    void StartAction() override {}
    void StartAction(int /*value*/) override {}

    int decideRateUs = 4;
    Ref<Component> target;
};

}  // namespace sdk
