/*
 * Flattens the scene tree into a draw list. `CollectVisible` seeds a state from the screen and the
 * main camera, `Collect` passes it down by value so that changes reach descendants but not
 * siblings, and the list is then sorted back to front.
 */
#include "engine/render/visual.h"

#include <algorithm>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class Act>
void ForEachVisual(const SceneObject& object, Act act) {
    for (const auto& component : object.Components()) {
        if (const Visual* visual = component->AsVisual(); visual && visual->IsEnabled()) act(*visual);
    }
}

void Collect(const SceneObject& object, DrawState state, std::vector<VisibleItem>& items) {
    if (!state.onCanvas) state.depth += object.Depth();
    // Finished before the first item copies the state, so a visual is affected even by those
    // listed after it.
    ForEachVisual(object, [&state](const Visual& visual) { visual.Affect(state); });
    ForEachVisual(object, [&](const Visual& visual) {
        items.push_back({&visual, state, static_cast<int>(items.size())});
        // Added to the item's copy only, so children do not inherit it.
        items.back().state.sortingOrder += visual.sortingOrder;
    });
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy()) Collect(*child, state, items);
    }
}

bool IsBehind(const VisibleItem& a, const VisibleItem& b) {
    if (a.state.sortingOrder != b.state.sortingOrder) return a.state.sortingOrder < b.state.sortingOrder;
    if (a.state.depth != b.state.depth) return a.state.depth > b.state.depth;
    // Tree orders are unique, so no two items tie and the unstable `std::sort` gives the same
    // result every time.
    return a.treeOrder < b.treeOrder;
}

}  // namespace

void CollectVisible(std::vector<VisibleItem>& items) {
    DrawState state{.clip = {{}, Screen::Size()}, .takesPointer = true};
    if (const Camera* camera = Camera::Main()) state.worldToScreen = camera->View();
    items.clear();
    Collect(Scene::Root(), state, items);
    std::sort(items.begin(), items.end(), IsBehind);
}

}  // namespace engine
