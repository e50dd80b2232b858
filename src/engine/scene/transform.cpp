/*
 * Derives sizes and world placements on demand and caches them per transform. A setter that really
 * changes a placement value raises one shared revision, which makes every cache stale, and the
 * next query resolves the parents first.
 */
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Only ever compared for equality, so it need not start again with the application.
std::uint64_t revision = 1;

}  // namespace

std::uint64_t Transform::Revision() {
    return revision;
}

void Transform::NoteChange() {
    ++revision;
}

void Transform::SetPosition(Vec2 world) {
    SetLocalPosition(Frame() ? Frame()->WorldToLocal(world) : world);
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the position reads it. With pivot 0.5, offsets 10 and 110 give a
    // size delta of 100 and a position of 60.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot_, size - size * pivot_};
}

Vec2 Transform::WorldToLocal(Vec2 world) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? *inverse * world : Vec2();
}

Vec2 Transform::AnchorPoint() const {
    const Transform* frame = Frame();
    if (!frame) return {};
    // With both anchors at 1 in a parent 200 wide whose pivot is 0.5, this is 100.
    return frame->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - frame->pivot_);
}

const Transform::Resolution& Transform::Resolved() const {
    if (resolution_.revision == revision) return resolution_;
    resolution_ = {revision, sizeDelta_, Affine::From(LocalPosition(), rotation_, scale_)};
    if (const Transform* frame = Frame()) {
        resolution_.size += frame->Size() * (anchorMax_ - anchorMin_);
        resolution_.toWorld = frame->LocalToWorld() * resolution_.toWorld;
    }
    return resolution_;
}

}  // namespace engine
