/*
 * Draws a sprite, or part of one, over its object's rectangle. `Fitted` first sizes the rectangle
 * to the sprite's proportions; a full picture then goes out as a plain sprite, while a partial one
 * is either narrowed or cut with a `Fan`, whose corners serve both as places in the rectangle and
 * as texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Rect Fitted(const Rect& rect, const Sprite& sprite, Image::Fit fit) {
    if (fit == Image::Fit::Stretch || !sprite) return rect;
    const Vec2 natural = sprite.NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return rect;
    const Vec2 ratio = rect.Size() / natural;
    // A sprite of 200 by 100 in a square of 100 has ratios 0.5 and 1: `Inside` gives 100 by 50,
    // `Cover` 200 by 100.
    const float scale = fit == Image::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), natural * scale);
}

/// A fan of triangles over part of a picture, given in picture coordinates.
class Fan {
public:
    Fan(const Rect& rect, Color color, Vec2 hub, Vec2 first) : rect_(rect), color_(color), hub_(hub), last_(first) {}

    void SweepTo(Vec2 uv) {
        for (const Vec2& corner : {hub_, std::exchange(last_, uv), uv}) {
            vertices_[count_++] = {rect_.min + rect_.Size() * corner, corner, color_};
        }
    }
    void Draw(Painter& painter, const Sprite& sprite) const {
        painter.DrawTriangles(sprite, rect_.Size(), {vertices_.data(), count_});
    }

private:
    // A radial fill past all four corners sweeps five times.
    static constexpr std::size_t kMaxTriangles = 5;

    Rect rect_;
    Color color_;
    Vec2 hub_;
    Vec2 last_;
    std::array<MeshVertex, 3 * kMaxTriangles> vertices_;
    std::size_t count_ = 0;
};

/// Where a ray from the picture's middle, `turns` clockwise from the top, leaves the picture.
Vec2 EdgePoint(float turns) {
    const Vec2 direction = Rotated({0, 1}, -360 * turns);
    // Dividing by the longer component stretches the ray to the border: an eighth of a turn,
    // (0.71, 0.71), lands on the corner (1, 1).
    return Vec2(0.5f) + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const Color shown = color * tint;
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (shown.a <= 0 || amount == 0) return;

    Rect rect = Fitted(Object().LocalRect(), sprite, fit);
    if (amount == 1) return painter.DrawSprite(sprite, rect, shown);

    if (fill == Fill::Radial) {
        Fan fan(rect, shown, Vec2(0.5f), EdgePoint(0));
        for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
            // An amount of 0.5 passes the corners at 0.125 and 0.375 and ends at (0.5, 0).
            if (corner < amount) fan.SweepTo(EdgePoint(corner));
        }
        fan.SweepTo(EdgePoint(amount));
        fan.Draw(painter, sprite);
    } else if (sprite.Border() != Vec2()) {
        rect.max.x = Lerp(rect.min.x, rect.max.x, amount);
        painter.DrawSprite(sprite, rect, shown);
    } else {
        Fan fan(rect, shown, {0, 0}, {amount, 0});
        fan.SweepTo({amount, 1});
        fan.SweepTo({0, 1});
        fan.Draw(painter, sprite);
    }
}

}  // namespace engine
