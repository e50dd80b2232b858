/*
 * Moves an object to a point in a straight line, one step a frame, a new target replacing the move
 * under way.
 */
#include "game/board/moving.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace game {
namespace {

/// In a view wider than this the same speed would look slow.
constexpr float kWideView = 18;
constexpr float kViewSizePerExtraSpeed = 15;

}  // namespace

void Moving::Init(Vec2 target) {
    const float view = Camera::Main()->orthographicSize;
    move_.Stop();
    // At speed 20, a view of 30 gives 20 + 20 * 30 / 15 = 60; a view of 18 still gives 20.
    move_ = StartRoutine(MoveTo(target, view > kWideView ? speed + speed * view / kViewSizePerExtraSpeed : speed));
}

Routine Moving::MoveTo(Vec2 targetPos, float currentSpeed) {
    while (Distance(Object().Position(), targetPos) >= kArrivalDistance) {
        co_await NextFrame();
        Object().SetPosition(MoveTowards(Object().Position(), targetPos, currentSpeed * Time::DeltaTime()));
    }
    Object().SetPosition(targetPos);
}

}  // namespace game
