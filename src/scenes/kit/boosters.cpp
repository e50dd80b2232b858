/*
 * Looks up a booster's emoji in `kBoosterLooks` and loads it as a sprite.
 */
#include "scenes/kit/boosters.h"

namespace scenes::kit {

Sprite BoosterIcon(game::InGameBoostType booster) {
    return Sprite::Load(LookOf(booster).picture);
}

}  // namespace scenes::kit
