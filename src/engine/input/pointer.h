#pragma once

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/fwd.h"

namespace engine {

struct HostEvent;

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    /// Since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// Inherit this beside `Component` to hear the pointer. An event goes to the nearest enabled handler on the object
/// under the pointer or its ancestors; drags and the wheel go on upward until a handler takes them.
class PointerHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on this handler, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Return true to take the drag.
    virtual bool OnDragBegin(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Return true to take it. Notches are positive away from the user.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

/// The one pointer, and who gets the keyboard.
class Input {
public:
    [[nodiscard]] static Vec2 PointerPosition();
    [[nodiscard]] static bool IsPointerDown();
    /// How far the pressed pointer has moved in this frame.
    [[nodiscard]] static Vec2 DragDelta();

    /// The topmost widget at a screen point; without one, the collider there; else null.
    [[nodiscard]] static SceneObject* ObjectAt(Vec2 screen);

    /// The field that gets what is typed. A press elsewhere clears it.
    [[nodiscard]] static InputField* Focused();
    static void SetFocused(InputField* field);

private:
    friend class Application;
    static void BeginFrame();
    static void Handle(const HostEvent& event);
    /// Lets go of a press without a click.
    static void Cancel();
};

}  // namespace engine
