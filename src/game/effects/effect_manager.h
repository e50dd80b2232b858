#pragma once

/// Spawns the effects of the special tiles: the flying hammer and the bomb's blast.

#include "engine/scene/template.h"
#include "game/flow/singleton.h"

namespace game {

class Item;

class EffectManager final : public Singleton<EffectManager> {
public:
    /// A hammer flies from a world point and knocks `target` off the board. The handle runs until it has.
    RoutineHandle CreateHammerEffect(Vec2 root, Item& target);
    void CreateBombEffect(const Item& item);

    Template hammerFly;
    Template bombEffect;
};

}  // namespace game
