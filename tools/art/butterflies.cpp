// Butterflies are drawn around the body's centre, y downward, as a right half that is then mirrored.

#include <array>
#include <string_view>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "art/generators.h"

namespace art {
namespace {

using glm::vec2;

constexpr std::string_view kInk = "#3a2a3f";
// The origin is in the middle, so a mirrored wing lands on the other half without being moved.
constexpr std::string_view kTileView = R"(width="128" height="128" viewBox="-64 -64 128 128")";
// The right half of the tile view at the same scale, with the body's axis along the picture's left
// edge.
constexpr std::string_view kWingView = R"(width="64" height="128" viewBox="0 -64 64 128")";
// Both wings start here, just right of the axis, where the body's ellipse, 6 wide to each side,
// covers the joint.
constexpr vec2 kWingRoot{2, 0};

/// The control points of a wing's edge, from the root and back to it. A point given twice makes a corner.
using Wing = std::vector<vec2>;

struct Outline {
    Wing fore;
    Wing hind;
};

// Used as an index into the outlines, so a value added here needs its outline at the same place
// there.
enum class Shape { Round, Swallowtail, Long, Angular, Moth, Streamer, Scalloped, Heart, Fan, Petal };
enum class Pattern { Eyes, Dots, Veins, Rings, Tips, Stripes };

// In the order of Shape.
// clang-format off
const std::array<Outline, 10> kOutlines{{
    {{{8, -40}, {44, -60}, {64, -36}, {54, 2}}, {{44, 0}, {60, 30}, {36, 58}, {6, 42}}},
    {{{16, -38}, {60, -58}, {60, -58}, {56, -22}, {44, 4}},
     {{44, 0}, {46, 26}, {34, 34}, {46, 61}, {46, 61}, {22, 38}, {6, 36}}},
    {{{16, -26}, {58, -38}, {63, -14}, {40, 4}}, {{36, 2}, {54, 16}, {34, 32}, {8, 24}}},
    {{{44, -60}, {44, -60}, {61, -26}, {61, -26}, {42, 0}, {42, 0}},
     {{40, 2}, {40, 2}, {55, 30}, {55, 30}, {24, 58}, {24, 58}}},
    {{{8, -40}, {34, -30}, {62, 26}, {62, 26}, {26, 24}}, {{30, 8}, {46, 40}, {22, 54}, {2, 40}}},
    {{{10, -44}, {52, -58}, {64, -40}, {40, -4}}, {{38, -6}, {42, 20}, {16, 34}, {24, 62}, {24, 62}, {4, 44}}},
    {{{14, -44}, {52, -56}, {52, -56}, {44, -38}, {62, -30}, {62, -30}, {44, -20}, {56, -2}, {56, -2}},
     {{38, 4}, {56, 22}, {56, 22}, {36, 24}, {42, 48}, {42, 48}, {24, 36}, {12, 54}, {12, 54}}},
    {{{8, -50}, {36, -62}, {38, -36}, {38, -36}, {64, -34}, {56, -2}}, {{34, 2}, {46, 26}, {28, 42}, {6, 30}}},
    {{{10, -32}, {36, -46}, {50, -26}, {34, -2}}, {{48, -10}, {64, 22}, {52, 58}, {8, 60}}},
    {{{8, -44}, {52, -61}, {52, -61}, {52, -18}}, {{48, 14}, {52, 59}, {52, 59}, {8, 44}}},
}};
// clang-format on

struct Species {
    Shape shape;
    Pattern pattern;
    // The ground colours of the two wings may differ, while `marks` serves both.
    std::string_view fore;
    std::string_view hind;
    std::string_view marks;
};

// No two share both shape and pattern, and those alike in colour differ in both.
constexpr std::array<Species, 30> kSpecies{{
    {Shape::Round, Pattern::Veins, "#ff8a1f", "#ffa83d", "#3a2a3f"},
    {Shape::Swallowtail, Pattern::Stripes, "#ffe03d", "#ffe03d", "#3a2a3f"},
    {Shape::Long, Pattern::Tips, "#3d3347", "#3d3347", "#ff4545"},
    {Shape::Angular, Pattern::Rings, "#1f6fe6", "#1f6fe6", "#9fe6ff"},
    {Shape::Moth, Pattern::Eyes, "#a86b3a", "#e0b070", "#fff0c9"},
    {Shape::Streamer, Pattern::Eyes, "#a5f0b0", "#a5f0b0", "#ffe066"},
    {Shape::Scalloped, Pattern::Dots, "#e62e3d", "#e62e3d", "#ffffff"},
    {Shape::Heart, Pattern::Rings, "#ff6fb0", "#ff6fb0", "#ffe3f0"},
    {Shape::Fan, Pattern::Eyes, "#7a3fd9", "#7a3fd9", "#ffd93d"},
    {Shape::Petal, Pattern::Veins, "#2fa843", "#2fa843", "#d9ff9f"},
    {Shape::Round, Pattern::Dots, "#ffffff", "#ffffff", "#3a2a3f"},
    {Shape::Swallowtail, Pattern::Tips, "#2b2f55", "#2b2f55", "#2fd9ff"},
    {Shape::Long, Pattern::Stripes, "#a5e62e", "#a5e62e", "#1f6b35"},
    {Shape::Angular, Pattern::Tips, "#fffaf0", "#fffaf0", "#ff7a1f"},
    {Shape::Moth, Pattern::Stripes, "#ff5fa5", "#ffe03d", "#fff3a0"},
    {Shape::Streamer, Pattern::Veins, "#c21f8f", "#c21f8f", "#ffc9f0"},
    {Shape::Scalloped, Pattern::Rings, "#12a39a", "#12a39a", "#fff3b0"},
    {Shape::Heart, Pattern::Dots, "#ffd21f", "#ffd21f", "#e62e3d"},
    {Shape::Fan, Pattern::Veins, "#b5e6ff", "#b5e6ff", "#2f6fd6"},
    {Shape::Petal, Pattern::Eyes, "#e62e3d", "#2f6fe6", "#ffffff"},
    {Shape::Round, Pattern::Rings, "#332b3d", "#332b3d", "#ffd21f"},
    {Shape::Swallowtail, Pattern::Dots, "#cdb0ff", "#cdb0ff", "#5a2fb5"},
    {Shape::Long, Pattern::Dots, "#2f9bff", "#2f9bff", "#ffffff"},
    {Shape::Angular, Pattern::Stripes, "#d92635", "#d92635", "#ffd21f"},
    {Shape::Moth, Pattern::Veins, "#7d8aa3", "#c3cddd", "#ffffff"},
    {Shape::Streamer, Pattern::Stripes, "#ffffff", "#ffffff", "#1f4fc2"},
    {Shape::Scalloped, Pattern::Tips, "#ffb01f", "#ffb01f", "#6b3a1f"},
    {Shape::Heart, Pattern::Eyes, "#2fd0e0", "#ff8a1f", "#ffffff"},
    {Shape::Fan, Pattern::Dots, "#1f6b45", "#1f6b45", "#ff9fd0"},
    {Shape::Petal, Pattern::Tips, "#ffc2a0", "#ffc2a0", "#7a3fd9"},
}};

/// The points of a wing's edge, close enough together to look smooth.
std::vector<vec2> TraceEdge(Wing controls) {
    // Points for each control point's curve. A wing of four controls has six curves, with the
    // root's two, and so 48 points.
    constexpr int kSteps = 8;
    // The root is doubled at both ends for the same reason as any corner: the midpoint of two
    // equal points is the point itself, so the edge starts and ends exactly at the root.
    controls.insert(controls.begin(), 2, kWingRoot);
    controls.insert(controls.end(), 2, kWingRoot);
    std::vector<vec2> edge;
    for (size_t i = 1; i + 1 < controls.size(); ++i) {
        // Each control point bends one quadratic curve that runs between the midpoints to its
        // neighbours. Neighbouring curves share that midpoint and their direction in it, so they
        // join without a kink. At a doubled point the curve becomes a straight line into the
        // corner.
        const vec2 from = (controls[i - 1] + controls[i]) / 2.F;
        const vec2 to = (controls[i] + controls[i + 1]) / 2.F;
        // Stops short of t = 1, which is the first point of the next curve; after the last curve
        // the polygon closes itself at the root.
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            // From (0, 0) to (8, 8) with the control at (8, 0), the middle step, t = 0.5, mixes
            // (4, 0) and (8, 4) into (6, 2).
            edge.push_back(glm::mix(glm::mix(from, controls[i], t), glm::mix(controls[i], to, t), t));
        }
    }
    return edge;
}

/// Paints one wing. Marks are placed between the edge and a point inside it, so they fit any outline.
class WingPainter {
public:
    WingPainter(const Wing& wing, std::string_view ground, std::string_view marks)
        : edge_(TraceEdge(wing)), ground_(ground), marks_(marks) {
        // The average of the control points, drawn towards the body. The round hind wing averages
        // (36.5, 32.5), which becomes about (29.9, 26.7). A doubled corner counts twice and pulls
        // the heart its way.
        for (const vec2 control : wing) heart_ += control * (kHeartReach / static_cast<float>(wing.size()));
    }

    [[nodiscard]] std::string Paint(Pattern pattern) const {
        // The ink outline comes after the marks, so it covers their ends at the edge. At scale 1
        // the origin makes no difference.
        return Marks(pattern) + fmt::format("<polygon points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"3\"/>\n",
                                            Points(kWingRoot, 1), kInk);
    }

private:
    // Below 1, as the body's side of a wing is narrow and the controls lie mostly on the far side.
    static constexpr float kHeartReach = 0.82F;

    // SVG paints in the order of the text, so in each pattern the later pieces lie on top and the
    // larger patches have to come first.
    [[nodiscard]] std::string Marks(Pattern pattern) const {
        std::string plain = Patch(heart_, 1, ground_);
        switch (pattern) {
            case Pattern::Eyes:
                // The 2 is taken from both coordinates, which puts the white glint up and to the
                // left of the pupil.
                return plain + Dot(heart_, 12, marks_) + Dot(heart_, 7, kInk) + Dot(heart_ - 2.F, 2.2F, "#ffffff");
            case Pattern::Dots:
                return plain + Dot(Inside(0.3F, 0.6F), 4.5F, marks_) + Dot(Inside(0.5F, 0.55F), 5.5F, marks_) +
                       Dot(Inside(0.7F, 0.6F), 4.5F, marks_) + Dot(heart_ * 0.7F, 4, marks_);
            case Pattern::Veins:
                // The four ends lie in the middle stretch of the edge, away from the root at
                // either end of it, so the veins spread like a fan.
                return plain + Vein(0.32F) + Vein(0.44F) + Vein(0.56F) + Vein(0.68F);
            case Pattern::Rings:
                // The small ground patch covers the middle of the marks patch and leaves a ring
                // around the heart.
                return plain + Patch(heart_, 0.68F, marks_) + Patch(heart_, 0.34F, ground_);
            case Pattern::Tips:
                // Here the marks colour fills the whole wing, and the ground, shrunk towards the
                // root, leaves only the outer third of the way to the edge in it.
                return Patch(heart_, 1, marks_) + Patch(kWingRoot, 0.66F, ground_);
            case Pattern::Stripes:
                // Ground and marks alternate from the outside in, leaving bands of marks from 0.82
                // to 0.68 and from 0.5 to 0.36 of the way from the root.
                return plain + Patch(kWingRoot, 0.82F, marks_) + Patch(kWingRoot, 0.68F, ground_) +
                       Patch(kWingRoot, 0.5F, marks_) + Patch(kWingRoot, 0.36F, ground_);
        }
        return plain;
    }

    /// The point `reach` of the way from the wing's heart to the place `along` its edge.
    [[nodiscard]] vec2 Inside(float along, float reach) const {
        // `along` has to stay below 1, or the index would pass the end: with 48 points 0.5 is
        // point 24, and 1 would be point 48. A `reach` of 0 is the heart and 1 the edge.
        return glm::mix(heart_, edge_[static_cast<size_t>(along * static_cast<float>(edge_.size()))], reach);
    }

    [[nodiscard]] std::string Points(vec2 origin, float scale) const {
        std::string points;
        for (const vec2 point : edge_) {
            // Moves every point the same share of its way to the origin, so 0.5 halves the wing
            // around that point.
            const vec2 scaled = glm::mix(origin, point, scale);
            points += fmt::format("{}{:.1f},{:.1f}", points.empty() ? "" : " ", scaled.x, scaled.y);
        }
        return points;
    }

    /// The wing's own shape, shrunk towards `origin`.
    [[nodiscard]] std::string Patch(vec2 origin, float scale, std::string_view color) const {
        return fmt::format("<polygon points=\"{}\" fill=\"{}\"/>\n", Points(origin, scale), color);
    }

    [[nodiscard]] std::string Vein(float along) const {
        // Stops at 0.9 to leave a little ground between the vein's tip and the outline.
        const vec2 end = Inside(along, 0.9F);
        return fmt::format("<path d=\"M{} {} L{:.1f} {:.1f}\" stroke=\"{}\" stroke-width=\"2.8\"/>\n", kWingRoot.x,
                           kWingRoot.y, end.x, end.y, marks_);
    }

    static std::string Dot(vec2 centre, float radius, std::string_view color) {
        return fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\"/>\n", centre.x, centre.y, radius,
                           color);
    }

    std::vector<vec2> edge_;
    vec2 heart_{};
    // Views only: the painter does not own its colours, which must outlive it, as the literals in
    // the species table do.
    std::string_view ground_;
    std::string_view marks_;
};

// Drawn whole, on both sides of the axis, so it must stay out of the mirrored group.
std::string Body() {
    return fmt::format(
        R"(<path d="M-1 -22 Q-3 -38 -11 -45 M1 -22 Q3 -38 11 -45" fill="none" stroke="{0}" stroke-width="2.4"/>
<circle cx="-11" cy="-45" r="3" fill="{0}"/><circle cx="11" cy="-45" r="3" fill="{0}"/>
<ellipse cy="7" rx="6" ry="24" fill="{0}"/><circle cy="-19" r="7.5" fill="{0}"/>
<ellipse cx="-1.5" cy="2" rx="1.6" ry="11" fill="#ffffff" opacity="0.3"/>
)",
        kInk);
}

std::string Document(std::string_view view, std::string_view drawing) {
    // The drawing has to end with its own line break, as the closing tag follows it directly. The
    // group hands its round joins and caps down to every stroke inside.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>
<g stroke-linejoin="round" stroke-linecap="round">
{}</g>
</svg>
)",
                       view, drawing);
}

}  // namespace

void MakeButterflies(Files& files) {
    files.Write("Graphics/Rigs/butterfly/body.svg", Document(kTileView, Body()));
    // The place in the table becomes the file's number, from 1 to 30, so a species inserted in the
    // middle would renumber all that follow.
    for (int number = 1; const Species& species : kSpecies) {
        const Outline& outline = kOutlines[static_cast<size_t>(species.shape)];
        // The hind wing is painted first, so the fore wing overlaps it.
        const std::string wings = WingPainter(outline.hind, species.hind, species.marks).Paint(species.pattern) +
                                  WingPainter(outline.fore, species.fore, species.marks).Paint(species.pattern);
        files.Write(fmt::format("Graphics/Rigs/butterfly/wing_{}.svg", number), Document(kWingView, wings));
        // The same wing text goes in twice, as it is and mirrored across the axis, and the body
        // comes last to cover the four roots.
        files.Write(fmt::format("Graphics/Butterflies/{}.svg", number),
                    Document(kTileView, fmt::format("{0}<g transform=\"scale(-1 1)\">\n{0}</g>\n{1}", wings, Body())));
        ++number;
    }
}

}  // namespace art
