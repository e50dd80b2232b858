/*
 * Fits a canvas to the screen, passes drawing and pointer settings down a tree, and keeps
 * rectangles in proportion. Fit derives the canvas's scale and size from the screen, so it must
 * run again after a change to what ScaleFactor reads, as SetMatch does. The Affect methods each
 * change the DrawState they are handed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/host/device.h"
#include "engine/scene/scene_object.h"

namespace engine {

Canvas::Canvas(int order) {
    sortingOrder = order;
    takesPointer = true;
}

void Canvas::SetMatch(float match) {
    match_ = Clamp01(match);
    Fit();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / referenceSize;
    if (showsWholeReference) return std::min(ratio.x, ratio.y);
    // Blended geometrically: twice as wide and half as tall, at a match of 0.5, is the same scale.
    return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void Canvas::Fit() {
    Object().DetachPlacement();
    Object().SetAnchoredPosition(Screen::Size() / 2.f);
    Object().SetScale(ScaleFactor());
    // On a 540 x 1200 screen with a reference width of 1080 and a match of 0, the scale is 0.5 and
    // the rectangle 1080 x 2400 units, which covers the screen exactly.
    Object().SetSizeDelta(Screen::Size() / ScaleFactor());
}

void Canvas::Affect(DrawState& state) const {
    state.worldToScreen = {};
    state.depth = 0;
    state.sortingOrder = sortingOrder;
    state.onCanvas = true;
    // Combined with the value from above, so a canvas can refuse the pointer but not win it back.
    state.takesPointer = state.takesPointer && takesPointer;
}

void CanvasGroup::Affect(DrawState& state) const {
    state.alpha *= Clamp01(color.a);
    state.takesPointer = state.takesPointer && blocksPointer;
}

void Mask::Affect(DrawState& state) const {
    // Intersected with the clip so far, so a mask inside another can only narrow it.
    state.clip = state.clip.Intersection(state.worldToScreen.Bounds(Object().WorldRect()));
}

void AspectFitter::OnLayout() {
    SceneObject& object = Object();
    if (mode == Mode::None || aspectRatio <= 0 || !object.Parent()) return;

    const bool followsParent = mode == Mode::FitInParent || mode == Mode::EnvelopeParent;
    Vec2 size = followsParent ? object.Parent()->Size() : object.Size();
    const bool isTooWide = size.x > size.y * aspectRatio;
    // For a ratio of 1 in a 400 x 200 parent, which is too wide, FitInParent keeps the height and
    // gives 200 x 200, while EnvelopeParent keeps the width and gives 400 x 400.
    const bool keepsWidth = followsParent ? isTooWide == (mode == Mode::EnvelopeParent)  //
                                          : mode == Mode::WidthControlsHeight;
    size = keepsWidth ? Vec2(size.x, size.x / aspectRatio) : Vec2(size.y * aspectRatio, size.y);
    // The anchors already supply part of the size. Stretched across a parent 400 wide, a width of
    // 200 needs a delta of -200.
    object.SetSizeDelta(size - object.Parent()->Size() * (object.AnchorMax() - object.AnchorMin()));
}

}  // namespace engine
