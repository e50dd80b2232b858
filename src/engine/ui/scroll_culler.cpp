/*
 * At each layout, switches every child of the scroll view's content on or off by whether it
 * overlaps the view.
 */
#include "engine/ui/scroll_culler.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void ScrollCuller::OnLayout() {
    const Rect view = Object().WorldRect();
    for (const auto& child : Object().Get<ScrollView>()->content->Children()) {
        child->SetActive(child->WorldRect().Overlaps(view));
    }
}

}  // namespace engine
