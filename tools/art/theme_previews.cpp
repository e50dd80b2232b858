/*
 * Builds one preview picture for each entry in the theme table. The window of a preview is either
 * a theme's own background cropped to its middle or a colour fill with the shared light drawing
 * over it, and a frame closes the stack. Crops are written to the Preview folder first, since the
 * layers refer to pictures by name.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/generators.h"

namespace art {
namespace {

constexpr glm::vec2 kPreviewSize{360, 560};
// Small enough for its square corners to stay under the rounded frame.
constexpr glm::vec2 kWindowSize{332, 532};
constexpr glm::vec2 kBackgroundSize{1920, 2400};
constexpr int kImageTheme = 0;

/// The SVG renderer cannot clip, so the middle of a background is a copy of it with a narrower view box.
Layer CropToWindow(Files& files, const std::string& name) {
    const std::string drawing = files.Read("Graphics/Themes/" + name + ".svg");
    const std::string picture = "Graphics/Themes/Preview/" + name;
    // Keeps the full height and gives the box the window's proportions: 2400 * 332 / 532 is about
    // 1497.7, so the view box starts at (1920 - 1497.7) / 2, about 211.1.
    const float width = kBackgroundSize.y * kWindowSize.x / kWindowSize.y;
    files.Write(
        picture + ".svg",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{:.1f} 0 {:.1f} {}">{})",
                    kWindowSize.x, kWindowSize.y, (kBackgroundSize.x - width) / 2, width, kBackgroundSize.y,
                    drawing.substr(drawing.find('>', drawing.find("<svg")) + 1)));
    return {.picture = picture, .size = kWindowSize};
}

}  // namespace

void MakeThemePreviews(Files& files) {
    // With exceptions off, broken JSON yields a discarded value, which contains nothing and so
    // takes the failure branch below.
    const auto table = nlohmann::json::parse(files.Read("Graphics/Themes/themes.json"), nullptr, false);
    if (!table.contains("themes")) return files.Fail("themes.json holds no list of themes");

    const Layer light = CropToWindow(files, "light");
    for (const auto& theme : table["themes"]) {
        Composition preview{.size = kPreviewSize};
        if (theme.value("type", kImageTheme) == kImageTheme) {
            preview.layers = {CropToWindow(files, std::to_string(theme.value("imageID", 0)))};
        } else {
            preview.layers = {
                {.picture = "Graphics/Themes/Preview/fill", .size = kWindowSize, .color = theme.value("color", "")},
                light};
        }
        preview.layers.push_back({.picture = "Graphics/Themes/Preview/frame", .size = kPreviewSize});
        files.Compose(fmt::format("Graphics/Themes/preview_{}", theme.value("id", 0)), preview);
    }
}

}  // namespace art
