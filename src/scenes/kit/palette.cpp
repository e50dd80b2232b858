/*
 * Draws the kit's pictures as SVG text at run time. A tone is turned into three shades, helpers
 * write boxes, gradients and strokes as markup in those colours, and `Svg` wraps the result and
 * hands it to `Sprite`. Most pictures are then sliced: the border given to `Sliced` must cover the
 * corners and the lip, because what lies between the borders is stretched. Nothing is stored
 * between calls, so each one builds its picture anew. Coordinates in the markup grow downwards,
 * unlike those of the kit's places.
 */
#include "scenes/kit/palette.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

namespace scenes::kit {
namespace {

constexpr float kLip = 14;
/// The stretchable middle of a sliced picture.
constexpr float kMiddle = 8;

std::string Css(Color color) {
    // Channels are expected between 0 and 1: 0.2 becomes 51, written `33`, but 1.2 would give 306,
    // three digits that break the colour. Alpha is dropped, so opacity goes to `Box` by itself.
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Sprite Svg(Vec2 size, std::string_view body) {
    return Sprite::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                       size.x, size.y, body));
}

std::string Box(Vec2 corner, Vec2 size, float radius, std::string_view fill, float opacity = 1) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)", corner.x,
                       corner.y, size.x, size.y, radius, fill, opacity);
}

/// A box with the tone's gradient, from its top colour down to its bottom one.
std::string Face(Tone tone, Vec2 size, float radius) {
    const Shades shades = ShadesOf(tone);
    // The gradient is measured in the picture's units from y = 0, so the box has to start there.
    // Its id is fixed, which allows one face to a picture.
    return fmt::format(
               R"(<defs><linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
               R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)",
               size.y, Css(shades.top), Css(shades.bottom)) +
           Box({}, size, radius, "url(#face)");
}

std::string FaceOnLip(Tone tone, Vec2 size, float radius, float lip) {
    // Both boxes are shorter than the picture by the lip. For a height of 134 and a lip of 14 each
    // is 120 high, and the lower one shows 14 beneath the face.
    return Box({0, lip}, size - Vec2(0, lip), radius, Css(ShadesOf(tone).lip)) +
           Face(tone, size - Vec2(0, lip), radius);
}

std::string Stroke(std::string_view path, float width = 14) {
    return fmt::format(R"(<path d="{}" fill="none" stroke="#fff" stroke-width="{}" stroke-linecap="round" )"
                       R"(stroke-linejoin="round"/>)",
                       path, width);
}

/// Filled, with its corners rounded by a thin stroke.
std::string Solid(std::string_view path) {
    // Even-odd filling makes an inner outline a hole. The stroke spreads 4 to either side, so
    // shapes grow and holes shrink: the lock's 14 x 20 keyhole is left 6 x 12.
    return fmt::format(R"(<path d="{}" fill="#fff" fill-rule="evenodd" stroke="#fff" stroke-width="8" )"
                       R"(stroke-linejoin="round"/>)",
                       path);
}

std::string Gear() {
    constexpr int kTeeth = 8;
    std::string teeth;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const Vec2 outward = Rotated({0, 1}, 360.f * static_cast<float>(tooth) / kTeeth);
        const Vec2 from = Vec2(50) + outward * 30.f;
        const Vec2 to = Vec2(50) + outward * 37.f;
        teeth += fmt::format("M{} {}L{} {}", from.x, from.y, to.x, to.y);
    }
    // The ring is two half circles, as an SVG arc that ends where it starts is not drawn. Its
    // stroke covers radii 14 to 34, over the roots of the teeth, which reach 45.5 with their round
    // caps and stay inside the box.
    return Stroke(teeth, 17) + Stroke("M50 26A24 24 0 0 1 50 74A24 24 0 0 1 50 26Z", 20);
}

/// In a box of 100 x 100.
std::string Drawing(Glyph glyph) {
    switch (glyph) {
        case Glyph::Pause:
            return Stroke("M34 24V76M66 24V76", 20);
        case Glyph::Play:
            return Solid("M30 18L84 50L30 82Z");
        case Glyph::Close:
            return Stroke("M26 26L74 74M74 26L26 74", 18);
        case Glyph::Back:
            return Stroke("M46 22L18 50L46 78M22 50H82", 16);
        case Glyph::Home:
            return Solid("M50 12L90 48H78V86H62V60H38V86H22V48H10Z");
        case Glyph::Restart:
            return Stroke("M80 60A31 31 0 1 1 70 29") + Solid("M86 14V44H56Z");
        case Glyph::Gear:
            return Gear();
        case Glyph::Check:
            return Stroke("M18 54L40 76L82 28", 18);
        case Glyph::Plus:
            return Stroke("M50 20V80M20 50H80", 18);
        case Glyph::Lock:
            return Stroke("M33 46V32A17 17 0 0 1 67 32V46", 11) + Solid("M22 48H78V88H22ZM43 58V78H57V58Z");
        case Glyph::Video:
            return Stroke("M20 20H80Q92 20 92 32V68Q92 80 80 80H20Q8 80 8 68V32Q8 20 20 20Z", 9) +
                   Solid("M42 38L62 50L42 62Z");
        case Glyph::Shuffle:
            return Stroke("M10 30H24C46 30 46 70 68 70H74M10 70H24C46 70 46 30 68 30H74", 11) +
                   Solid("M75 17L91 30L75 43ZM75 57L91 70L75 83Z");
    }
    return {};
}

}  // namespace

Shades ShadesOf(Tone tone) {
    const auto shades = [](std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
        return Shades{Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
    };
    switch (tone) {
        case Tone::Main:
            return shades(0x7ee06a, 0x35b34a, 0x1f7f35);
        case Tone::Second:
            return shades(0x5bb8ff, 0x2f7fd6, 0x194a8c);
        case Tone::Accent:
            return shades(0xffd45a, 0xffab2e, 0xc9731a);
        case Tone::Danger:
            return shades(0xff7b7b, 0xef4b4b, 0xb32b34);
        case Tone::Card:
            return shades(0xfffdf7, 0xfdf0d8, 0xd9b384);
        case Tone::Crazy:
            return shades(0xb98bff, 0x7d47d6, 0x4a238c);
        case Tone::Disabled:
            break;
    }
    // Grey for `Disabled`, and for a value outside the enum.
    return shades(0xcfd4dc, 0xa3aab6, 0x6f7785);
}

Sprite Slab(Tone tone, float radius) {
    constexpr float kGlossInset = 10;
    const Vec2 border(radius, radius + kLip / 2);
    const Vec2 size = 2.f * border + Vec2(kMiddle, 4 * kMiddle);
    const Vec2 gloss(size.x - 2 * kGlossInset, radius);
    const std::string body = FaceOnLip(tone, size, radius, kLip) +
                             Box({kGlossInset, kGlossInset / 2 + 1}, gloss, radius * 0.7f, "#fff", 0.26f);
    // Radius 44 gives 96 x 134 with borders of 44 and 58, so 8 x 18 is left to stretch. The gloss
    // ends at 50, inside the upper 58, and keeps its height.
    return Svg(size, body).Sliced({border.x, radius + kLip});
}

Sprite Rounded(float radius) {
    const Vec2 size(2 * radius + kMiddle);
    return Svg(size, Box({}, size, radius, "#fff")).Sliced(Vec2(radius));
}

Sprite Plate(Tone tone, float radius) {
    // Without a border the picture would not count as sliced.
    radius = std::max(radius, 1.f);
    // Tall, so that most of the gradient lies in the part that stretches.
    const Vec2 size(2 * radius + kMiddle, 6 * std::max(radius, kMiddle));
    // Radius 50 gives 108 x 300, of which 200 in height lies between the borders.
    return Svg(size, Face(tone, size, radius)).Sliced(Vec2(radius));
}

Sprite Pill(Tone tone, float radius) {
    const Vec2 size(2 * radius + kMiddle, 2 * radius);
    return Svg(size, Face(tone, size, radius)).Sliced(Vec2(radius));
}

Sprite Bar(Tone tone) {
    constexpr Vec2 kSize{32, 200};
    const Shades shades = ShadesOf(tone);
    const std::string body =
        fmt::format(R"(<defs><linearGradient id="bar" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
                    R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)",
                    kSize.y, Css(Lerp(shades.bottom, shades.top, 0.15f)), Css(Lerp(shades.bottom, shades.lip, 0.3f))) +
        Box({}, kSize, 0, "url(#bar)") + Box({0, kSize.y - kLip}, {kSize.x, kLip}, 0, Css(shades.lip));
    // The border is 2 more than the lip, which keeps the lip's edge out of the stretched part.
    return Svg(kSize, body).Sliced({kMiddle, kLip + 2});
}

Sprite TileFace(Tone tone) {
    constexpr Vec2 kSize{128, 128};
    constexpr float kRadius = 24;
    // A thin edge in the lip's colour keeps a tile from melting into a white cloud behind it.
    constexpr float kEdge = 2;
    // The face is 124 x 116 and drawn 2 in from the top left, which leaves an edge of 2 on three
    // sides and a lip of 10 below.
    const std::string face = Face(tone, kSize - Vec2(2 * kEdge, kEdge + 10), kRadius - kEdge);
    // The `svg` delimiter is needed because the text holds a closing bracket followed by a quote,
    // which would end a plain raw string. Moving the group moves the gradient too, since it is
    // measured in the group's units.
    return Svg(kSize, Box({}, kSize, kRadius, Css(ShadesOf(tone).lip)) +
                          fmt::format(R"svg(<g transform="translate({0} {0})">{1}</g>)svg", kEdge, face));
}

Sprite Symbol(Glyph glyph) {
    return Svg({100, 100}, Drawing(glyph));
}

}  // namespace scenes::kit
