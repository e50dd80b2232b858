/*
 * Turns pointer events into a button's state, look and click. The handlers update the hover and
 * press flags and then call ShowState, which stops the running fade, tints for the state that
 * CurrentState derives, and raises onStateChanged. Clicks take a separate way through AcceptsInput
 * to OnClicked, which Toggle overrides to flip its value.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

Color Button::Colors::Of(State state) const {
    switch (state) {
        case State::Normal:
            return normal;
        case State::Highlighted:
            return highlighted;
        case State::Pressed:
            return pressed;
        case State::Selected:
            return selected;
        case State::Disabled:
            return disabled;
    }
    return kWhite;
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) ShowState(Transition::Fade);
}

bool Button::AcceptsInput() const {
    // Starts at the button's own object, and one group that is switched off anywhere up the tree
    // is enough to refuse input.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable_ && IsActiveAndEnabled();
}

Button::State Button::CurrentState() const {
    // The order ranks the states: disabled hides a press, and a press hides hovering. Canvas
    // groups are not asked, so a group that is off does not show the button as disabled.
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Button::DoStateTransition(State state, Transition transition) {
    if (image) TintImage(*image, state, transition);
}

void Button::TintImage(Image& target, State state, Transition transition) {
    const Color from = target.tint;
    const Color to = colors.Of(state);
    if (transition == Transition::Instant || from == to) {
        target.tint = to;
        return;
    }
    // The tween belongs to `tinting_`, not to the image, so the image may go first; hence the
    // check at each step.
    const auto blend = [tinted = Ref<Image>(target), from, to](float t) {
        if (tinted) tinted->tint = t == 1 ? to : Lerp(from, to, t);
    };
    TweenValue(tinting_, 0, 1, colors.fadeDuration, blend).SetClock(Clock::Unscaled);
}

void Button::OnEnable() {
    ShowState(Transition::Instant);
}

void Button::OnDisable() {
    // The pointer may be elsewhere when the button comes back, so OnEnable must not find an old
    // hover or press.
    hovered_ = false;
    pressed_ = false;
}

void Button::OnPointerEnter() {
    hovered_ = true;
    ShowState(Transition::Fade);
}

void Button::OnPointerExit() {
    hovered_ = false;
    ShowState(Transition::Fade);
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = AcceptsInput();
    ShowState(Transition::Fade);
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ShowState(Transition::Fade);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) OnClicked();
}

void Button::ShowState(Transition transition) {
    if (!IsActiveAndEnabled()) return;
    // Ends the old fade first, or two would write the same tint. The new one starts from the tint
    // reached so far, so the colour does not jump.
    tinting_.End();
    DoStateTransition(CurrentState(), transition);
    onStateChanged(CurrentState());
}

void Toggle::SetOn(bool on) {
    // The value is stored before the signal, so listeners see the new one, and setting it again
    // from a listener raises nothing.
    if (std::exchange(on_, on) != on) onValueChanged(on);
}

}  // namespace engine
