#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// What an object hands down to its descendants in the drawing walk.
struct DrawState {
    /// From world positions to screen pixels: the camera's view, or nothing on a canvas.
    Affine worldToScreen;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    float depth = 0;
    int sortingOrder = 0;
    bool onCanvas = false;
    bool takesPointer = false;
};

/// A component that draws, or changes how its object's tree is drawn. Any of them works in the world and on a canvas.
///
/// Canvases and world visuals share one scale of sorting orders, the higher in front. Within one order a canvas draws
/// in tree order, and the world the deeper first, then in tree order.
class Visual : public Component {
public:
    [[nodiscard]] Visual* AsVisual() final { return this; }

    /// Called before any visual of this object is drawn.
    virtual void Affect(DrawState& /*state*/) const {}
    /// Draws in the object's local units.
    virtual void Draw(Painter& /*painter*/) const {}

    Color color;
    /// Added to the inherited order. Mostly for the world; on a canvas it lifts this one visual out of tree order.
    int sortingOrder = 0;
    /// Whether the object's rectangle stops the pointer, on a canvas.
    bool takesPointer = false;
};

struct VisibleItem {
    const Visual* visual = nullptr;
    DrawState state;
    int treeOrder = 0;
};

/// Replaces `items` with every enabled visual on an active object, back to front. Drawing and hit testing share it.
void CollectVisible(std::vector<VisibleItem>& items);

}  // namespace engine
