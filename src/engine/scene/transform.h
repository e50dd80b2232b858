#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Where an object stands, and the rectangle it covers.
///
/// The rectangle hangs from two anchors, given as fractions of the parent's rectangle. A world object simply has an
/// empty one, so that its anchored and its local position are the same. "World" means world units for an object in
/// the world, and screen pixels from the bottom left for one on a canvas; `Camera::WorldPointOf` bridges the two.
class Transform {
public:
    [[nodiscard]] Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 world);
    /// From the parent's pivot.
    [[nodiscard]] Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
    void SetLocalPosition(Vec2 local) { SetAnchoredPosition(local - AnchorPoint()); }
    /// From the anchors.
    [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }

    [[nodiscard]] float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { Change(rotation_, degrees); }
    [[nodiscard]] Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { Change(scale_, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    /// Adds to the parent's. Among world objects of one sorting order the deeper is drawn first.
    [[nodiscard]] float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
    /// How much larger the rectangle is than the span of its anchors: its size, when they coincide.
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta) { Change(sizeDelta_, sizeDelta); }
    /// Places the lower left and the upper right corner relative to their anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    [[nodiscard]] Vec2 Size() const { return Resolved().size; }
    /// The rectangle around the pivot, before rotation and scale.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    [[nodiscard]] const Affine& LocalToWorld() const { return Resolved().toWorld; }
    /// The origin when the object is scaled to nothing.
    [[nodiscard]] Vec2 WorldToLocal(Vec2 world) const;

    /// Makes the placement ignore the parent's, as a canvas does.
    void DetachPlacement() { Change(detached_, true); }

    /// Grows whenever anything in any scene moves, so that what is derived from placements can be cached.
    [[nodiscard]] static std::uint64_t Revision();

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent) { Change(parent_, parent); }

private:
    struct Resolution {
        std::uint64_t revision = 0;
        Vec2 size;
        Affine toWorld;
    };

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }
    static void NoteChange();

    [[nodiscard]] const Transform* Frame() const { return detached_ ? nullptr : parent_; }
    [[nodiscard]] Vec2 AnchorPoint() const;
    [[nodiscard]] const Resolution& Resolved() const;

    const Transform* parent_ = nullptr;
    Vec2 anchoredPosition_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    float depth_ = 0;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_;
    bool detached_ = false;
    mutable Resolution resolution_;
};

}  // namespace engine
