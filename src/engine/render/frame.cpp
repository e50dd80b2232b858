/*
 * Gathers what is visible, has each visual draw itself through one ListPainter into a DrawList,
 * and adds the GUI after them. DrawFrame and CaptureFrame share Fill and differ in the cache's
 * pace; a capture then renders its own list into a raster, which SaveScreenshot encodes and
 * writes. Both use the same static item list and raster cache, so a capture counts as a frame
 * there too.
 */
#include "engine/render/frame.h"

#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/list_painter.h"
#include "engine/render/raster_cache.h"
#include "engine/render/software_renderer.h"
#include "engine/render/visual.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/resources.h"
#include "engine/ui/gui.h"

namespace engine {
namespace {

/// Kept between frames for its capacity.
Static<std::vector<VisibleItem>> visibleItems;

void Fill(DrawList& list, RasterCache::Pace pace) {
    const Camera* camera = Camera::Main();
    list.size = Screen::Size();
    list.background = ToPixel((camera ? camera->backgroundColor : kBlack).WithAlpha(1));
    list.primitives.clear();
    // Must come before the first Draw: it turns this frame's sightings into the last frame's and
    // restarts the time allowance, and the painter's cache queries depend on both.
    RasterCache::Instance().BeginFrame(pace);

    ListPainter painter(list);
    CollectVisible(*visibleItems);
    for (const auto& [visual, state, treeOrder] : *visibleItems) {
        if (state.alpha <= 0) continue;
        painter.Begin(state.worldToScreen * visual->Object().LocalToWorld(), state.clip, state.alpha);
        visual->Draw(painter);
    }
    Gui::AppendTo(list);
}

std::string EncodePng(const Raster& raster) {
    constexpr int kChannels = 3;
    const PixelPoint size = raster.Size();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(raster.WithMargin().size() * kChannels);
    for (int y = 0; y < size.y; ++y) {
        for (const Pixel pixel : std::span(raster.Row(y), size.x)) {
            // Drops the alpha and writes red, green, blue: 0xff336699 becomes 33, 66, 99 in hex.
            // The colours are not divided by alpha, which fits the opaque background that Fill
            // sets.
            for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    std::string png;
    const auto append = [](void* text, void* data, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, bytes.data(), size.x * kChannels);
    return png;
}

}  // namespace

void DrawFrame(DrawList& list) {
    Fill(list, RasterCache::Pace::Prompt);
}

Raster CaptureFrame() {
    DrawList list;
    Fill(list, RasterCache::Pace::Complete);
    Raster frame(list.size);
    Render(list, frame.Bounds(), frame);
    return frame;
}

bool SaveScreenshot(const std::string& pngFile) {
    std::string reason;
    if (WriteFile(pngFile, EncodePng(CaptureFrame()), &reason)) return true;
    Log::Error("Cannot write the screenshot {}: {}", pngFile, reason);
    return false;
}

void Prewarm(const Sprite& sprite, Vec2 pixelSize) {
    if (!Application::CurrentHost().WantsDrawing()) return;
    if (const auto& art = Art::Of(sprite)) RasterCache::Instance().Prewarm(art, pixelSize);
}

}  // namespace engine
