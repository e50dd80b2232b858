#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// 0xAARRGGBB, with the colour already multiplied by the alpha: filtering such pixels leaves no dark fringe.
using Pixel = std::uint32_t;
using PixelPoint = glm::ivec2;

inline constexpr Pixel kWhitePixel = 0xffffffff;

[[nodiscard]] Pixel ToPixel(Color color);
[[nodiscard]] constexpr Pixel WhiteWithAlpha(Pixel alpha) {
    return alpha * 0x01010101;
}

/// Whole pixels counted from the top left; `right` and `bottom` lie just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] static PixelRect At(PixelPoint corner, PixelPoint size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }

    [[nodiscard]] PixelPoint Size() const { return {right - left, bottom - top}; }
    [[nodiscard]] bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] PixelRect Intersection(const PixelRect& other) const;
    [[nodiscard]] PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first. A transparent margin surrounds it, which smooths the edges of a turned picture.
class Raster {
public:
    static constexpr int kMargin = 1;
    /// What is shown larger than this is stretched.
    static constexpr int kLongestSide = 4094;

    /// All transparent.
    explicit Raster(PixelPoint size = {});

    [[nodiscard]] PixelPoint Size() const { return size_; }
    [[nodiscard]] PixelRect Bounds() const { return PixelRect::At({}, size_); }
    /// Pixels from one row to the next.
    [[nodiscard]] int Stride() const { return size_.x + 2 * kMargin; }
    [[nodiscard]] int StrideInBytes() const { return Stride() * static_cast<int>(sizeof(Pixel)); }
    [[nodiscard]] Pixel* Row(int y) { return pixels_.data() + Offset(y); }
    [[nodiscard]] const Pixel* Row(int y) const { return pixels_.data() + Offset(y); }
    [[nodiscard]] std::span<const Pixel> WithMargin() const { return pixels_; }

    [[nodiscard]] Raster Resized(PixelPoint size) const;

private:
    [[nodiscard]] std::ptrdiff_t Offset(int y) const { return std::ptrdiff_t{y + kMargin} * Stride() + kMargin; }

    PixelPoint size_;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
