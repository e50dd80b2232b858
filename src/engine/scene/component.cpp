/*
 * Keeps a component's running state in step with its flags and its object's activity, and ties its
 * routines to that activity.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInHierarchy()) return {};
    return Routines::Start(object_->activity_, std::move(routine));
}

RoutineHandle Component::StartRoutine(const Scope& scope, Routine routine) {
    if (!object_->IsActiveInHierarchy()) return {};
    return Routines::Start(object_->activity_, scope, std::move(routine));
}

void Component::Refresh() {
    const bool shouldRun = enabled_ && !awaitsBuild_ && object_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callbacks, so that a handler which calls `SetEnabled` is compared with the
    // new state and cannot repeat this transition.
    running_ = shouldRun;
    if (running_) {
        World::Current().OnEnabled(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace engine
