#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/raster.h"

namespace engine {

class Sprite;

/// A picture that has been read and can be rasterised at any size, on any thread.
class Art {
public:
    struct Layer {
        std::shared_ptr<const Art> art;
        /// From the middle of the whole.
        Rect rect;
        bool flipped = false;
        Color color;
    };
    enum class Shade { Color, Gray };

    /// Null for no picture, and for one that cannot be read.
    [[nodiscard]] static const std::shared_ptr<const Art>& Of(const Sprite& sprite);

    /// These give null, and set `reason`, when they cannot make sense of their input.
    [[nodiscard]] static std::shared_ptr<const Art> FromSvg(std::string svg, std::string& reason);
    [[nodiscard]] static std::shared_ptr<const Art> FromPng(std::string bytes, std::string& reason);
    [[nodiscard]] static std::shared_ptr<const Art> FromEmoji(std::u32string_view emoji, std::string& reason);
    [[nodiscard]] static std::shared_ptr<const Art> FromLayers(Vec2 size, std::vector<Layer> layers, Shade shade);

    virtual ~Art() = default;

    [[nodiscard]] Vec2 NaturalSize() const { return naturalSize_; }
    /// Stretched to fill `size`.
    [[nodiscard]] virtual Raster Rasterize(PixelPoint size) const = 0;

protected:
    explicit Art(Vec2 naturalSize) : naturalSize_(naturalSize) {}

private:
    Vec2 naturalSize_;
};

/// The size of the raster that covers so many pixels: at least one, and no more than a raster may have.
[[nodiscard]] PixelPoint RasterSizeFor(Vec2 pixels);

}  // namespace engine
