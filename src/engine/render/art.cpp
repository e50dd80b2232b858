/*
 * Turns SVG text, PNG bytes, an emoji or a stack of other pictures into an Art whose pixels are
 * made afresh at whatever size is asked for. The factory functions check the input and settle the
 * natural size; the subclasses keep the source data and decode it in Rasterize. SVG and PNG both
 * pass through Decode and ToRaster, which end in premultiplied ARGB, while a layered picture
 * rasterises its parts and blits them into one raster.
 */
#include "engine/render/art.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/owned.h"
#include "engine/render/font.h"
#include "engine/render/software_renderer.h"

namespace engine {
namespace {

constexpr float kEmojiSize = 128;
/// Beyond this, an SVG stretched while it is rasterised gets strokes of visibly wrong width.
constexpr float kGreatestDirectStretch = 1.1f;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The stream reads `bytes` in place, so they must outlive the call; the surface holds its own
// pixels. The result is null when there is no stream, as for zero bytes, or when the loader fails.
Surface Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return Surface(stream ? load(stream.get()) : nullptr);
}

// Loaders choose their own pixel format, so all are brought to ARGB8888 before the alpha is
// multiplied in. A null surface gives an empty raster.
Raster ToRaster(const Surface& decoded) {
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface) return Raster();
    Raster raster({surface->w, surface->h});
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, raster.Row(0), raster.StrideInBytes());
    return raster;
}

/// The numbers that an attribute of `tag` starts with.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string start = fmt::format("{}=", attribute);
    std::size_t at = tag.find(start);
    // A match counts only after white space, so that a search for width does not stop at
    // stroke-width. The tag begins with "<svg", so no match lies at index 0 and there is a
    // character before each.
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(start, at + 1);
    }
    std::vector<float> numbers;
    if (at == std::string_view::npos) return numbers;
    // Skips the equals sign and the opening quote. From "0 0 64 32" the loop reads four numbers,
    // and the closing quote ends it because no number starts there. A unit ends it too: "24px"
    // gives just 24.
    for (at += start.size() + 1; at < tag.size(); at = tag.find_first_not_of(" ,", at)) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = end - tag.data();
    }
    return numbers;
}

// A stated width and height win over the viewBox, whose last two numbers are its width and height.
// Without either the size is zero, which FromSvg turns down.
Vec2 SizeOfSvg(std::string_view rootTag) {
    const auto width = NumbersOf(rootTag, "width");
    const auto height = NumbersOf(rootTag, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = NumbersOf(rootTag, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2();
}

// Keeps the document as text, with the offset of the root tag's closing bracket, where Draw
// inserts the wanted size into a copy.
class SvgArt final : public Art {
public:
    SvgArt(Vec2 size, std::string svg, std::size_t rootTagEnd)
        : Art(size), svg_(std::move(svg)), rootTagEnd_(rootTagEnd) {}

    [[nodiscard]] Raster Rasterize(PixelPoint size) const override {
        const Vec2 scale = Vec2(size) / NaturalSize();
        // A stretch that is nearly even is drawn directly. Otherwise the picture is drawn in its
        // own proportions at the larger scale and then squeezed: 100 by 100 asked for at 200 by
        // 100 is drawn at 200 by 200 first.
        const float larger = std::max(scale.x, scale.y);
        if (larger <= std::min(scale.x, scale.y) * kGreatestDirectStretch) return Draw(size);
        return Draw(RasterSizeFor(NaturalSize() * larger)).Resized(size);
    }

private:
    /// The loader keeps proportions and rounds up, which would leave a faint last row or column. A size stated last
    /// in the root tag overrules the first, and is filled exactly.
    [[nodiscard]] Raster Draw(PixelPoint size) const {
        const std::string sized = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
        Raster raster = ToRaster(Decode(std::string(svg_).insert(rootTagEnd_, sized), IMG_LoadSVG_RW));
        if (raster.Size() != size) return raster.Resized(size);
        return raster;
    }

    std::string svg_;
    std::size_t rootTagEnd_;
};

// Keeps the encoded bytes and not the pixels, so each Rasterize decodes them again.
class PngArt final : public Art {
public:
    PngArt(Vec2 size, std::string bytes) : Art(size), bytes_(std::move(bytes)) {}

    [[nodiscard]] Raster Rasterize(PixelPoint size) const override {
        return ToRaster(Decode(bytes_, IMG_LoadPNG_RW)).Resized(size);
    }

private:
    std::string bytes_;
};

class EmojiArt final : public Art {
public:
    EmojiArt(std::shared_ptr<const Font> font, std::uint32_t glyph)
        : Art(Vec2(kEmojiSize)), font_(std::move(font)), glyph_(glyph) {}

    [[nodiscard]] Raster Rasterize(PixelPoint size) const override { return font_->ColorBitmap(glyph_).Resized(size); }

private:
    std::shared_ptr<const Font> font_;
    std::uint32_t glyph_;
};

// The weights add up to 256, so the shift by 8 keeps white at 255; pure red gives 255 * 77 >> 8 =
// 76. The multiplication copies the result into all three channels. Premultiplied pixels stay
// valid, as a weighted mean of the channels cannot exceed their alpha.
Pixel ToGray(Pixel pixel) {
    const Pixel luma = (((pixel >> 16) & 0xff) * 77 + ((pixel >> 8) & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
    return (pixel & 0xff000000) | luma * 0x010101;
}

std::span<Pixel> RowOf(Raster& raster, int y) {
    return {raster.Row(y), static_cast<std::size_t>(raster.Size().x)};
}

class LayeredArt final : public Art {
public:
    LayeredArt(Vec2 size, std::vector<Layer> layers, Shade shade)
        : Art(size), layers_(std::move(layers)), shade_(shade) {}

    [[nodiscard]] Raster Rasterize(PixelPoint size) const override {
        Raster whole(size);
        for (const Layer& layer : layers_) Draw(layer, whole);
        // Gray comes after all the blending, so that the colours of the layers are grayed as well.
        for (int y = 0; shade_ == Shade::Gray && y < size.y; ++y) {
            std::ranges::transform(RowOf(whole, y), whole.Row(y), ToGray);
        }
        return whole;
    }

private:
    void Draw(const Layer& layer, Raster& whole) const {
        const Vec2 scale = Vec2(whole.Size()) / NaturalSize();
        // Rounding first keeps 10.4 pixels at 10, where RasterSizeFor alone would make 11. A very
        // thin layer still gets one pixel.
        Raster part = layer.art->Rasterize(RasterSizeFor(glm::round(layer.rect.Size() * scale)));
        for (int y = 0; layer.flipped && y < part.Size().y; ++y) std::ranges::reverse(RowOf(part, y));
        // Layers count from the middle with y upwards, the raster from the top left with y
        // downwards. At scale 2 in a 200 by 200 raster, a 50 by 50 layer centred on (25, 25) gets
        // the corner (50 + 50, 50 - 50), the top right quarter.
        const Vec2 corner = Vec2(whole.Size() - part.Size()) / 2.f + layer.rect.Center() * scale * Vec2(1, -1);
        Blit(part, PixelPoint(glm::round(corner)), ToPixel(layer.color), whole);
    }

    std::vector<Layer> layers_;
    Shade shade_;
};

}  // namespace

std::shared_ptr<const Art> Art::FromSvg(std::string svg, std::string& reason) {
    const std::size_t start = svg.find("<svg");
    std::size_t end = svg.find('>', start);
    // Without "<svg" `start` is npos, and so is `end`, so this test covers that case too.
    if (end == std::string::npos || svg.find("</svg>", end) == std::string::npos) {
        reason = "it is not a whole SVG document";
        return nullptr;
    }
    const std::string_view rootTag = std::string_view(svg).substr(start, end - start);
    const Vec2 size = SizeOfSvg(rootTag);
    // Written as a negation so that NaN is turned down as well.
    if (!(size.x > 0 && size.y > 0)) {
        reason = "it has no size";
        return nullptr;
    }
    // Without a viewBox, another width and height would change the canvas and leave the drawing
    // unscaled. `end` moves along to stay on the closing bracket. The insertion may move the text,
    // so `rootTag` must not be read after it.
    if (NumbersOf(rootTag, "viewBox").empty()) {
        const std::string viewBox = fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
        svg.insert(end, viewBox);
        end += viewBox.size();
    }
    return std::make_shared<SvgArt>(size, std::move(svg), end);
}

std::shared_ptr<const Art> Art::FromPng(std::string bytes, std::string& reason) {
    // Decoding the whole picture here proves that it can be read and gives its size; the pixels
    // are then dropped.
    const Surface surface = bytes.starts_with("\x89PNG") ? Decode(bytes, IMG_LoadPNG_RW) : nullptr;
    if (surface) return std::make_shared<PngArt>(Vec2(surface->w, surface->h), std::move(bytes));
    reason = "it is not a whole PNG picture";
    return nullptr;
}

std::shared_ptr<const Art> Art::FromEmoji(std::u32string_view emoji, std::string& reason) {
    auto font = Font::ForEmoji();
    const auto glyphs = font ? font->Shape(emoji) : std::vector<ShapedGlyph>();
    // Shaping joins a sequence into one glyph where the font can, and only the first glyph is
    // used. Index 0 means that the font lacks it.
    if (!glyphs.empty() && glyphs[0].index != 0) return std::make_shared<EmojiArt>(std::move(font), glyphs[0].index);
    // A missing font has been reported already, once for all emoji.
    if (font) reason = "the emoji font does not have it";
    return nullptr;
}

std::shared_ptr<const Art> Art::FromLayers(Vec2 size, std::vector<Layer> layers, Shade shade) {
    return std::make_shared<LayeredArt>(size, std::move(layers), shade);
}

PixelPoint RasterSizeFor(Vec2 pixels) {
    // Rounding errors must not cost a whole pixel more.
    constexpr float kTolerance = 0.05f;
    const auto side = [](float length) {
        // 10.02 gives 10 and 10.3 gives 11. Lengths up to 1, and NaN, give 1. The limit is applied
        // before the cast, so a huge length cannot overflow the int.
        return length > 1 ? static_cast<int>(std::ceil(std::min(length - kTolerance, float{Raster::kLongestSide}))) : 1;
    };
    return {side(pixels.x), side(pixels.y)};
}

}  // namespace engine
