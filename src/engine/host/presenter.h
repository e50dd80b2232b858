#pragma once

#include <memory>

#include "engine/render/draw_list.h"

struct SDL_Window;

namespace engine {

/// Puts draw lists on a window.
class Presenter {
public:
    /// Null unless a real GPU serves the window: an emulated one takes several times the processor time of
    /// `OnProcessor`. Naming a driver in SDL_RENDER_DRIVER overrules that judgement, either way.
    [[nodiscard]] static std::unique_ptr<Presenter> OnGpu(SDL_Window& window);
    [[nodiscard]] static std::unique_ptr<Presenter> OnProcessor(SDL_Window& window);
    /// False when it is not even worth loading a driver.
    [[nodiscard]] static bool MayHaveGpu();

    virtual ~Presenter() = default;

    /// The window's size in pixels.
    [[nodiscard]] virtual PixelPoint Size() const = 0;
    /// `change` is where `list` differs from what the window shows.
    virtual void Present(const DrawList& list, const PixelRect& change) = 0;
    virtual void SetVerticalSync(bool /*on*/) {}
};

}  // namespace engine
