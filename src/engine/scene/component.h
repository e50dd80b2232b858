#pragma once

#include "engine/core/lifetime.h"
#include "engine/fwd.h"
#include "engine/time/routine.h"

namespace engine {

/// A piece of behaviour on a scene object, which the engine calls through its life.
///
/// A scene or template is built whole; then every component, active or not, gets `OnCreate` in creation order, and
/// then the active ones get `OnEnable`. A component added outside a build gets both at once.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& Object() const { return *object_; }

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const { return running_; }

    /// Runs the routine's first step at once. It ends when the object is deactivated, pooled or destroyed, and does
    /// not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, and it also ends with `scope`.
    RoutineHandle StartRoutine(const Scope& scope, Routine routine);

    /// Spares the drawing walk a dynamic_cast for each component.
    [[nodiscard]] virtual Visual* AsVisual() { return nullptr; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame on which the component is active.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application's notices reach every component whose object is active.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Phase : unsigned { kUpdate, kAnimate, kLayout, kGui, kPhaseCount };

    // The calls of every frame. Each default takes the component off that call's list, so it costs nothing after the
    // first frame; that is why an override cannot call it.
    virtual void OnUpdate() { skipsPhase_[kUpdate] = true; }
    /// After routines and tweens.
    virtual void OnAnimate() { skipsPhase_[kAnimate] = true; }
    /// After animations, before drawing.
    virtual void OnLayout() { skipsPhase_[kLayout] = true; }
    /// Lays out immediate-mode widgets; see `Gui`.
    virtual void OnGui() { skipsPhase_[kGui] = true; }

    /// Calls `OnEnable` or `OnDisable` when the state has changed.
    void Refresh();

    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool awaitsBuild_ = true;
    bool running_ = false;
    bool started_ = false;
    bool awaitsAdmission_ = false;
    bool listedForPhase_[kPhaseCount] = {};
    bool skipsPhase_[kPhaseCount] = {};
};

}  // namespace engine
