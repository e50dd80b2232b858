#pragma once

/// The pictures that leave the board by themselves once their pair is matched.

#include "game/board/factory_image.h"

namespace game {

/// Runs off along a diagonal, the way the picture faces.
class RunItem final : public Component {
public:
    [[nodiscard]] static bool Runs(const SpriteData& spriteData);
    void StartEffect(const SpriteData& spriteData);

    Ref<SpriteRenderer> renderer;
};

/// Flutters off along a curve.
class ButterflyItem final : public Component {
public:
    [[nodiscard]] static bool Flies(const SpriteData& spriteData);
    void StartEffect(const SpriteData& spriteData);

    /// Its skins are named by picture number.
    Ref<Skeleton> anim;
};

}  // namespace game
