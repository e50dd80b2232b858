#pragma once

/// Converts between a camera's world units and screen pixels.

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

class CameraExtension {
public:
    [[nodiscard]] static float UnitsPerPixel(const Camera& camera) {
        return Distance(camera.ScreenToWorld({0, 0}), camera.ScreenToWorld({1, 0}));
    }
    [[nodiscard]] static float PixelsPerUnit(const Camera& camera) { return 1 / UnitsPerPixel(camera); }
};

}  // namespace game
