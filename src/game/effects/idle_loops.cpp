/*
 * Drives two endless loops that alternate a looping idle with a single flourish. The random waits
 * keep several rigs from moving in step.
 */
#include "game/effects/idle_loops.h"

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"

namespace game {
namespace {

/// Both ends included.
Wait WholeSeconds(int least, int most) {
    // The upper end of an integer range is excluded, hence the + 1: WholeSeconds(3, 4) waits 3 or
    // 4 seconds.
    return Seconds(Random::Range(least, most + 1));
}

}  // namespace

Routine HammerItem::Loop() {
    co_await Seconds(Random::Range(0.5f, 1.f));
    while (true) {
        hammerAnim->Play("Idle", Playback::Loop);
        co_await WholeSeconds(3, 4);
        co_await Seconds(hammerAnim->Play("Appear"));
    }
}

Routine ChristmasLightControl::Loop() {
    co_await WholeSeconds(1, 4);
    lightObj->Reset();
    while (true) {
        co_await Seconds(lightObj->Play("animation"));
        lightObj->Play("Idle", Playback::Loop);
        co_await WholeSeconds(3, 5);
    }
}

}  // namespace game
