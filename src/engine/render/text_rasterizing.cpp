/*
 * Turns a laid-out line into one picture, holding glyph pictures and finished lines in two
 * separate caches. A miss in the line cache runs `Compose`, which walks the pen along the glyphs,
 * gathers stamps for outlines and fills, sizes a raster to their union and presses the outlines
 * first, the fills over them. Glyph pictures are cached without the text's colour, which is
 * applied as a tint when a stamp is blitted.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/static.h"
#include "engine/render/recent_cache.h"
#include "engine/render/software_renderer.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

constexpr std::size_t kGlyphBytes = 4 << 20;
constexpr std::size_t kLineBytes = 8 << 20;
/// Glyphs are placed to this fraction of a pixel, which keeps the spacing of small text even.
constexpr float kShiftsPerPixel = 3;
/// In ems.
constexpr float kEmojiSize = 1.1f;
// In ems from the pen, y downwards: at size 100 the 110-pixel box starts 5 right of the pen and 92
// above the baseline, reaching 18 below it.
constexpr Vec2 kEmojiCorner{0.05f, -0.92f};

Static<RecentCache<Lettering>> glyphRasters{[] { return RecentCache<Lettering>(kGlyphBytes); }};
Static<RecentCache<Lettering>> lineRasters{[] { return RecentCache<Lettering>(kLineBytes); }};

struct Stamp {
    std::shared_ptr<const Lettering> glyph;
    PixelPoint corner;
    Pixel tint = kWhitePixel;
};

Stamp StampGlyph(const TextGlyph& glyph, Vec2 pen, float size, float growth, Pixel tint) {
    // At pen.x 10.4 the nearest third is 10.333, giving whole pixel 10 and shift 1; at -0.4 it is
    // -0.333, giving -1 and shift 2. Floor keeps the shift from going negative, and having so few
    // shifts lets cached pictures be reused.
    const float x = std::round(pen.x * kShiftsPerPixel) / kShiftsPerPixel;
    const PixelPoint whole(std::floor(x), std::round(pen.y));
    const float shifts = std::round((x - std::floor(x)) * kShiftsPerPixel);
    auto lettering = glyphRasters->Get(Fingerprint(glyph.font, glyph.index, size, shifts, growth), [&] {
        return glyph.font->Rasterize(glyph.index, size, shifts / kShiftsPerPixel, growth);
    });
    // Must be read before `lettering` is moved into the stamp.
    const PixelPoint corner = whole + lettering->corner;
    return {std::move(lettering), corner, tint};
}

Stamp StampEmoji(const Art& emoji, Vec2 pen, float size) {
    // Bypasses `glyphRasters`; here only the finished line is cached.
    return {std::make_shared<Lettering>(Lettering{emoji.Rasterize(RasterSizeFor(Vec2(size * kEmojiSize)))}),
            PixelPoint(pen + kEmojiCorner * size)};
}

void Press(const std::vector<Stamp>& stamps, PixelPoint corner, Raster& target) {
    for (const Stamp& stamp : stamps) Blit(stamp.glyph->raster, stamp.corner - corner, stamp.tint, target);
}

Lettering Compose(const TextLine& line, const LineLook& look) {
    std::vector<Stamp> outlines;
    std::vector<Stamp> fills;
    float x = 0;
    for (const TextGlyph& glyph : line.glyphs) {
        const Vec2 pen = Vec2(x + glyph.offset.x, -glyph.offset.y) * look.size;
        x += glyph.advance;
        if (pen.x > Raster::kLongestSide) break;
        if (glyph.emoji) fills.push_back(StampEmoji(*glyph.emoji, pen, look.size));
        if (!glyph.font || glyph.isSpace) continue;
        fills.push_back(StampGlyph(glyph, pen, look.size, 0, ToPixel(glyph.color.value_or(look.color))));
        if (look.outlineWidth > 0)
            outlines.push_back(StampGlyph(glyph, pen, look.size, look.outlineWidth, kWhitePixel));
    }

    PixelRect bounds;
    for (const auto* stamps : {&outlines, &fills}) {
        for (const Stamp& stamp : *stamps)
            bounds = bounds.Union(PixelRect::At(stamp.corner, stamp.glyph->raster.Size()));
    }
    // The corner is relative to the line's pen origin, so the picture can still be placed when
    // outlines or offsets reach left of it or above it.
    Lettering lettering{Raster(RasterSizeFor(bounds.Size())), {bounds.left, bounds.top}};
    if (!outlines.empty()) {
        // Gathered in white first, or a translucent outline would be darker where neighbours overlap.
        Raster outline(lettering.raster.Size());
        Press(outlines, lettering.corner, outline);
        Blit(outline, {}, ToPixel(look.outlineColor), lettering.raster);
    }
    Press(fills, lettering.corner, lettering.raster);
    return lettering;
}

}  // namespace

std::shared_ptr<const Lettering> RasterizeLine(const TextLine& line, const LineLook& look) {
    const std::uint64_t key =
        Fingerprint(line.fingerprint, look.size, look.outlineWidth, ToPixel(look.color), ToPixel(look.outlineColor));
    return lineRasters->Get(key, [&] { return Compose(line, look); });
}

std::size_t CachedLetteringBytes() {
    return glyphRasters->Bytes() + lineRasters->Bytes();
}

}  // namespace engine
