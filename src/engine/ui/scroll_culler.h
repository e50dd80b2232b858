#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps the children of a scroll view's content active only while their rectangles are in view, so that a long page
/// costs no more to draw than a short one. It goes on the view's own object.
class ScrollCuller final : public Component {
private:
    void OnLayout() override;
};

}  // namespace engine
