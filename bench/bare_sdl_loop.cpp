/*
 * Draws the quads of a draw list with plain SDL calls. The constructor turns every primitive into
 * a `Quad` and uploads each distinct raster once. `Draw` then replays the quads in the order of
 * the list, so that timing it leaves the preparation out.
 */
#include "bare_sdl_loop.h"

#include <algorithm>
#include <map>

namespace bench {
namespace {

using namespace engine;

// The corners may come in either order: (10, 4) and (2, 9) give x 2, y 4, width 8 and height 5.
SDL_Rect Between(Vec2 a, Vec2 b) {
    return {RoundToInt(std::min(a.x, b.x)), RoundToInt(std::min(a.y, b.y)), RoundToInt(std::abs(b.x - a.x)),
            RoundToInt(std::abs(b.y - a.y))};
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Raster& raster) {
    const PixelPoint size = raster.Size();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_UpdateTexture(texture, nullptr, raster.Row(0), raster.StrideInBytes());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

BareSdlLoop::BareSdlLoop(const DrawList& list)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, list.size.x, list.size.y, 32, SDL_PIXELFORMAT_XRGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    std::map<const Raster*, SDL_Texture*> textures;
    for (const auto& [corners, cornerCount, clip, raster] : list.primitives) {
        // A primitive without a raster shares the null key, whose entry stays null, and `Draw`
        // takes that as a plain fill. A raster met before finds its texture here already.
        SDL_Texture*& texture = textures[raster.get()];
        if (raster && !texture) texture = Upload(renderer_.get(), *raster);
        quads_.push_back({texture, Between(corners[0].texel, corners[2].texel),
                          Between(corners[0].position, corners[2].position), corners[0].color});
    }
}

void BareSdlLoop::Draw() const {
    SDL_RenderClear(renderer_.get());
    for (const Quad& quad : quads_) {
        if (quad.texture) {
            SDL_RenderCopy(renderer_.get(), quad.texture, &quad.source, &quad.target);
        } else {
            // Only the alpha, the top eight bits, is used: 0x80FF0000 fills with black at 128 of
            // 255.
            SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, static_cast<Uint8>(quad.color >> 24));
            SDL_RenderFillRect(renderer_.get(), &quad.target);
        }
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace bench
