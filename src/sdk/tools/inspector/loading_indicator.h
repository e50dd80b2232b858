#pragma once

/// The inspector's spinner, which needs no scene to hold it.

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// Hosts the routines of objects that are not components.
class RoutineRunner final : public Component {
public:
    /// Made on first use, and kept across scenes.
    [[nodiscard]] static RoutineRunner& Instance();
};

/// A square in the middle of the screen, shown from the moment that it is made. It turns in game time.
class LoadingIndicatorWithoutComponent {
public:
    LoadingIndicatorWithoutComponent();

    void StartLoading();
    /// Takes the square away for good.
    void StopLoading();
    [[nodiscard]] bool isLoading() const { return rotation_.IsRunning(); }

    /// Degrees a second; read as the turning starts.
    float rotationSpeed = 200;

private:
    Ref<SceneObject> canvasObject_;
    Ref<SceneObject> imageObject_;
    RoutineHandle rotation_;
};

}  // namespace sdk
