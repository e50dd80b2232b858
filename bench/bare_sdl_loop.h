#pragma once

#include <vector>

#include <SDL.h>

#include "engine/core/owned.h"
#include "engine/render/draw_list.h"

namespace bench {

/// The yardstick for drawing: a list's upright quads through SDL's software renderer, with everything prepared.
class BareSdlLoop {
public:
    explicit BareSdlLoop(const engine::DrawList& list);

    void Draw() const;

private:
    struct Quad {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_Rect target{};
        engine::Pixel color = 0;
    };

    engine::Owned<SDL_Surface, SDL_FreeSurface> surface_;
    /// Owns the textures too.
    engine::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<Quad> quads_;
};

}  // namespace bench
