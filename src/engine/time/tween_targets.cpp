// The tweens that act on objects and visuals.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// Calls `set(from, t)` as the tween runs, with `from` read by `get` at its first step.
template <class Get, class Set>
Tween FromCurrent(Owner owner, const Lifetime& target, float duration, Get get, Set set) {
    // The start value lives inside the step itself and is read once, at the first call. A tween
    // that follows another on the same object therefore starts from where that one left it, and
    // later loops reuse the same start.
    auto step = [get, set, from = std::optional<decltype(get())>()](float t) mutable {
        if (!from) from = get();
        set(*from, t);
    };
    return TweenValue(std::move(owner), 0, 1, duration, std::move(step)).SetTarget(target);
}

/// Ends on exactly `to`, which the arithmetic alone would not.
template <class T>
T Blend(const T& from, const T& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

// The object is captured by reference. That holds because FromCurrent makes it the tween's target,
// and a tween is not stepped once its target has ended.
template <class T>
Tween TweenPlacement(Owner owner, SceneObject& target, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                     float duration) {
    return FromCurrent(
        std::move(owner), target, duration, [&target, get] { return (target.*get)(); },
        [&target, set, to](T from, float t) { (target.*set)(Blend(from, to, t)); });
}

// The field must belong to `target`: the tween keeps a reference to it, and only the target's
// lifetime stops the steps that write to it.
template <class T>
Tween TweenField(Owner owner, const Lifetime& target, T& field, T to, float duration) {
    return FromCurrent(
        std::move(owner), target, duration, [&field] { return field; },
        [&field, to](const T& from, float t) { field = Blend(from, to, t); });
}

/// A Catmull-Rom curve, walked at an even speed.
class Path {
public:
    Path(std::vector<Vec2> points, int resolution) : points_(std::move(points)) {
        // Four points at a resolution of 10 give 3 segments and 30 pieces. There is at least one
        // piece, even for a single point, so At can divide by their number.
        const int pieces = std::max(1, (static_cast<int>(points_.size()) - 1) * resolution);
        // Entry i is the distance along the curve to the end of piece i, so the entries never
        // decrease and the last is the whole length.
        lengths_.push_back(0);
        for (int i = 1; i <= pieces; ++i) {
            const auto at = [&](int piece) { return Point(static_cast<float>(piece) / static_cast<float>(pieces)); };
            lengths_.push_back(lengths_.back() + Distance(at(i - 1), at(i)));
        }
    }

    [[nodiscard]] Vec2 At(float share) const {
        // Turns a share of the distance into the curve's parameter. With lengths 0, 1 and 4, a
        // share of 0.5 is distance 2, a third of the way into the second piece, so Point gets 1.33
        // / 2 = 0.67.
        const float length = Clamp01(share) * lengths_.back();
        // Finds the first entry strictly greater than the length, so the division below is never
        // by 0, even where points coincide. The first entry is 0, so there is always one before
        // it. At full length, or on a path of no length, nothing is greater and the last point is
        // returned.
        const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), length);
        if (after == lengths_.end()) return points_.back();
        const float within = (length - *(after - 1)) / (*after - *(after - 1));
        const auto piece = static_cast<float>(after - 1 - lengths_.begin());
        return Point((piece + within) / static_cast<float>(lengths_.size() - 1));
    }

private:
    /// `u` runs from 0 to 1 with an equal share for each segment.
    [[nodiscard]] Vec2 Point(float u) const {
        const int last = static_cast<int>(points_.size()) - 1;
        // With 3 points, u = 0.75 gives 1.5: halfway through segment 1, between the second and
        // third points.
        const float along = u * static_cast<float>(last);
        const int segment = static_cast<int>(along);
        const float t = along - static_cast<float>(segment);
        // The ends have no neighbour on one side, so the end point is used twice. This also covers
        // u = 1, where the segment is the last index and t is 0.
        const auto point = [&](int offset) { return points_[std::clamp(segment + offset, 0, last)]; };
        const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
        // Gives b at t = 0 and c at t = 1, so the curve passes through every point; a and d only
        // shape the bend.
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec2> points_;
    std::vector<float> lengths_;
};

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> PlanJolts(float duration, const ShakeOptions& options) {
    // At 10 jolts a second, half a second gives 5 steps between 6 offsets. The loop leaves the
    // first and last at rest, and the minimum of 2 leaves room for one jolt between them.
    const int count = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * duration));
    std::vector<Vec2> jolts(count + 1);
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        // With a count of 5 the four jolts have strengths of 1, 0.8, 0.6 and 0.4.
        const float fade = options.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        jolts[i] = Rotated({options.strength * fade, 0}, angle);
        angle += 180 + Random::Range(-options.randomness, options.randomness);
    }
    return jolts;
}

}  // namespace

Tween TweenMove(Owner owner, SceneObject& target, Vec2 to, float duration) {
    return TweenPlacement(std::move(owner), target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TweenAnchoredMove(Owner owner, SceneObject& target, Vec2 to, float duration) {
    return TweenPlacement(std::move(owner), target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to,
                          duration);
}

Tween TweenScale(Owner owner, SceneObject& target, Vec2 to, float duration) {
    return TweenPlacement<Vec2>(std::move(owner), target, &Transform::Scale, &Transform::SetScale, to, duration);
}

Tween TweenScale(Owner owner, SceneObject& target, float to, float duration) {
    return TweenScale(std::move(owner), target, Vec2(to), duration);
}

Tween TweenRotate(Owner owner, SceneObject& target, float toDegrees, float duration) {
    return TweenPlacement(std::move(owner), target, &Transform::Rotation, &Transform::SetRotation, toDegrees, duration);
}

Tween TweenJump(Owner owner, SceneObject& target, Vec2 to, float height, int jumps, float duration) {
    return FromCurrent(
        std::move(owner), target, duration, [&target] { return target.Position(); },
        [&target, to, height, jumps](Vec2 from, float t) {
            // Two jumps at t = 0.25 give an arc of 0.5, and 4 * 0.5 * 0.5 = 1 puts the object at
            // full height. At t = 1 the remainder is 0, so it lands exactly on `to`. The clamp
            // keeps a t outside 0 to 1 from adding arcs.
            const float arc = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.f);
            target.SetPosition(Blend(from, to, t) + Vec2(0, 4 * height * arc * (1 - arc)));
        });
}

Tween TweenPath(Owner owner, SceneObject& target, std::vector<Vec2> points, float duration, PathOptions options) {
    // FromCurrent runs this as its getter, so the path is built at the first step, from where the
    // target is by then.
    const auto plan = [&target, points = std::move(points), options] {
        auto all = points;
        // The position is left out when the points already begin there, which avoids a first
        // segment of no length. With no points at all the path is the position alone, and the
        // target stays put.
        if (all.empty() || all.front() != target.Position()) all.insert(all.begin(), target.Position());
        return Path(std::move(all), options.resolution);
    };
    return FromCurrent(std::move(owner), target, duration, plan, [&target, options](const Path& path, float t) {
        const Vec2 here = path.At(t);
        target.SetPosition(here);
        // With no look-ahead this is zero and the rotation is left alone. At the end of the path
        // At clamps the share, so the difference is zero again and the last rotation stays.
        const Vec2 ahead = path.At(t + options.lookAhead) - here;
        if (ahead != Vec2()) target.SetRotation(std::atan2(ahead.y, ahead.x) / kRadiansPerDegree);
    });
}

Tween TweenShake(Owner owner, SceneObject& target, float duration, ShakeOptions options) {
    // The jolts are planned when the tween is made. `applied` remembers the offset now in the
    // position, so each step adds just the change: from 3 to 5 it moves by 2, and other movement
    // of the object is kept.
    auto step = [&target, jolts = PlanJolts(duration, options), applied = Vec2()](float t) mutable {
        const float along = t * static_cast<float>(jolts.size() - 1);
        // At t = 1 `along` is the last index. Stepping back by one keeps `from + 1` inside the
        // list, and the blend then ends on the last offset.
        const auto from = std::min(static_cast<std::size_t>(along), jolts.size() - 2);
        const Vec2 offset = Blend(jolts[from], jolts[from + 1], along - static_cast<float>(from));
        target.SetAnchoredPosition(target.AnchoredPosition() + offset - std::exchange(applied, offset));
    };
    // Linear replaces the default ease, which would crowd the jolts toward the start.
    return TweenValue(std::move(owner), 0, 1, duration, std::move(step)).SetEase(Ease::Linear).SetTarget(target);
}

Tween TweenFade(Owner owner, Visual& target, float toAlpha, float duration) {
    // Writes the alpha alone, while TweenColor writes the whole colour with its alpha. When both
    // run on one visual, the one stepped last decides the alpha.
    return TweenField(std::move(owner), target, target.color.a, toAlpha, duration);
}

Tween TweenColor(Owner owner, Visual& target, Color to, float duration) {
    return TweenField(std::move(owner), target, target.color, to, duration);
}

Tween TweenFill(Owner owner, Image& target, float toAmount, float duration) {
    // The end is clamped once here, so the tween ends on an amount from 0 to 1.
    return TweenField(std::move(owner), target, target.fillAmount, Clamp01(toAmount), duration);
}

}  // namespace engine
