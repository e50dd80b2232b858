#include "engine/render/world_renderers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/static.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// A line takes its smooth edge from a disc, whose picture is this much wider than the disc itself.
constexpr float kDiscPictureRatio = 64.f / 48;
Static<Sprite> disc{[] {
    return Sprite::FromSvg(R"(<svg width="64" height="64"><circle cx="32" cy="32" r="24" fill="#fff"/></svg>)");
}};

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// In degrees, positive to the left.
float TurnBetween(Vec2 from, Vec2 to) {
    return std::atan2(glm::dot(LeftOf(from), to), glm::dot(from, to)) / kRadiansPerDegree;
}

float TangentOfHalf(float degrees) {
    return std::tan(degrees / 2 * kRadiansPerDegree);
}

/// Draws a line in pieces that do not overlap, so that a translucent one is even through its joints.
class Stroke {
public:
    Stroke(Painter& painter, float width, Color color)
        : painter_(painter), reach_(width / 2 * kDiscPictureRatio), color_(color) {}

    void Draw(std::span<const Vec2> points) {
        Vec2 from = points.front();
        Vec2 direction;
        float trimAtStart = 0;
        for (auto to = NextAfter(points.begin(), points.end()); to != points.end();) {
            const bool isFirst = direction == Vec2();
            direction = glm::normalize(*to - from);
            if (isFirst) Fan(from, LeftOf(direction), 180);

            const auto next = NextAfter(to, points.end());
            float trimAtEnd = 0;
            if (next == points.end()) {
                Fan(*to, -LeftOf(direction), 180);
            } else {
                const float turn = TurnBetween(direction, *next - *to);
                Fan(*to, turn > 0 ? -LeftOf(direction) : LeftOf(direction), turn);
                trimAtEnd = reach_ * TangentOfHalf(turn);
                if (std::abs(trimAtEnd) * 2 > std::min(Distance(from, *to), Distance(*to, *next))) trimAtEnd = 0;
            }
            for (const float side : {1.f, -1.f}) HalfSegment(from, *to, side, trimAtStart, trimAtEnd);
            trimAtStart = trimAtEnd;
            from = *std::exchange(to, next);
        }
    }

private:
    using Point = std::span<const Vec2>::iterator;

    static Point NextAfter(Point point, Point end) {
        return std::find_if(point, end, [point](Vec2 other) { return Distance(*point, other) > 1e-5f; });
    }

    /// `offset` is from the line's middle, in units of its reach.
    [[nodiscard]] MeshVertex Vertex(Vec2 middle, Vec2 offset) const {
        return {middle + offset * reach_, 0.5f + offset / 2.f, color_};
    }

    void Quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
        painter_.DrawTriangles(*disc, Vec2(2 * reach_), std::array{a, b, c, a, c, d});
    }

    /// The left (1) or right (-1) half. A trim shortens the half on the inside of a turn, which its sign names.
    void HalfSegment(Vec2 from, Vec2 to, float side, float trimAtStart, float trimAtEnd) {
        const Vec2 direction = glm::normalize(to - from);
        const Vec2 outward = LeftOf(direction) * side;
        Quad(Vertex(from, {}), Vertex(to, {}), Vertex(to - direction * std::max(trimAtEnd * side, 0.f), outward),
             Vertex(from + direction * std::max(trimAtStart * side, 0.f), outward));
    }

    /// A sector of the disc, as two kites.
    void Fan(Vec2 middle, Vec2 start, float degrees) {
        const float half = degrees / 2;
        for (const Vec2& edge : {start, Rotated(start, half)}) {
            Quad(Vertex(middle, {}), Vertex(middle, edge), Vertex(middle, edge + LeftOf(edge) * TangentOfHalf(half)),
                 Vertex(middle, Rotated(edge, half)));
        }
    }

    Painter& painter_;
    float reach_;
    Color color_;
};

}  // namespace

void SpriteRenderer::Draw(Painter& painter) const {
    const Vec2 natural = sprite.NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return;
    const Vec2 fitted = natural * std::min(size.x / natural.x, size.y / natural.y);
    painter.DrawSprite(sprite, Rect::Around({}, fitted), color, {.xAxis = {flipX ? -1 : 1, 0}});
}

void LineRenderer::Draw(Painter& painter) const {
    if (!points.empty() && width > 0) Stroke(painter, width, color).Draw(points);
}

}  // namespace engine
