/*
 * Makes and keeps pixels whose colours never exceed their alpha, combines pixel rectangles, and
 * resamples rasters without touching the clear margin around them.
 */
#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>

#include <stb_image_resize.h>

namespace engine {
namespace {

/// A sharp filter overshoots, and a colour brighter than its alpha would overflow when blended.
Pixel HoldWithinAlpha(Pixel pixel) {
    // For 0x80ff4010 the alpha is 0x80, so red is cut to it and the result is 0x80804010.
    const Pixel alpha = pixel >> 24;
    const auto channel = [&](int shift) { return std::min((pixel >> shift) & 0xff, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // Scaling by alpha before rounding keeps each channel at or below it: white at half alpha
    // gives 0x80808080.
    const auto channel = [alpha](float value) { return static_cast<Pixel>(std::lrint(Clamp01(value) * alpha)); };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    // Rectangles that do not meet give right below left or bottom below top, which IsEmpty
    // reports, though Size is then negative.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // Without these checks an empty rectangle at the origin would stretch the union to that
    // corner.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Raster::Raster(PixelPoint size) : size_(size), pixels_(static_cast<std::size_t>(Stride()) * (size.y + 2 * kMargin)) {}

Raster Raster::Resized(PixelPoint size) const {
    if (size == size_) return *this;
    Raster resized(size);
    if (Bounds().IsEmpty()) return resized;
    // The strides step over both margins, and clamping repeats the edge pixels instead of mixing
    // in clear ones.
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(Row(0)), size_.x, size_.y, StrideInBytes(),
                               reinterpret_cast<unsigned char*>(resized.Row(0)), size.x, size.y,
                               resized.StrideInBytes(), sizeof(Pixel), STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    for (Pixel& pixel : resized.pixels_) pixel = HoldWithinAlpha(pixel);
    return resized;
}

}  // namespace engine
