#pragma once

/// The widgets that are pressed: buttons and toggles.

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Raises `onClick` when something on its object or below that takes the pointer is clicked.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct Colors {
        Color normal;
        Color highlighted;
        Color pressed{0.88f, 0.88f, 0.88f, 1};
        Color selected;
        Color disabled{0.75f, 0.75f, 0.75f, 1};
        float fadeDuration = 0.08f;

        [[nodiscard]] Color Of(State state) const;
    };

    [[nodiscard]] bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Active, interactable, and under no canvas group that is not.
    [[nodiscard]] bool AcceptsInput() const;
    [[nodiscard]] State CurrentState() const;

    Signal<> onClick;
    /// Raised when the look should change.
    Signal<State> onStateChanged;
    /// Tinted by the state.
    Ref<Image> image;
    Colors colors;

protected:
    enum class Transition { Fade, Instant };

    /// Tints `image`.
    virtual void DoStateTransition(State state, Transition transition);
    /// Cross-fades a picture's tint to the state's colour, in unscaled time.
    void TintImage(Image& target, State state, Transition transition);
    virtual void OnClicked() { onClick(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void ShowState(Transition transition);

    Scope tinting_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

/// A button that flips between on and off.
class Toggle final : public Button {
public:
    [[nodiscard]] bool IsOn() const { return on_; }
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on);

    Signal<bool> onValueChanged;

private:
    void OnClicked() override { SetOn(!on_); }

    bool on_ = false;
};

}  // namespace engine
