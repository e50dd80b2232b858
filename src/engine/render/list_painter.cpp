/*
 * Turns sprites, triangles and text in local units into primitives on the list's pixels, which
 * count from the top left. Begin sets the map, clip and alpha that later drawing reads, so it must
 * run before each visual, and after the list has its size. Sprites and lines of text end in
 * AddPieces, which emits quads; triangles are pushed directly. Upright content whose size was also
 * seen last frame gets an exact raster on whole pixels; the rest gets a close one, stretched, with
 * its clear margin drawn to soften the edges.
 */
#include "engine/render/list_painter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/raster_cache.h"
#include "engine/render/recent_cache.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
/// Sizes that differ by less than this part of a pixel count as the same.
constexpr float kSizeGrain = 64;
/// Text is rasterised at no more pixels to the em, and not drawn at fewer.
constexpr float kLargestText = 512;
constexpr float kItalicLean = 0.2f;
constexpr float kSmallestText = 1.5f;

// For a box this is its size in pixels, for other maps the pixels per local unit. Mirroring is
// lost, as lengths are never negative.
Vec2 ScaleOf(const Affine& map) {
    return {Length(map.xAxis), Length(map.yAxis)};
}

// Mirrored boxes pass, but a quarter turn fails. The slope allowed is a tenth of a pixel over a
// thousand.
bool IsUpright(const Affine& map) {
    constexpr float kSlope = 1e-4f;
    return std::abs(map.xAxis.y) <= kSlope * std::abs(map.xAxis.x) &&
           std::abs(map.yAxis.x) <= kSlope * std::abs(map.yAxis.y);
}

Vec2 Rounded(Vec2 point) {
    // Halves go up for negative values too, so -0.5 gives 0 and equal edges always land on the
    // same pixel.
    return glm::floor(point + 0.5f);
}

long Grains(float pixels) {
    return std::lrint(pixels * kSizeGrain);
}

/// An upright box with each edge moved to the nearest pixel boundary.
Affine SnapEdges(const Affine& box) {
    // Each corner is rounded by itself, so boxes that share an edge still meet. The size may
    // change: 10.4 to 12.6 becomes 10 to 13, and 10.1 to 10.4 becomes empty.
    const Vec2 first = Rounded(box.origin);
    const Vec2 extent = Rounded(box * Vec2(1)) - first;
    return {{extent.x, 0}, {0, extent.y}, first};
}

/// An upright box on whole pixels, with a size that does not depend on where it is.
Affine SnapAroundMiddle(const Affine& box, Vec2 size) {
    // The signs keep a mirrored box mirrored, since the size passed in has none.
    const Vec2 extent(std::copysign(size.x, box.xAxis.x), std::copysign(size.y, box.yAxis.y));
    return {{extent.x, 0}, {0, extent.y}, Rounded(box * Vec2(0.5f) - extent / 2.f)};
}

/// How much of the spare room lies before an aligned text; both kinds of alignment count start, middle, end.
float ShareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

ListPainter::Cuts ListPainter::Cuts::Whole(int texels, bool withMargin) {
    const auto length = static_cast<float>(texels);
    const float margin = withMargin ? Raster::kMargin : 0;
    return {{-margin / length, 1 + margin / length}, {-margin, length + margin}, 1};
}

ListPainter::Cuts ListPainter::Cuts::Sliced(int texels, float borderTexels, float borderFraction, bool withMargin) {
    if (borderTexels <= 0) return Whole(texels, withMargin);
    const auto length = static_cast<float>(texels);
    const float margin = withMargin ? Raster::kMargin : 0;
    // The margin is given the same scale as the border beside it: with a border of 10 texels over
    // 0.2 of the box, one texel of margin reaches 0.02 beyond.
    const float beyond = margin * borderFraction / borderTexels;
    return {{-beyond, borderFraction, 1 - borderFraction, 1 + beyond},
            {-margin, borderTexels, length - borderTexels, length + margin},
            3};
}

ListPainter::ListPainter(DrawList& list) : list_(list), cache_(RasterCache::Instance()) {}

void ListPainter::Begin(const Affine& toScreen, const Rect& clip, float alpha) {
    const Vec2 screen = list_.size;
    const Affine flip{{1, 0}, {0, -1}, {0, screen.y}};
    toList_ = flip * toScreen;
    const auto corner = [&](float x, float y) {
        return PixelPoint(glm::clamp(Rounded(flip * Vec2(x, y)), {}, screen));
    };
    // The clip's y runs upwards, so its top left corner is at min.x and max.y. On a screen 720
    // high, a max.y of 700 gives a top of 20.
    const PixelPoint first = corner(clip.min.x, clip.max.y);
    clip_ = PixelRect::At(first, corner(clip.max.x, clip.min.y) - first);
    alpha_ = alpha;
}

void ListPainter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& placement) {
    const Pixel tint = Faded(color);
    if (tint == 0 || rect.IsEmpty()) return;
    const Vec2 size = rect.Size();
    // The negative height puts (0, 0) at the top left: for a rect 10 wide and 4 high at the
    // origin, (0, 0) maps to (0, 4) and (1, 1) to (10, 0).
    const Affine box = toList_ * placement * Affine{{size.x, 0}, {0, -size.y}, {rect.min.x, rect.max.y}};
    if (!IsVisible(box.Bounds(kUnitSquare))) return;
    if (!sprite) return AddPlain(box, tint);
    const auto& art = Art::Of(sprite);
    if (!art) return;
    if (sprite.Border() == Vec2()) return AddPicture(art, box, tint);
    AddSliced(art, box, size, sprite.Border(), tint);
}

void ListPainter::DrawTriangles(const Sprite& sprite, Vec2 pictureSize, std::span<const MeshVertex> vertices) {
    if (clip_.IsEmpty()) return;
    std::shared_ptr<const Raster> raster;
    if (sprite) {
        const auto& art = Art::Of(sprite);
        if (art) raster = cache_.Get(art, glm::abs(pictureSize) * ScaleOf(toList_), RasterCache::Fit::Close);
        // At the prompt pace the cache may have nothing yet. The mesh is then left out for this
        // frame, as a null raster would paint it in plain colour.
        if (!raster) return;
    }
    const Vec2 texels = raster ? Vec2(raster->Size()) : Vec2();
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        Primitive triangle{.cornerCount = 3, .clip = clip_, .raster = raster};
        Vec2 sum;
        for (int i = 0; i < 3; ++i) {
            const MeshVertex& vertex = vertices[i];
            triangle.corners[i] = {toList_ * vertex.position, Vec2(vertex.uv.x, 1 - vertex.uv.y) * texels,
                                   Faded(vertex.color)};
            sum += triangle.corners[i].position;
        }
        // One sum checks all three corners, as an infinity or NaN in any of them makes it
        // non-finite.
        if (std::isfinite(sum.x + sum.y) && !triangle.Bounds().IsEmpty())
            list_.primitives.push_back(std::move(triangle));
    }
}

void ListPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& rect, Color color) {
    // Only the alpha goes into the tint. The colour itself is part of the LineLook at full alpha,
    // so the look stays the same while a text fades.
    const Pixel tint = Faded(kWhite.WithAlpha(color.a));
    if (tint == 0 || text.empty()) return;
    const auto layout = TextLayout::Of(text, style, rect.Size().x);
    const float em = style.size * layout->Shrinkage(style, rect.Size().x);
    const Vec2 scale = ScaleOf(toList_);
    const float shownSize = em * std::max(scale.x, scale.y);
    // Written as a negation so that a NaN size is rejected as well.
    if (!(shownSize >= kSmallestText && std::isfinite(shownSize))) return;

    const long grains = Grains(shownSize);
    // The lettering has one size for both axes, so their scales may differ by one grain at most.
    // IsAtRest comes last because it also records the sighting, which only text that passes the
    // other tests should leave. The position is not in the fingerprint, so text that merely moves
    // stays exact.
    const bool isExact = IsUpright(toList_) && !style.italic && Grains(em * std::min(scale.x, scale.y)) + 1 >= grains &&
                         shownSize <= kLargestText && cache_.IsAtRest(Fingerprint(text, grains));
    // A shown size of 20.3 is 1299 grains, or 20.297 pixels, when exact. Otherwise sizes go in
    // steps of the square root of two, so 20 takes 22.6 and is scaled down.
    const float size =
        isExact ? static_cast<float>(grains) / kSizeGrain : std::min(RasterCache::StepAbove(shownSize), kLargestText);
    const float outlineEms = Clamp01(style.outlineWidth / style.size);
    const LineLook look{size, size * outlineEms, color.WithAlpha(1), style.outlineColor};

    const Vec2 down = Vec2(style.italic ? -kItalicLean : 0, -1) * (em / size);
    const float outline = em * outlineEms;
    const float top = rect.max.y - (rect.Size().y - layout->Height() * em) * ShareBefore(style.vertical);
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
        const TextLine& line = layout->lines[i];
        const float width = line.width * em;
        // The outline takes room on both sides. In a rect 200 wide, a centred line of 100 with an
        // outline of 2 has 96 to spare and starts at 50.
        const Vec2 start(rect.min.x + outline + (rect.Size().x - width - 2 * outline) * ShareBefore(style.horizontal),
                         top - (static_cast<float>(i) * TextLayout::kLineHeight + TextLayout::kBaseline) * em);
        // An em of slack on each side allows for slanted glyphs and parts below the baseline.
        const Rect reach{start - em - outline, start + Vec2(width, em) + em + outline};
        if (line.glyphs.empty() || !IsVisible(toList_.Bounds(reach))) continue;
        AddLine(line, look, toList_ * Affine{{em / size, 0}, down, start}, isExact, tint);
    }
}

void ListPainter::AddPlain(const Affine& box, Pixel color) {
    AddPieces(nullptr, IsUpright(box) ? SnapEdges(box) : box, Cuts::Whole(1, false), Cuts::Whole(1, false), color);
}

void ListPainter::AddPicture(const std::shared_ptr<const Art>& art, const Affine& box, Pixel color) {
    const Vec2 pixels = ScaleOf(box);
    const bool isExact = IsUpright(box) && std::max(pixels.x, pixels.y) <= Raster::kLongestSide &&
                         cache_.IsAtRest(Fingerprint(art.get(), Grains(pixels.x), Grains(pixels.y)));
    const auto raster = cache_.Get(art, pixels, isExact ? RasterCache::Fit::Exact : RasterCache::Fit::Close);
    if (!raster) return;
    AddPieces(raster, isExact ? SnapAroundMiddle(box, RasterSizeFor(pixels)) : box,
              Cuts::Whole(raster->Size().x, !isExact), Cuts::Whole(raster->Size().y, !isExact), color);
}

void ListPainter::AddSliced(const std::shared_ptr<const Art>& art, const Affine& box, Vec2 size, Vec2 border,
                            Pixel color) {
    const Vec2 natural = art->NaturalSize();
    border = glm::clamp(border, {}, natural / 2.f);
    float shrinkage = 1;
    for (const int axis : {0, 1}) {
        // Borders that do not fit shrink by one factor on both axes, which keeps the corners'
        // shape: two of 20 in a size of 30 give 0.75.
        if (border[axis] > 0) shrinkage = std::min(shrinkage, size[axis] / (2 * border[axis]));
    }
    const Vec2 scale = ScaleOf(box) / size * shrinkage;
    // Along an axis with a border the raster keeps the picture's natural length times the scale,
    // whatever the box's length, so a panel can grow without a new raster. Other axes follow the
    // box.
    const Vec2 pixels = glm::mix(ScaleOf(box), natural * scale, glm::greaterThan(border, Vec2()));
    const bool isAtRest = IsUpright(box) && cache_.IsAtRest(Fingerprint(art.get(), Grains(pixels.x), Grains(pixels.y)));
    const auto raster = cache_.Get(art, pixels, isAtRest ? RasterCache::Fit::Exact : RasterCache::Fit::Close);
    if (!raster) return;

    // Even for an exact request the cache may return another size at the prompt pace, and that one
    // has to be stretched.
    const bool isExact = isAtRest && raster->Size() == RasterSizeFor(pixels);
    const Affine placed = isExact ? SnapEdges(box) : box;
    const Vec2 extent = ScaleOf(placed);
    // Snapping can leave a thin box with no width or height, and the cuts divide by both.
    if (extent.x <= 0 || extent.y <= 0) return;
    const Vec2 texels = raster->Size();
    const Vec2 shown =
        isExact ? glm::min(Rounded(border * scale), glm::floor(glm::min(extent, texels) / 2.f)) : border * scale;
    // Stretched from less than half a texel inside its edge, the middle would blend with the clear margin.
    const Vec2 leastTexels = glm::sign(border) / 2.f;
    const Vec2 borderTexels = glm::max(isExact ? shown : border / natural * texels, leastTexels);
    const auto cuts = [&](int axis) {
        return Cuts::Sliced(raster->Size()[axis], borderTexels[axis], shown[axis] / extent[axis], !isExact);
    };
    AddPieces(raster, placed, cuts(0), cuts(1), color);
}

void ListPainter::AddPieces(const std::shared_ptr<const Raster>& raster, const Affine& box, const Cuts& across,
                            const Cuts& down, Pixel color) {
    const auto corner = [&](int x, int y) {
        return DrawVertex{
            box * Vec2(across.fractions[x], down.fractions[y]), {across.texels[x], down.texels[y]}, color};
    };
    for (int y = 0; y < down.pieces; ++y) {
        for (int x = 0; x < across.pieces; ++x) {
            // A border that rounds to no pixels leaves pieces of zero width, which are skipped
            // here.
            if (across.fractions[x] >= across.fractions[x + 1] || down.fractions[y] >= down.fractions[y + 1]) continue;
            list_.primitives.push_back(
                {{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)}, 4, clip_, raster});
        }
    }
}

void ListPainter::AddLine(const TextLine& line, const LineLook& look, Affine pen, bool onWholePixels, Pixel color) {
    // The scale is already within rounding of one, so it is set to exactly one, keeping the sign,
    // and each texel covers one pixel.
    if (onWholePixels) pen = {{glm::sign(pen.xAxis.x), 0}, {0, glm::sign(pen.yAxis.y)}, Rounded(pen.origin)};
    const auto lettering = RasterizeLine(line, look);
    const PixelPoint size = lettering->raster.Size();
    // This shared pointer points at the raster but owns the whole lettering, which therefore lives
    // as long as the primitive.
    AddPieces({lettering, &lettering->raster}, pen * Affine{Vec2(size.x, 0), Vec2(0, size.y), lettering->corner},
              Cuts::Whole(size.x, !onWholePixels), Cuts::Whole(size.y, !onWholePixels), color);
}

bool ListPainter::IsVisible(const Rect& bounds) const {
    const Vec2 size = bounds.Size();
    return std::isfinite(size.x + size.y) &&
           bounds.Overlaps({Vec2(clip_.left, clip_.top), Vec2(clip_.right, clip_.bottom)});
}

}  // namespace engine
