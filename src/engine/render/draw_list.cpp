/*
 * Finds the rectangle to repaint between two frames by comparing their primitives in order and
 * joining the bounds of those that differ.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

PixelRect Primitive::Bounds() const {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (int i = 1; i < cornerCount; ++i) {
        low = glm::min(low, corners[i].position);
        high = glm::max(high, corners[i].position);
    }
    // Corners are rounded outwards and then held inside the clip, so a primitive wholly outside it
    // gets an empty rectangle.
    const auto clipped = [this](Vec2 point) {
        return PixelPoint(glm::clamp(point, Vec2(clip.left, clip.top), Vec2(clip.right, clip.bottom)));
    };
    const PixelPoint first = clipped(glm::floor(low));
    return PixelRect::At(first, clipped(glm::ceil(high)) - first);
}

PixelRect DrawList::ChangeFrom(const DrawList& shown) const {
    if (size != shown.size || background != shown.background) return PixelRect::At({}, size);

    // Dropping the common end first keeps the rest in step when something has appeared or gone.
    std::span now(primitives);
    std::span before(shown.primitives);
    // From A B C to A X B C, the end B C is dropped and A matches, so only X counts.
    const auto commonEnd = std::mismatch(now.rbegin(), now.rend(), before.rbegin(), before.rend()).first - now.rbegin();
    now = now.first(now.size() - commonEnd);
    before = before.first(before.size() - commonEnd);

    PixelRect change;
    for (std::size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
        if (i < now.size() && i < before.size() && now[i] == before[i]) continue;
        if (i < now.size()) change = change.Union(now[i].Bounds());
        // The old place counts too, or something that moved or vanished would stay visible there.
        if (i < before.size()) change = change.Union(before[i].Bounds());
    }
    return change;
}

}  // namespace engine
