/*
 * Draws a list of coloured or textured primitives into a raster on the CPU, row by row. Render
 * fills the background, passes over the primitives that a later one hides completely, and hands
 * the rest to Draw in list order. There Outline finds the run of pixels in a row, and Shader
 * colours it by copying, filling or filtering, which ends in BlendRow or FillRow. Colours are
 * premultiplied, with alpha in the top byte, and the blending relies on no channel being greater
 * than alpha. RenderInParallel runs Render on strips that share no rows, and Blit goes straight to
 * BlendRow.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>

namespace engine {
namespace {

// Pixels are worked on four at a time, in the compiler's portable vector types.
constexpr int kGroup = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Also the smallest value of an opaque pixel, since alpha is the top byte: `color >= kAlphaMask`
// holds just when alpha is 255.
constexpr Pixel kAlphaMask = 0xff000000;
/// Rows are filtered in pieces of this many pixels.
constexpr int kPiece = 256;
/// Filtering tells this many positions apart between one texel and the next.
constexpr int kSubtexels = 256;

/// A group of pixels with 16 bits for each channel, which leaves room for products.
struct Channels {
    Lanes blueRed;
    Lanes greenAlpha;
};

// Seen as 16-bit lanes on a little-endian machine, 0xAARRGGBB is GGBB followed by AARR. The low
// bytes are therefore blue and red, the high bytes green and alpha.
Channels Unpack(Pixels pixels) {
    const auto lanes = reinterpret_cast<Lanes>(pixels);
    return {lanes & 0xff, lanes >> 8};
}

// Undoes `Unpack`. Each lane must be at most 255, or blue and red would run into the bits of green
// and alpha.
Pixels Pack(Channels channels) {
    return reinterpret_cast<Pixels>(channels.blueRed | channels.greenAlpha << 8);
}

/// Gives all channels of a pixel that pixel's value.
Channels Spread(Pixels values) {
    // Copies the low 16 bits of each value into the upper lane too, so a value must fit in 16
    // bits.
    const auto lanes = reinterpret_cast<Lanes>(values | values << 16);
    return {lanes, lanes};
}

/// With 255 standing for 1.
Channels Multiply(Channels a, Channels b) {
    // Divides by 255 with rounding, without a division. For 255 * 255 = 65025, adding 128 gives
    // 65153, adding its upper byte 254 gives 65407, and the shift leaves 255. That largest case
    // still fits in 16 bits.
    const auto scale = [](Lanes product) { return (product + 128 + ((product + 128) >> 8)) >> 8; };
    return {scale(a.blueRed * b.blueRed), scale(a.greenAlpha * b.greenAlpha)};
}

// Weights run from 0 to 255 out of 256, so `to` itself is never quite reached unless both are
// equal.
Channels Mix(Channels from, Channels to, Integers subtexels) {
    const Lanes weight = Spread(reinterpret_cast<Pixels>(subtexels)).blueRed;
    // `b - a` may wrap around, which does no harm: the sum equals a * (256 - weight) + b * weight,
    // at most 65280, and so comes out right in 16 bits. From 200 to 100 at weight 64 it is 51200 -
    // 6400 = 44800, which gives 175.
    const auto mix = [weight](Lanes a, Lanes b) { return ((a << 8) + (b - a) * weight) >> 8; };
    return {mix(from.blueRed, to.blueRed), mix(from.greenAlpha, to.greenAlpha)};
}

// `~source >> 24` is 255 - alpha, the share of the target that stays. Whole pixels can be added
// without a carry between channels, because a premultiplied channel is at most alpha and the
// scaled target at most 255 - alpha.
inline Pixels Over(Pixels source, Pixels target) {
    return source + Pack(Multiply(Unpack(target), Spread(~source >> 24)));
}

bool IsZero(Pixels pixels) {
    const auto halves = reinterpret_cast<Halves>(pixels);
    return (halves[0] | halves[1]) == 0;
}

Pixels Load(const Pixel* from) {
    Pixels pixels;
    // A copy, because a row may start at an address that is not a multiple of 16.
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

void Store(Pixels pixels, Pixel* to) {
    std::memcpy(to, &pixels, sizeof pixels);
}

/// In the group's first place.
Pixels Tinted(Pixel pixel, Pixel tint) {
    // White would multiply each channel by 1, so the shortcut gives the same pixel.
    return tint == kWhitePixel ? Pixels{pixel} : Pack(Multiply(Unpack(Pixels{pixel}), Unpack(Pixels{tint})));
}

void BlendPixel(Pixel source, Pixel tint, Pixel& target) {
    // A premultiplied pixel of 0 adds nothing and leaves the target whole, so it can be skipped.
    if (source != 0) target = Over(Tinted(source, tint), Pixels{target})[0];
}

void BlendRow(const Pixel* source, Pixel tint, Pixel* target, int count) {
    const Channels tints = Unpack(Pixels{} + tint);
    int x = 0;
    for (; x + kGroup <= count; x += kGroup) {
        Pixels pixels = Load(source + x);
        // Sprites often have wide empty borders; a group without any colour or alpha leaves the
        // target as it is.
        if (IsZero(pixels)) continue;
        if (tint != kWhitePixel) pixels = Pack(Multiply(Unpack(pixels), tints));
        // When the four alphas are all 255 nothing of the target remains, so it is not even read.
        // This must look at the tinted pixels, since a translucent tint makes opaque ones
        // translucent.
        Store(IsZero(~pixels & kAlphaMask) ? pixels : Over(pixels, Load(target + x)), target + x);
    }
    for (; x < count; ++x) BlendPixel(source[x], tint, target[x]);
}

void FillRow(Pixel color, Pixel* target, int count) {
    const Pixels pixels = Pixels{} + color;
    int x = 0;
    // An opaque colour is stored without reading the target. `x` carries on, so the next loop then
    // finds no whole group left: with 10 pixels this one does 8, and the last loop blends the
    // other 2.
    if (color >= kAlphaMask) {
        for (; x + kGroup <= count; x += kGroup) Store(pixels, target + x);
    }
    for (; x + kGroup <= count; x += kGroup) Store(Over(pixels, Load(target + x)), target + x);
    for (; x < count; ++x) BlendPixel(color, kWhitePixel, target[x]);
}

/// Texel coordinates as subtexels from the middle of the margin's first pixel, held within the margin.
Integers ToSubtexels(Floats texels, int size) {
    // The greatest position still has a right or lower neighbour to blend with. For a size of 10
    // its whole part is 9 + kMargin, and the neighbour at 10 + kMargin is the first pixel past the
    // picture.
    const auto last = static_cast<float>((size + Raster::kMargin) * kSubtexels - 1);
    // A texel's middle is at .5, so coordinate 0.5 becomes exactly kMargin * 256, with no share of
    // the neighbour. The last 0.5 rounds to the nearest subtexel when the conversion cuts off the
    // fraction.
    Floats subtexels = (texels + (Raster::kMargin - 0.5f)) * float{kSubtexels} + 0.5f;
    // Written so that a NaN fails the comparison and becomes 0, which keeps the conversion and the
    // later memory offset in range.
    subtexels = subtexels > 0 ? subtexels : 0;
    subtexels = subtexels < last ? subtexels : last;
    return __builtin_convertvector(subtexels, Integers);
}

/// Four texels, and the right neighbour of each.
struct Neighbours {
    Pixels left;
    Pixels right;
};

inline Neighbours Gather(const Pixel* pixels, const Integers& offsets) {
    // One read of eight bytes fetches a texel and its right neighbour together.
    const auto pair = [&](int lane) {
        std::uint64_t both = 0;
        std::memcpy(&both, pixels + offsets[lane], sizeof both);
        return both;
    };
    const auto low = reinterpret_cast<Pixels>(Halves{pair(0), pair(1)});
    const auto high = reinterpret_cast<Pixels>(Halves{pair(2), pair(3)});
    // `low` holds left, right, left, right for the first two places and `high` for the others;
    // even positions are the left texels and odd ones the right.
    return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
}

inline Pixels Filter(Neighbours upper, Neighbours lower, Integers across, Integers down) {
    // Equal texels mix to themselves at any weight, so leaving early changes no result. All four
    // places of the group must be flat.
    const bool isFlat = IsZero((upper.left ^ upper.right) | (upper.left ^ lower.left) | (upper.left ^ lower.right));
    if (isFlat) return upper.left;
    return Pack(Mix(Mix(Unpack(upper.left), Unpack(upper.right), across),
                    Mix(Unpack(lower.left), Unpack(lower.right), across), down));
}

/// Bilinear, for a piece at most. Writes whole groups.
void SampleRow(const Raster& raster, Vec2 texel, Vec2 step, Pixel* samples, int count) {
    const Pixel* pixels = raster.WithMargin().data();
    const int stride = raster.Stride();
    const PixelPoint size = raster.Size();
    // Rounded up: 5 pixels take 2 groups and write 8 samples, so `samples` needs room for the next
    // multiple of four.
    const int groups = (count + kGroup - 1) / kGroup;
    // Two passes are quicker than one: with the places known, the processor fetches many texels at once.
    struct {
        Integers offsets;
        Integers across;
        Integers down;
    } places[kPiece / kGroup];
    Floats index{0, 1, 2, 3};
    for (auto& place : std::span(places, groups)) {
        // Positions are worked out from the row's start, not added up step by step, so that
        // rounding errors do not grow along the row.
        const Integers x = ToSubtexels(texel.x + index * step.x, size.x);
        const Integers y = ToSubtexels(texel.y + index * step.y, size.y);
        // The upper bits are the whole texel, the low eight the weight of its neighbour.
        place = {(y >> 8) * stride + (x >> 8), x & 0xff, y & 0xff};
        index += float{kGroup};
    }
    for (const auto& [offsets, across, down] : std::span(places, groups)) {
        // The row below is reached with the same offsets, one stride further on.
        Store(Filter(Gather(pixels, offsets), Gather(pixels + stride, offsets), across, down), samples);
        samples += kGroup;
    }
}

/// The raster's own pixels, where the screen's fall exactly on them; else null.
const Pixel* ExactRow(const Raster& raster, Vec2 texel, Vec2 step, int count) {
    const auto near = [](float a, float b) { return std::abs(a - b) < 1.f / kSubtexels; };
    const auto length = static_cast<float>(count);
    // The error is judged over the whole row: a step of 1.0001 is off by 0.01 after 100 pixels,
    // more than a subtexel, and needs filtering.
    if (!near(step.x * length, length) || !near(step.y * length, 0)) return nullptr;
    const Vec2 size = raster.Size();
    // The first and the last pixel must both lie in the picture, because the caller reads the
    // returned row directly, without clamping. A NaN fails here as well.
    if (!(texel.x > 0 && texel.y > 0 && texel.x + length - 1 < size.x && texel.y < size.y)) return nullptr;
    const PixelPoint first(texel);
    const Vec2 fraction = texel - Vec2(first);
    // A fraction of one half means that the pixel's middle lies on the texel's middle, where
    // filtering would give back that texel.
    return near(fraction.x, 0.5f) && near(fraction.y, 0.5f) ? raster.Row(first.y) + first.x : nullptr;
}

/// Whether an upright row is stretched over texels that do not change along it, as the middle of a sliced picture is.
bool IsEvenRow(const Raster& raster, Vec2 texel, Vec2 step, int count) {
    if (step.y != 0) return false;
    const float end = texel.x + step.x * static_cast<float>(count - 1);
    // The row may run leftwards through the texels when the picture is mirrored, so the ends are
    // put in order first.
    const Integers x = ToSubtexels(Floats{std::min(texel.x, end), std::max(texel.x, end)}, raster.Size().x) >> 8;
    const Integers y = ToSubtexels(Floats{texel.y}, raster.Size().y) >> 8;
    // Filtering blends two rows of texels. They may differ from each other, as the weight between
    // them is the same for the whole run.
    return std::ranges::all_of(std::array{y[0], y[0] + 1}, [&](int row) {
        // The count includes the right neighbour of the last texel: from column 3 to 7 it takes
        // six, 3 to 8.
        const auto texels = raster.WithMargin().subspan(row * raster.Stride() + x[0], x[1] - x[0] + 2);
        return std::ranges::adjacent_find(texels, std::not_equal_to()) == texels.end();
    });
}

/// Finds the pixels of each row whose middles lie inside a primitive. Two primitives that share an edge compute it
/// alike, so they neither overlap nor leave a gap.
class Outline {
public:
    explicit Outline(const Primitive& primitive) {
        for (int i = 0; i < primitive.cornerCount; ++i) {
            Vec2 upper = primitive.corners[i].position;
            Vec2 lower = primitive.corners[(i + 1) % primitive.cornerCount].position;
            // Edges always run downwards, so the neighbour that lists the same two corners in the
            // opposite order gets the same slope and the same crossings, to the last bit.
            if (upper.y > lower.y) std::swap(upper, lower);
            // Level edges are left out. They would divide by zero, and the edges that meet them
            // already bound the rows.
            if (upper.y < lower.y) edges_[count_++] = {upper, lower.y, (lower.x - upper.x) / (lower.y - upper.y)};
        }
    }

    /// The first pixel, and how many there are.
    [[nodiscard]] std::pair<int, int> Row(int y, const PixelRect& within) const {
        const float middle = static_cast<float>(y) + 0.5f;
        // With no edge in this row the limits stay crossed, and the count comes out as zero or
        // less, which callers must check for.
        float left = std::numeric_limits<float>::max();
        float right = -left;
        for (const Edge& edge : std::span(edges_).first(count_)) {
            // The upper end belongs to an edge and the lower end does not, so a row whose middle
            // lies exactly on a border goes to the lower of two stacked primitives alone.
            if (middle < edge.upper.y || middle >= edge.bottom) continue;
            const float x = edge.upper.x + (middle - edge.upper.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const auto column = [&within](float x) {
            // Gives the first column whose middle lies to the right of `x`. A span from 2.3 to 5.6
            // gives 2 and 6, thus the four pixels 2 to 5. Clamping comes before the cast, since
            // the huge starting values do not fit an int.
            return static_cast<int>(std::clamp(x + 0.5f, float(within.left), float(within.right)));
        };
        return {column(left), column(right) - column(left)};
    }

private:
    struct Edge {
        Vec2 upper;
        float bottom = 0;
        float slope = 0;
    };

    std::array<Edge, 4> edges_;
    std::size_t count_ = 0;
};

/// Carries the corners' texels and colours to the pixels between them.
class Shader {
public:
    // Three corners settle everything: weights say how far a point lies from the first corner
    // towards the second and towards the last. In a quad the remaining corner is taken to complete
    // the parallelogram, and its own texel and colour are not consulted. Chaining the two maps
    // leads from the screen straight to texels.
    Shader(const Primitive& primitive, const Affine& toWeights)
        : raster_(primitive.raster.get()),
          corners_{primitive.corners[0], primitive.corners[1], primitive.corners[primitive.cornerCount - 1]},
          toWeights_(toWeights),
          toTexel_(
              Affine{corners_[1].texel - corners_[0].texel, corners_[2].texel - corners_[0].texel, corners_[0].texel} *
              toWeights),
          isOneColor_(corners_[0].color == corners_[1].color && corners_[0].color == corners_[2].color) {}

    void Paint(PixelPoint first, int count, Pixel* target) const {
        const Vec2 middle = Vec2(first) + 0.5f;
        if (isOneColor_) return Paint(middle, count, corners_[0].color, target);
        // With differing corner colours each pixel is painted as a row of its own, which costs far
        // more than a run of one colour.
        for (int i = 0; i < count; ++i) Paint(middle + Vec2(i, 0), 1, ColorAt(middle + Vec2(i, 0)), target + i);
    }

private:
    // Tries the cheapest way first: a plain fill, then the raster's own pixels, then one sample
    // for an unchanging row, and filtering last.
    void Paint(Vec2 point, int count, Pixel color, Pixel* target) const {
        if (!raster_) return FillRow(color, target, count);
        const Vec2 texel = toTexel_ * point;
        // How far the texel moves for one pixel to the right.
        const Vec2 step = toTexel_.xAxis;
        if (const Pixel* row = ExactRow(*raster_, texel, step, count)) return BlendRow(row, color, target, count);
        Pixel samples[kPiece];
        if (IsEvenRow(*raster_, texel, step, count)) {
            // Asking for one sample still writes a group of four, of which the first is used.
            SampleRow(*raster_, texel, step, samples, 1);
            return FillRow(Tinted(samples[0], color)[0], target, count);
        }
        // A row may be longer than the buffer, so it goes piece by piece, each piece starting from
        // its distance to the row's start.
        for (int done = 0; done < count; done += kPiece) {
            const int length = std::min(kPiece, count - done);
            SampleRow(*raster_, texel + step * static_cast<float>(done), step, samples, length);
            BlendRow(samples, color, target + done, length);
        }
    }

    [[nodiscard]] Pixel ColorAt(Vec2 point) const {
        const Vec2 weights = toWeights_ * point;
        const auto channel = [&](int shift) {
            const auto of = [&](int corner) { return static_cast<float>((corners_[corner].color >> shift) & 0xff); };
            const float value = of(0) + (of(1) - of(0)) * weights.x + (of(2) - of(0)) * weights.y;
            // A pixel's middle on an edge can get weights slightly outside 0 to 1 through
            // rounding, and the channel would then leave its byte.
            return static_cast<Pixel>(std::clamp(value + 0.5f, 0.f, 255.f));
        };
        const Pixel alpha = channel(24);
        // Channels are rounded separately, so one could end above alpha. Holding it down keeps the
        // colour premultiplied, as `Over` needs.
        const auto color = [&](int shift) { return std::min(channel(shift), alpha) << shift; };
        return alpha << 24 | color(16) | color(8) | color(0);
    }

    // Borrowed from the primitive, which must outlive the shader.
    const Raster* raster_;
    std::array<DrawVertex, 3> corners_;
    Affine toWeights_;
    Affine toTexel_;
    bool isOneColor_;
};

void Draw(const Primitive& primitive, const PixelRect& area, Raster& target) {
    const PixelRect bounds = primitive.Bounds().Intersection(area);
    if (bounds.IsEmpty()) return;
    const Vec2 origin = primitive.corners[0].position;
    const Vec2 last = primitive.corners[primitive.cornerCount - 1].position;
    const auto toWeights = Affine{primitive.corners[1].position - origin, last - origin, origin}.Inverse();
    // Corners on one line enclose no area and have no inverse.
    if (!toWeights) return;

    const Outline outline(primitive);
    const Shader shader(primitive, *toWeights);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const auto [x, count] = outline.Row(y, bounds);
        if (count > 0) shader.Paint({x, y}, count, target.Row(y) + x);
    }
}

/// Whether nothing drawn earlier shows through in `area`, as behind a popup that fills the screen.
bool Hides(const Primitive& primitive, const PixelRect& area) {
    const auto isOpaque = [](const DrawVertex& corner) { return corner.color >= kAlphaMask; };
    // A picture may have transparent texels, so only a plain quad with opaque corners qualifies.
    if (primitive.raster || primitive.cornerCount != 4 || !std::ranges::all_of(primitive.corners, isOpaque))
        return false;
    const Outline outline(primitive);
    const std::pair whole(area.left, area.Size().x);
    // Checking the top and bottom rows is enough: a convex shape that spans both spans the rows
    // between them.
    return primitive.clip.Intersection(area) == area && outline.Row(area.top, area) == whole &&
           outline.Row(area.bottom - 1, area) == whole;
}

// Searches from the end, since the last primitive that hides the area makes all before it
// needless. If the seventh of ten does, the seventh to the tenth are returned; if none does, the
// whole list.
std::span<const Primitive> VisiblePart(const DrawList& list, const PixelRect& area) {
    for (auto first = list.primitives.end(); first != list.primitives.begin();) {
        if (Hides(*--first, area)) return {first, list.primitives.end()};
    }
    return list.primitives;
}

/// In pixels copied.
std::int64_t EffortOf(const DrawList& list, const PixelRect& area) {
    constexpr std::int64_t kEffortOfTurned = 4;
    std::int64_t effort = 0;
    for (const Primitive& primitive : VisiblePart(list, area)) {
        const PixelRect bounds = primitive.Bounds().Intersection(area);
        // A first edge that is not level means that rows cross the texels at a slant, where
        // filtering cannot be avoided by copying.
        const bool isTurned = primitive.corners[0].position.y != primitive.corners[1].position.y;
        if (!bounds.IsEmpty()) effort += (isTurned ? kEffortOfTurned : 1) * bounds.Size().x * bounds.Size().y;
    }
    return effort;
}

}  // namespace

void Render(const DrawList& list, const PixelRect& area, Raster& target) {
    const PixelRect inside = area.Intersection(target.Bounds());
    if (inside.IsEmpty()) return;
    for (int y = inside.top; y < inside.bottom; ++y) {
        // The background is made opaque, so it replaces the old pixels instead of blending with
        // them.
        FillRow(list.background | kAlphaMask, target.Row(y) + inside.left, inside.Size().x);
    }
    for (const Primitive& primitive : VisiblePart(list, inside)) Draw(primitive, inside, target);
}

void RenderInParallel(const DrawList& list, const PixelRect& area, Raster& target) {
    // Some two milliseconds of work, which repays the start of a thread.
    constexpr std::int64_t kEffortPerThread = 1'500'000;
    constexpr int kStripHeight = 64;
    // The library may report 0 when it does not know the number of processors, hence the lower
    // limit.
    static const std::int64_t kMostThreads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    // An effort of 4,000,000 gives two threads; below 3,000,000 the caller does it all alone.
    const std::int64_t threads = std::min(EffortOf(list, area) / kEffortPerThread, kMostThreads);
    if (threads <= 1) return Render(list, area, target);

    std::atomic<int> nextTop = area.top;
    const auto renderStrips = [&] {
        // `fetch_add` hands each strip to one thread. For an area from 0 to 150 the tops are 0, 64
        // and 128, and 192 ends the loop.
        for (int top = 0; (top = nextTop.fetch_add(kStripHeight)) < area.bottom;) {
            Render(list, area.Intersection({area.left, top, area.right, top + kStripHeight}), target);
        }
    };
    // One fewer than wanted, as the calling thread renders too. The destructors join the helpers,
    // and being declared after `nextTop` and `renderStrips`, the vector goes first, while both are
    // still alive.
    std::vector<std::jthread> helpers(threads - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(renderStrips);
    renderStrips();
}

void Blit(const Raster& source, PixelPoint corner, Pixel tint, Raster& target) {
    const PixelRect area = PixelRect::At(corner, source.Size()).Intersection(target.Bounds());
    if (area.IsEmpty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        // The corner may lie outside the target: at x = -3 the area starts at 0 and the source is
        // read from its column 3.
        BlendRow(source.Row(y - corner.y) + (area.left - corner.x), tint, target.Row(y) + area.left, area.Size().x);
    }
}

}  // namespace engine
