/*
 * Plays a scale curve on an object, one step a frame.
 */
#include "sdk/widgets/action_scripts.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace sdk {

void ActionScriptScaleIn::OnEnable() {
    if (startOnEnable) StartAction();
}

Routine ActionScriptScaleIn::ScaleIn() {
    // Applied before the first wait, so the object is not seen at its old scale for a frame.
    Object().SetScale(Create(curve.Evaluate(0)));
    float elapsed = 0;
    do {
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
        // A duration of zero or less avoids the division and jumps to the curve's end after one
        // frame.
        Object().SetScale(Create(curve.Evaluate(duration > 0 ? elapsed / duration : 1)));
    } while (elapsed < duration);
}

}  // namespace sdk
