#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace sdk {

/// Sets its object's `AspectFitter` so that a picture covers the screen, overflowing in one direction.
class BackgroundFitter final : public Component {
public:
    /// Of the picture, in pixels.
    Vec2 size{1, 1};

private:
    void OnCreate() override;
};

}  // namespace sdk
