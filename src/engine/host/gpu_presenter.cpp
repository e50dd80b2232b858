/*
 * Draws a list of primitives through an SDL renderer, with each raster copied once into a texture
 * that later frames use again. A frame drops the textures of rasters that have gone, clears the
 * whole picture, draws the primitives in list order and presents. The factory at the end gives
 * null where the renderer cannot be made, cannot blend as needed or turns out to be emulated.
 */
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/owned.h"
#include "engine/host/presenter.h"

namespace engine {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// A pixel holds alpha in its top byte, then red, green and blue: 0x80402010 becomes red 0x40,
// green 0x20, blue 0x10 and alpha 0x80.
SDL_Color ToSdl(Pixel pixel) {
    const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// The source is added as it is, since its colour is already multiplied by its alpha; SDL's
// ordinary blending would multiply it again and darken soft edges.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::string_view ChosenDriver() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver ? driver : "";
}

/// Asks the current OpenGL context.
bool IsEmulated() {
    constexpr unsigned kRendererName = 0x1f01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* found = getString ? getString(kRendererName) : nullptr;
    // Without an OpenGL context there is no name to judge by, and the renderer counts as not
    // emulated.
    const std::string_view name = found ? found : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(Renderer renderer) : renderer_(std::move(renderer)) {}

    [[nodiscard]] PixelPoint Size() const override {
        PixelPoint size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return size;
    }

    void Present(const DrawList& list, const PixelRect& /*change*/) override {
        // Must come before any lookup: the map is keyed by address, and a new raster at a dead
        // one's address would be drawn with the old picture.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.raster.expired(); });
        const SDL_Color background = ToSdl(list.background);
        SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        // SDL's clear ignores the clip rectangle that the last primitive left set, so it covers
        // the whole target.
        SDL_RenderClear(renderer_.get());
        for (const Primitive& primitive : list.primitives) Draw(primitive);
        SDL_RenderPresent(renderer_.get());
    }

    void SetVerticalSync(bool on) override {
        if (std::exchange(verticalSync_, on) != on) SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0);
    }

private:
    /// A raster's copy on the GPU, margin and all. It goes when the raster does.
    struct Texture {
        // Weak, so that the cache never keeps a raster alive by itself.
        std::weak_ptr<const Raster> raster;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    static PixelPoint TextureSize(const Raster& raster) { return raster.Size() + 2 * Raster::kMargin; }

    SDL_Texture* TextureOf(const std::shared_ptr<const Raster>& raster) {
        const auto [entry, isNew] = textures_.try_emplace(raster.get());
        // A texture that could not be made is kept as null, and Draw then leaves out the
        // primitives that use it.
        if (isNew) {
            const PixelPoint size = TextureSize(*raster);
            SDL_Texture* texture =
                SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
            SDL_UpdateTexture(texture, nullptr, raster->WithMargin().data(), raster->StrideInBytes());
            SDL_SetTextureBlendMode(texture, PremultipliedBlending());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            entry->second.raster = raster;
            entry->second.texture.reset(texture);
        }
        return entry->second.texture.get();
    }

    void Draw(const Primitive& primitive) {
        // Both triangles fan out from corner 0. Three corners use (3 - 2) * 3 = 3 indices, the
        // first triangle alone; four corners use all 6.
        static constexpr int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_Texture* texture = primitive.raster ? TextureOf(primitive.raster) : nullptr;
        // With a null texture SDL would fill the shape with its plain corner colours.
        if (primitive.raster && !texture) return;
        const Vec2 texels = primitive.raster ? Vec2(TextureSize(*primitive.raster)) : Vec2(1);
        std::array<SDL_Vertex, 4> vertices;
        std::ranges::transform(primitive.corners, vertices.begin(), [texels](const DrawVertex& corner) {
            // SDL refuses coordinates that a rounding error has put outside the texture.
            const Vec2 uv = (corner.texel + float{Raster::kMargin}) / texels;
            return SDL_Vertex{
                {corner.position.x, corner.position.y}, ToSdl(corner.color), {Clamp01(uv.x), Clamp01(uv.y)}};
        });
        const SDL_Rect clip{primitive.clip.left, primitive.clip.top, primitive.clip.Size().x, primitive.clip.Size().y};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), primitive.cornerCount, kTwoTriangles,
                           (primitive.cornerCount - 2) * 3);
    }

    Renderer renderer_;
    // Declared after the renderer so that it is destroyed first: SDL_DestroyRenderer frees the
    // renderer's textures too, and none may be destroyed after that.
    std::unordered_map<const Raster*, Texture> textures_;
    bool verticalSync_ = false;
};

}  // namespace

bool Presenter::MayHaveGpu() {
    // A driver chosen by hint settles the answer; the device files are looked at only without one.
    if (!ChosenDriver().empty()) return ChosenDriver() != "software";
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return access(device, F_OK) == 0; });
}

std::unique_ptr<Presenter> Presenter::OnGpu(SDL_Window& window) {
    // SDL reads this hint when it creates the renderer, so it must be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // Setting the blend mode is also the test for it, as SDL returns an error where the driver
    // does not support it.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) return nullptr;
    // Needs the renderer to exist, as its context is the one asked. A driver chosen by hint is
    // kept even if emulated.
    if (ChosenDriver().empty() && IsEmulated()) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace engine
