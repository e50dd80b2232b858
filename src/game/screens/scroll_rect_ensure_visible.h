#pragma once

/// Scrolls a view so that something in it stands in the middle.

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class ScrollRectEnsureVisible final : public Component {
public:
    void Init();
    /// Finds `maskTransform` when the scene left it empty.
    void Reset();
    /// As near the middle as the view's limits allow.
    void CenterOnItem(const SceneObject& target);

    /// The visible area.
    Ref<SceneObject> maskTransform;
    Ref<ScrollView> scrollRect;

private:
    Ref<SceneObject> mScrollTransform_;
    Ref<SceneObject> mContent_;
};

}  // namespace game
