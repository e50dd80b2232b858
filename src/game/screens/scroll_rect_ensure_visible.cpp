/*
 * Moves a scroll view by the distance between an item and the middle of the mask, once `Init` has
 * stored the objects it measures.
 */
#include "game/screens/scroll_rect_ensure_visible.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace game {

void ScrollRectEnsureVisible::Init() {
    mScrollTransform_ = scrollRect->Object();
    mContent_ = scrollRect->content;
    Reset();
}

void ScrollRectEnsureVisible::Reset() {
    if (maskTransform) return;
    if (const auto* mask = Object().GetInChildren<Mask>()) maskTransform = mask->Object();
}

void ScrollRectEnsureVisible::CenterOnItem(const SceneObject& target) {
    const auto centerOf = [this](const SceneObject& object) {
        return mScrollTransform_->WorldToLocal(object.WorldRect().Center());
    };
    // Both centres are in the scroll view's own space, so the offset compares with the sizes
    // below.
    const Vec2 offset = centerOf(target) - centerOf(*maskTransform);
    // The normalized position covers just this hidden length: content 3000 high in a view of 1000,
    // with an item 500 off, moves by 0.25. An axis with nothing hidden is skipped, which also
    // avoids dividing by zero.
    const Vec2 hidden = mContent_->Size() - mScrollTransform_->Size();

    Vec2 position = scrollRect->NormalizedPosition();
    if (scrollRect->horizontal && hidden.x > 0) position.x += offset.x / hidden.x;
    if (scrollRect->vertical && hidden.y > 0) position.y += offset.y / hidden.y;
    scrollRect->SetNormalizedPosition(position);
}

}  // namespace game
