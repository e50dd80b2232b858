/*
 * Does the arithmetic behind the engine's geometry, number and colour values. Rotations and
 * rectangle bounds go through Affine, whose two axes and origin hold the whole mapping.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

int RoundToInt(double value) {
    // Clamping lets NaN through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({}, degrees, {1, 1}) * vector;
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    const float distance = Distance(from, target);
    // The test for 0 keeps a negative step from dividing by zero.
    return distance <= step || distance == 0 ? target : Lerp(from, target, step / distance);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a min above max, which IsEmpty reports as empty.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so they are mapped without the origin; only the inner origin is also
    // moved.
    const Affine linear{xAxis, yAxis, {}};
    return {linear * inner.xAxis, linear * inner.yAxis, *this * inner.origin};
}

std::optional<Affine> Affine::Inverse() const {
    constexpr float kFlat = 1e-12f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < kFlat) return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Chosen so that the inverse takes `origin` back to (0, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each axis adds its absolute reach to the size: a 4 by 2 rectangle turned by 90 degrees gets
    // bounds of 2 by 4.
    return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12g456", which stops at the g, is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Hex(bits);
}

}  // namespace engine
