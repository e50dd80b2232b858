/*
 * Tests each incoming number with Holds against the component's own settings and turns the answer
 * into visibility, a button state or a sprite.
 */
#include "sdk/widgets/int_scripts.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"

namespace sdk {

void IntScriptSetActive::OnChanged(int val) {
    Object().SetActive(Holds(val, type, value));
}

void IntScriptSetInteractable::OnChanged(int val) {
    // Evaluated once, so the button, images and texts agree.
    const bool on = Holds(val, type, value);
    btn->SetInteractable(on);
    for (const auto& image : imgs) image->color = on ? colorOn : colorOff;
    for (const auto& text : texts) text->color = on ? colorOn : colorOff;
}

void IntScriptSetSprite::OnChanged(int val) {
    image->sprite = Holds(val, compareType, value) ? spriteOn : spriteOff;
}

}  // namespace sdk
