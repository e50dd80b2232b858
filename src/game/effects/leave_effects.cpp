/*
 * Sends a matched picture off the board, either running in a straight line or flying a curve, and
 * returns its object to the pool when the tween completes. The pack number tells through Runs and
 * Flies which effect fits, and the picture number then selects the direction or the skin.
 */
#include "game/effects/leave_effects.h"

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_renderers.h"
#include "engine/time/tween.h"
#include "game/data/game_define.h"

namespace game {
namespace {

constexpr int kFirstRunningPack = 11;
constexpr int kSecondRunningPack = 13;
constexpr int kButterflyPack = 34;

/// Distances and times are given for a camera of this size, and grow with the view.
constexpr float kReferenceView = 5;
constexpr float kRunDistance = 20;
constexpr float kRunTime = 2;
constexpr float kFlightWidth = 15;
constexpr float kFlightTime = 3;

constexpr float kLeastSwoop = 5;
constexpr float kFlightRise = 7.5f;
constexpr float kSwoopAt = 0.2f;
constexpr PathOptions kFlightPath{.resolution = 10, .lookAhead = 0.01f};

float Zoom() {
    return Camera::Main()->orthographicSize / kReferenceView;
}

/// Counter-clockwise from straight up, for the directions 1 to 4; up and right for any other.
float RunAngle(const SpriteData& picture) {
    static constexpr std::array kAngles{45.f, -45.f, 135.f, -135.f};
    if (!RunItem::Runs(picture)) return kAngles[0];
    const auto& directions =
        picture.pID == kFirstRunningPack ? GameDefine::PACK_11_DIRECTION : GameDefine::PACK_13_DIRECTION;
    // Pictures and directions both count from 1, so each lookup subtracts 1. Direction 3 reads the
    // third angle, 135, which leads down and to the left.
    const int* direction = EntryAt(directions, picture.sID - 1);
    const float* angle = direction ? EntryAt(kAngles, *direction - 1) : nullptr;
    return angle ? *angle : kAngles[1];
}

}  // namespace

bool RunItem::Runs(const SpriteData& spriteData) {
    return spriteData.pID == kFirstRunningPack || spriteData.pID == kSecondRunningPack;
}

void RunItem::StartEffect(const SpriteData& spriteData) {
    renderer->sprite = spriteData.sprite;
    // Distance and time grow by the same factor, so the speed stays at 10 units a second: size 5
    // gives 20 units in 2 seconds, size 10 gives 40 in 4.
    const Vec2 way = Rotated({0, kRunDistance * Zoom()}, RunAngle(spriteData));
    TweenMove(this, Object(), Object().Position() + way, kRunTime * Zoom()).SetEase(Ease::Linear).OnComplete([this] {
        Pool::Despawn(Object());
    });
}

bool ButterflyItem::Flies(const SpriteData& spriteData) {
    return spriteData.pID == kButterflyPack;
}

void ButterflyItem::StartEffect(const SpriteData& spriteData) {
    anim->SetSkin(std::to_string(spriteData.sID));
    anim->Play("Fly", Playback::Loop);

    const Vec2 start = Object().Position();
    // The range yields 0 or 1, so left and right are equally likely.
    const float side = kFlightWidth * Zoom() * (Random::Range(0, 2) == 1 ? 1.f : -1.f);
    const float outward = start.y >= 0 ? 1 : -1;
    // The curve first dips towards the middle of the world and then leaves on the side where it
    // began. From y = 2, flying right at zoom 1, it passes 3 units to the right at a height
    // between -5.5 and -3, and ends 15 units to the right at 9.5.
    const Vec2 swoop = start + Vec2(side * kSwoopAt, -outward * Random::Range(kLeastSwoop, kFlightRise));
    const Vec2 end = start + Vec2(side, outward * kFlightRise);
    TweenPath(this, Object(), {swoop, end}, kFlightTime * Zoom(), kFlightPath).SetEase(Ease::Linear).OnComplete([this] {
        Pool::Despawn(Object());
    });
}

}  // namespace game
