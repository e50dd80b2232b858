#include "engine/input/physics.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Box {
    BoxCollider* collider = nullptr;
    Rect bounds;
};

/// The enabled colliders, with their bounds kept until something moves: a search casts many rays over a still scene.
struct Colliders {
    const std::vector<Box>& Measured() {
        if (measuredAt != Transform::Revision()) {
            for (Box& box : boxes) box.bounds = box.collider->Bounds();
            measuredAt = Transform::Revision();
        }
        return boxes;
    }

    std::vector<Box> boxes;
    std::uint64_t measuredAt = 0;
};
Static<Colliders> colliders;

/// Narrows [enter, leave] to where a ray is between two parallel sides. False when nothing is left.
bool Narrow(float origin, float direction, float min, float max, float& enter, float& leave) {
    if (direction == 0) return origin >= min && origin <= max;
    const float toMin = (min - origin) / direction;
    const float toMax = (max - origin) / direction;
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
    return enter <= leave;
}

}  // namespace

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    colliders->measuredAt = 0;
}

Rect BoxCollider::Bounds() const {
    return Object().LocalToWorld().Bounds(Rect::Around({}, size_));
}

void BoxCollider::OnEnable() {
    colliders->boxes.push_back({this});
    colliders->measuredAt = 0;
}

void BoxCollider::OnDisable() {
    std::erase_if(colliders->boxes, [this](const Box& box) { return box.collider == this; });
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction) {
    std::optional<RayHit> nearest;
    for (const auto& [collider, bounds] : colliders->Measured()) {
        float enter = 0;
        float leave = nearest ? nearest->distance : std::numeric_limits<float>::max();
        if (Narrow(origin.x, direction.x, bounds.min.x, bounds.max.x, enter, leave) &&
            Narrow(origin.y, direction.y, bounds.min.y, bounds.max.y, enter, leave) && !bounds.Contains(origin)) {
            nearest = {collider, enter};
        }
    }
    return nearest;
}

BoxCollider* Physics::OverlapPoint(Vec2 point) {
    const Box* nearest = nullptr;
    const auto distance = [point](const Box& box) { return Distance(point, box.bounds.Center()); };
    for (const Box& box : colliders->Measured()) {
        if (box.bounds.Contains(point) && (!nearest || distance(box) < distance(*nearest))) nearest = &box;
    }
    return nearest ? nearest->collider : nullptr;
}

}  // namespace engine
