/*
 * Animates overlays by changing a picture's alpha or an object's rotation, either a little each
 * frame or after a wait in real time.
 */
#include "sdk/overlays/decorations.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace sdk {
namespace {

void TurnBy(SceneObject& object, float degrees) {
    // Keeps the angle within one turn, so it does not grow and lose precision. The sign stays:
    // -330 - 45 gives -15.
    constexpr float kFullTurn = 360;
    object.SetRotation(std::fmod(object.Rotation() + degrees, kFullTurn));
}

}  // namespace

void FadeScript::OnEnable() {
    img->color.a = 0;
    pulse_ = StartRoutine(Pulse());
}

Routine FadeScript::Pulse() {
    co_await RealSeconds(delay);
    bool rising = true;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::DeltaTime();
        if (elapsed >= time) {
            // The excess carries over into the next direction: with a time of 1, 1.02 continues at
            // 0.02.
            elapsed -= time;
            co_await RealSeconds(rising ? delayEach.x : delayEach.y);
            rising = !rising;
        }
        const float progress = Clamp01(elapsed / time);
        img->color.a = Lerp(fromTo.x, fromTo.y, rising ? progress : 1 - progress);
        co_await NextFrame();
    }
}

void RotateScriptSmooth::OnUpdate() {
    TurnBy(Object(), rotateVector.z * Time::UnscaledDeltaTime());
}

Routine RotateScriptSnap::Turn() {
    while (true) {
        co_await RealSeconds(time);
        TurnBy(Object(), angle);
    }
}

}  // namespace sdk
