#include "engine/input/pointer.h"

#include "engine/core/static.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/input/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fields.h"

namespace engine {
namespace {

/// A press becomes a drag when it has moved this share of the screen's height.
constexpr float kDragThreshold = 0.01f;

PointerHandler* AsHandler(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.Get()) : nullptr;
}

/// The nearest handler, from `object` upward, that `accepts`.
template <class Accepts>
Ref<Component> FindHandler(SceneObject* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (Component* component : object->GetAll<Component>()) {
            if (PointerHandler* handler = AsHandler(component); handler && accepts(*handler)) return component;
        }
    }
    return nullptr;
}

Ref<Component> NearestHandler(SceneObject* object) {
    return FindHandler(object, [](PointerHandler&) { return true; });
}

bool StopsPointer(const VisibleItem& item, Vec2 screen) {
    if (!item.visual->takesPointer || !item.state.onCanvas || !item.state.takesPointer) return false;
    // On a canvas itself the flag speaks for its tree.
    if (!item.state.clip.Contains(screen) || dynamic_cast<const Canvas*>(item.visual)) return false;
    const SceneObject& object = item.visual->Object();
    const auto toLocal = object.LocalToWorld().Inverse();
    // Without the slack, rounding lets a press on the screen's very edge slip past a panel that covers it.
    constexpr float kSlack = 0.01f;
    const Rect rect = object.LocalRect();
    return toLocal && Rect{rect.min - kSlack, rect.max + kSlack}.Contains(*toLocal * screen);
}

struct Pointer {
    void Press() {
        Release();
        isDown = true;
        mayBecomeDrag = true;
        event.pressPosition = event.position;
        pressedObject = Input::ObjectAt(event.position);
        pressed = NearestHandler(pressedObject.Get());
        if (pressed.Get() != focused.Get()) focused = nullptr;
        if (PointerHandler* handler = AsHandler(pressed)) handler->OnPointerDown(event);
    }

    void Move() {
        if (!isDown) return Hover();
        dragDelta += event.delta;
        if (mayBecomeDrag && Distance(event.position, event.pressPosition) > kDragThreshold * Screen::Height()) {
            BeginDrag();
        }
        if (PointerHandler* handler = AsHandler(dragged)) handler->OnDrag(event);
    }

    void BeginDrag() {
        mayBecomeDrag = false;
        dragged = FindHandler(pressedObject.Get(), [this](PointerHandler& next) { return next.OnDragBegin(event); });
        if (!dragged) return;
        if (PointerHandler* handler = AsHandler(std::exchange(pressed, nullptr))) handler->OnPointerUp(event);
        // The drag covers the way from the press, so that the content stays under the finger.
        event.delta = event.position - event.pressPosition;
    }

    void Hover() {
        const Ref<Component> under = NearestHandler(Input::ObjectAt(event.position));
        if (under == hovered) return;
        if (PointerHandler* handler = AsHandler(std::exchange(hovered, under))) handler->OnPointerExit();
        if (PointerHandler* handler = AsHandler(hovered)) handler->OnPointerEnter();
    }

    void Lift() {
        const bool stillOver = pressed && pressed == NearestHandler(Input::ObjectAt(event.position));
        const Ref<Component> clicked = stillOver ? pressed : nullptr;
        Release();
        if (PointerHandler* handler = AsHandler(clicked)) handler->OnPointerClick(event);
    }

    void Release() {
        isDown = false;
        if (PointerHandler* handler = AsHandler(std::exchange(pressed, nullptr))) handler->OnPointerUp(event);
        if (PointerHandler* handler = AsHandler(std::exchange(dragged, nullptr))) handler->OnDragEnd(event);
    }

    PointerEvent event;
    Vec2 dragDelta;
    bool isDown = false;
    bool mayBecomeDrag = false;
    Ref<SceneObject> pressedObject;
    Ref<Component> pressed;
    Ref<Component> dragged;
    Ref<Component> hovered;
    Ref<InputField> focused;
    std::vector<VisibleItem> visible;
};
Static<Pointer> pointer;

void HandleKey(const HostEvent& event) {
    InputField* field = Input::Focused();
    if (!field) return;
    if (event.kind == HostEvent::Kind::Text) field->Type(event.text);
    if (event.kind == HostEvent::Kind::Backspace) field->Backspace();
    if (event.kind == HostEvent::Kind::Enter) field->Submit();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return pointer->event.position;
}

bool Input::IsPointerDown() {
    return pointer->isDown;
}

Vec2 Input::DragDelta() {
    return pointer->dragDelta;
}

SceneObject* Input::ObjectAt(Vec2 screen) {
    auto& visible = pointer->visible;
    CollectVisible(visible);
    for (auto item = visible.rbegin(); item != visible.rend(); ++item) {
        if (StopsPointer(*item, screen)) return &item->visual->Object();
    }
    const Camera* camera = Camera::Main();
    const BoxCollider* collider = camera ? Physics::OverlapPoint(camera->ScreenToWorld(screen)) : nullptr;
    return collider ? &collider->Object() : nullptr;
}

InputField* Input::Focused() {
    return pointer->focused && pointer->focused->AcceptsInput() ? pointer->focused.Get() : nullptr;
}

void Input::SetFocused(InputField* field) {
    pointer->focused = field;
}

void Input::BeginFrame() {
    pointer->dragDelta = {};
}

void Input::Handle(const HostEvent& event) {
    using enum HostEvent::Kind;
    if (event.kind == Text || event.kind == Backspace || event.kind == Enter) return HandleKey(event);

    pointer->event.delta = event.position - std::exchange(pointer->event.position, event.position);
    if (event.kind == PointerDown) pointer->Press();
    if (event.kind == PointerMove) pointer->Move();
    if (event.kind == PointerUp) pointer->Lift();
    if (event.kind == Wheel) {
        FindHandler(ObjectAt(event.position), [&event](PointerHandler& next) { return next.OnWheel(event.wheel); });
    }
}

void Input::Cancel() {
    pointer->Release();
}

}  // namespace engine
