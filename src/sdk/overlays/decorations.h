#pragma once

/// The small motions of overlays: a pulse and two spinners.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "sdk/annotations/button_annotations.h"
#include "sdk/prelude.h"

namespace sdk {

/// Pulses a picture's alpha. The pulse is in game time, its pauses in real time.
class FadeScript final : public Component {
public:
    Ref<Image> img;
    float delay = 0;
    /// Of one rise or fall.
    float time = 1;
    Vec2 fromTo{0.1f, 1};
    /// The pauses after a rise and after a fall.
    Vec2 delayEach{0.2f, 0.2f};

private:
    void OnEnable() override;
    void OnDisable() override { pulse_.Stop(); }
    Routine Pulse();

    RoutineHandle pulse_;
};

/// Turns evenly, in unscaled time.
class RotateScriptSmooth final : public Component {
public:
    /// Degrees a second about each axis. A flat scene shows only the turn about z.
    struct {
        float x = 0;
        float y = 0;
        float z = 120;
    } rotateVector;
    /// Carries an editor's button.
    int abc = 0;
    static MyButtonAttribute AbcAnnotation() { return MyButtonAttribute("Start"); }

private:
    void OnUpdate() override;
};

/// Turns in steps, in real time.
class RotateScriptSnap final : public Component {
public:
    float time = 0.1f;
    float angle = -45;

private:
    void OnEnable() override { turning_ = StartRoutine(Turn()); }
    void OnDisable() override { turning_.Stop(); }
    Routine Turn();

    RoutineHandle turning_;
};

}  // namespace sdk
