#include <SDL.h>

#include "engine/host/presenter.h"
#include "engine/render/software_renderer.h"

namespace engine {
namespace {

/// Redraws and sends only the part of the window that has changed.
class ProcessorPresenter final : public Presenter {
public:
    explicit ProcessorPresenter(SDL_Window& window) : window_(window) {}

    [[nodiscard]] PixelPoint Size() const override {
        PixelPoint size;
        SDL_GetWindowSize(&window_, &size.x, &size.y);
        return size;
    }

    void Present(const DrawList& list, const PixelRect& change) override {
        if (frame_.Size() != list.size) frame_ = Raster(list.size);
        RenderInParallel(list, change, frame_);

        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;
        const PixelRect area = change.Intersection(frame_.Bounds()).Intersection({0, 0, surface->w, surface->h});
        if (area.IsEmpty()) return;
        const SDL_Rect rect{area.left, area.top, area.Size().x, area.Size().y};
        const std::ptrdiff_t offset = rect.y * surface->pitch + rect.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_XRGB8888, frame_.Row(rect.y) + rect.x, frame_.StrideInBytes(),
                          surface->format->format, static_cast<char*>(surface->pixels) + offset, surface->pitch);
        SDL_UpdateWindowSurfaceRects(&window_, &rect, 1);
    }

private:
    SDL_Window& window_;
    Raster frame_;
};

}  // namespace

std::unique_ptr<Presenter> Presenter::OnProcessor(SDL_Window& window) {
    // Left to itself, SDL would send the pixels through the emulated GPU after all. X11 has a direct way.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<ProcessorPresenter>(window);
}

}  // namespace engine
