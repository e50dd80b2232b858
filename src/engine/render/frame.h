#pragma once

/// Turns the scene into pictures.

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// Refills `list` with the visuals and then the immediate-mode GUI. It never waits long for art: a large picture is
/// rasterised on another thread, and a coarser one stands in for those few frames.
void DrawFrame(DrawList& list);

/// The frame as it stands, complete and at the screen's size. Needs no window.
[[nodiscard]] Raster CaptureFrame();
/// The same into a file. False, with a logged error, when it cannot be written.
bool SaveScreenshot(const std::string& pngFile);

/// Starts rasterising a picture that will soon be shown at that size. Does nothing on a host that does not draw.
void Prewarm(const Sprite& sprite, Vec2 pixelSize);

}  // namespace engine
