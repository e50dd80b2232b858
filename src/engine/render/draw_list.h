#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/raster.h"

namespace engine {

/// Unlike the rest of the engine, a draw list counts pixels from the top left, as pictures and windows do.
struct DrawVertex {
    Vec2 position;
    /// In the raster's pixels.
    Vec2 texel;
    Pixel color = kWhitePixel;

    bool operator==(const DrawVertex&) const = default;
};

/// A triangle or a parallelogram that shows part of a raster, or without one the plain colour.
struct Primitive {
    /// In order around the edge.
    std::array<DrawVertex, 4> corners;
    int cornerCount = 4;
    PixelRect clip;
    std::shared_ptr<const Raster> raster;

    /// The pixels that it may touch.
    [[nodiscard]] PixelRect Bounds() const;

    bool operator==(const Primitive&) const = default;
};

/// All that one frame shows, back to front.
class DrawList {
public:
    /// The part of the screen in which this frame differs from `shown`; empty when they look the same.
    [[nodiscard]] PixelRect ChangeFrom(const DrawList& shown) const;

    bool operator==(const DrawList&) const = default;

    PixelPoint size;
    Pixel background = 0;
    std::vector<Primitive> primitives;
};

}  // namespace engine
