#pragma once

/// Tweens and delayed calls.
///
///     TweenScale(this, star, 1, 0.25f).SetEase(Ease::InQuad).OnComplete([this] { Sparkle(); });
///
/// Each has an owner, and most a target; it ends silently when either is destroyed, pooled or ended. Deactivation does
/// not stop it. It first moves in the frame after it was made, reads its start value when its delay is over, and by
/// default eases with OutQuad in game time. Those due in the same frame run in the order they were made.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/time/easing.h"
#include "engine/time/time.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// Refers to a running tween. Dropping the handle does not stop it; a handle to nothing ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetClock(Clock clock);
    /// `count` passes in all; there and back with `Yoyo` is two.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Lets `KillTweens(target)` find the tween, and ends it with the target.
    Tween& SetTarget(const Lifetime& target);
    Tween& OnComplete(std::function<void()> callback);

    [[nodiscard]] bool IsActive() const;
    /// Stops where it is, without `OnComplete`.
    void Kill();
    /// Jumps to the end, with `OnComplete`. An endless tween has none to jump to.
    void Complete();

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state_;
};

/// Plays tweens one after another. It takes over the tweens it is given, which must not loop. It can loop, but only
/// from the start.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with the tween appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback, Clock clock = Clock::Game);

Tween TweenValue(Owner owner, float from, float to, float duration, std::function<void(float)> set);

/// To a world position.
Tween TweenMove(Owner owner, SceneObject& target, Vec2 to, float duration);
/// To an anchored position, which for a world object is its local one.
Tween TweenAnchoredMove(Owner owner, SceneObject& target, Vec2 to, float duration);
/// To a world position in `jumps` arcs of `height`.
Tween TweenJump(Owner owner, SceneObject& target, Vec2 to, float height, int jumps, float duration);
Tween TweenScale(Owner owner, SceneObject& target, Vec2 to, float duration);
Tween TweenScale(Owner owner, SceneObject& target, float to, float duration);
Tween TweenRotate(Owner owner, SceneObject& target, float toDegrees, float duration);

struct PathOptions {
    /// Straight pieces a segment, by which the path is measured for an even speed.
    int resolution = 10;
    /// When above 0, the target's x axis points at the place this share of the path ahead.
    float lookAhead = 0;
};
/// Along a Catmull-Rom curve from the target's position through the world `points`.
Tween TweenPath(Owner owner, SceneObject& target, std::vector<Vec2> points, float duration, PathOptions options = {});

struct ShakeOptions {
    float strength = 1;
    /// Jolts a second.
    int vibrato = 10;
    /// Degrees by which a jolt may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};
/// Shakes the position and ends where it began. The shake adds to the position, so shakes may overlap; one that is
/// killed leaves its offset behind.
Tween TweenShake(Owner owner, SceneObject& target, float duration, ShakeOptions options = {});

/// The alpha of a picture, text, skeleton or canvas group.
Tween TweenFade(Owner owner, Visual& target, float toAlpha, float duration);
Tween TweenColor(Owner owner, Visual& target, Color to, float duration);
Tween TweenFill(Owner owner, Image& target, float toAmount, float duration);

/// Kills the tweens whose target is exactly `target`: an object for moves and scales, a component for the rest.
void KillTweens(const Lifetime& target);
[[nodiscard]] bool IsTweening(const Lifetime& target);

/// Advances every tween. The application calls this once a frame.
void StepTweens(float gameSeconds, float unscaledSeconds);

}  // namespace engine
