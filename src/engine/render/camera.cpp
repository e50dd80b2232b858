/*
 * Converts between world units and screen pixels around the camera object's position, and keeps
 * the one shared reference to the main camera.
 */
#include "engine/render/camera.h"

#include "engine/core/static.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Static<Ref<Camera>> mainCamera;

}  // namespace

Camera* Camera::Main() {
    return mainCamera->Get();
}

Affine Camera::View() const {
    // At an orthographicSize of 5, a screen 1000 pixels high shows 100 pixels per unit.
    const float pixelsPerUnit = Screen::Height() / (2 * orthographicSize);
    return Affine::From(Screen::Size() / 2.f - Object().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Object().Position() + (screen - Screen::Size() / 2.f) * (2 * orthographicSize / Screen::Height());
}

Vec2 Camera::WorldPointOf(const SceneObject& object) const {
    // Positions under a canvas are treated as screen pixels.
    return object.GetInParents<Canvas>() ? ScreenToWorld(object.Position()) : object.Position();
}

void Camera::OnCreate() {
    // Creation only fills a vacant place; enabling always takes it.
    if (!Main()) *mainCamera = this;
}

void Camera::OnEnable() {
    *mainCamera = this;
}

}  // namespace engine
