#pragma once

/// The plain values of 2D geometry and colour. Throughout the engine y points up and angles are in degrees,
/// counter-clockwise.

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

[[nodiscard]] constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Not clamped, so that easings can overshoot.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Rounds halves to the even neighbour; saturates instead of overflowing.
[[nodiscard]] int RoundToInt(double value);
/// The sum, held within the range of int.
[[nodiscard]] int SaturatingAdd(int a, int b);

[[nodiscard]] float Length(Vec2 vector);
[[nodiscard]] float Distance(Vec2 a, Vec2 b);
[[nodiscard]] Vec2 Rotated(Vec2 vector, float degrees);
/// Steps toward `target` without passing it.
[[nodiscard]] Vec2 MoveTowards(Vec2 from, Vec2 target, float step);

struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) / 2.f; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    [[nodiscard]] bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// Maps a point p to origin + p.x * xAxis + p.y * yAxis.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    [[nodiscard]] static Affine From(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 operator*(Vec2 p) const {
        return {origin.x + p.x * xAxis.x + p.y * yAxis.x, origin.y + p.x * xAxis.y + p.y * yAxis.y};
    }
    /// Applies `inner` first.
    [[nodiscard]] Affine operator*(const Affine& inner) const;
    /// None when the map flattens the plane, as a scale of 0 does.
    [[nodiscard]] std::optional<Affine> Inverse() const;
    /// The smallest upright rectangle around the mapped one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
};

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

[[nodiscard]] constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace engine
