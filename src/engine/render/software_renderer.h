#pragma once

/// Drawing without a GPU: for screenshots, for composing pictures, and for windows on machines that have none.
/// SDL's own software renderer cannot filter triangles or blend premultiplied pixels.

#include "engine/render/draw_list.h"

namespace engine {

/// Redraws `area` of `target`.
void Render(const DrawList& list, const PixelRect& area, Raster& target);
/// The same pixels, with the work shared among a few threads when there is much of it.
void RenderInParallel(const DrawList& list, const PixelRect& area, Raster& target);

/// Lays `source` over `target`, with its top left corner at `corner`.
void Blit(const Raster& source, PixelPoint corner, Pixel tint, Raster& target);

}  // namespace engine
