/*
 * Spawns pooled objects for two board effects, plays their skeleton animations and gives them back
 * to the pool. The hammer runs as a routine in the level's scope and reports the hit to its target
 * last, while the blast needs one delayed call.
 */
#include "game/effects/effect_manager.h"

#include "engine/animation/skeleton.h"
#include "engine/time/tween.h"
#include "game/board/item.h"
#include "game/flow/manager.h"

namespace game {
namespace {

constexpr float kHammerFlightTime = 0.5f;
constexpr float kBlastTime = 0.75f;

Routine FlyHammer(Ref<SceneObject> hammer, Ref<Item> target) {
    Skeleton& rig = *hammer->GetInChildren<Skeleton>();
    rig.Play("Idle", Playback::Loop);
    TweenMove(*hammer, *hammer, target->Object().Position(), kHammerFlightTime);
    co_await Seconds(kHammerFlightTime);
    // The value that Play returns serves as the wait, so the hammer stays until its hit has
    // played.
    co_await Seconds(rig.Play("Hit"));
    Pool::Despawn(*hammer);
    // A level that is paused or lost must not be won behind its popup.
    while (!Manager::Instance()->IsInPlay()) co_await NextFrame();
    target->CorrectHammer();
}

}  // namespace

RoutineHandle EffectManager::CreateHammerEffect(Vec2 root, Item& target) {
    return Routines::Start(ControllerLevel::Instance()->LevelScope(), FlyHammer(Pool::Spawn(hammerFly, root), target));
}

void EffectManager::CreateBombEffect(const Item& item) {
    SceneObject& blast = Pool::Spawn(bombEffect, item.Object().Position());
    blast.GetInChildren<Skeleton>()->Play("Explode");
    // On the unscaled clock the blast is cleared even while game time is stopped.
    DelayedCall(
        blast, kBlastTime, [&blast] { Pool::Despawn(blast); }, Clock::Unscaled);
}

}  // namespace game
