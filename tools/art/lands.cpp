/*
 * Composes a picture for each land from an island, a cloud and scenery, choosing everything by
 * arithmetic on the land's index, so that each run gives the same lands. The index yields a biome,
 * the number of earlier visits to it and a variant, which select from the tables below. Layers are
 * added from back to front, as later ones cover earlier ones. A locked land is only a gray picture
 * made of the unlocked one.
 */
#include <array>
#include <cctype>
#include <string_view>

#include <fmt/core.h>

#include "art/generators.h"

namespace art {
namespace {

// Ten visits to each of the ten biomes.
constexpr int kLandCount = 100;
constexpr glm::vec2 kLandSize{640, 640};
constexpr glm::vec2 kIslandSize{600, 400};
constexpr glm::vec2 kIslandCentre{0, -115};
constexpr glm::vec2 kCloudSize{160, 72};
// Y runs upward here, so this is 15 below the picture's centre.
constexpr float kGroundHeight = -15;  // of the middle of the island's top face
constexpr float kFootDepth = 0.43F;   // how far below its centre a picture stands, as a share of its size

/// What stands on the lands of one kind: emoji, or drawings of Graphics/Lands/Scenery by name.
/// The lists' lengths share few factors, so the ten lands of a biome never repeat a combination.
struct Biome {
    // The start of a file name, to which "_lane" or "_falls" is added.
    std::string_view island;
    std::array<std::string_view, 5> landmarks;
    std::array<std::string_view, 3> trees;
    std::array<std::string_view, 7> dwellers;
    std::array<std::string_view, 4> props;
    std::array<std::string_view, 3> fliers;
};

// clang-format off
constexpr std::array<Biome, 10> kBiomes{{
    {"meadow", {"🏡", "windmill", "🎪", "🏠", "🎠"}, {"apple_tree", "oak", "pine"},
     {"🐈", "🐇", "🐑", "🐕", "🐄", "🐓", "🐎"}, {"🌻", "🌷", "🧺", "🍎"}, {"🐝", "🎈", "🪁"}},
    {"beach", {"lighthouse", "⛱", "🛖", "⛵", "🗿"}, {"palm", "palm", "🌴"},
     {"🦀", "🐢", "🦩", "🦭", "🐙", "🦜", "🦞"}, {"🐚", "🥥", "⚓", "🍍"}, {"🪁", "☀", "🕊"}},
    {"forest", {"⛺", "toadstool_house", "🛖", "🏰", "🏡"}, {"pine", "oak", "pine"},
     {"🦌", "🦔", "🐿", "🦉", "🦡", "🐗", "🦫"}, {"🍄", "🪵", "🌰", "🌿"}, {"🦋", "🦅", "🐝"}},
    {"desert", {"pyramid", "🏛", "⛺", "🛕", "🏰"}, {"cactus", "palm", "cactus"},
     {"🐪", "🦎", "🦂", "🐍", "🦒", "🐘", "🐫"}, {"🏺", "🪨", "🌵", "💎"}, {"☀", "🦅", "🎈"}},
    {"snow", {"igloo", "⛄", "🏰", "🏠", "🎄"}, {"snowy_pine", "snowy_pine", "crystal"},
     {"🐧", "🦌", "🦭", "🐇", "🦣", "🦉", "🐕"}, {"🛷", "🧊", "🎁", "⛸"}, {"❄", "🌨", "⭐"}},
    {"candy", {"🎂", "🧁", "🍨", "🎠", "🍮"}, {"lollipop", "mint_pop", "🍦"},
     {"🧸", "🐇", "🐩", "🐁", "🐖", "🐥", "🐌"}, {"🍩", "🍬", "🍓", "🍪"}, {"🎈", "🌈", "🍬"}},
    {"volcano", {"volcano", "🗿", "🏰", "volcano", "🛖"}, {"dead_tree", "ember", "palm"},
     {"🦖", "🦕", "🐉", "🦎", "🐊", "🦂", "🐢"}, {"🔥", "🥚", "💎", "🦴"}, {"☄", "🦇", "🌩"}},
    {"blossom", {"🏯", "⛩", "⛲", "🏡", "🎡"}, {"cherry_tree", "cherry_tree", "🎋"},
     {"🦢", "🦚", "🐇", "🦩", "🐈", "🦆", "🦌"}, {"🌷", "🏮", "🌸", "🫖"}, {"🦋", "🕊", "🌈"}},
    {"autumn", {"barn", "windmill", "🚜", "🏠", "🚂"}, {"maple", "birch", "maple"},
     {"🐄", "🐖", "🦃", "🐐", "🐓", "🐎", "🦔"}, {"🎃", "🌾", "🌽", "🍄"}, {"🍁", "🍂", "🪁"}},
    {"moon", {"🔭", "🚀", "🏰", "🛸", "🔮"}, {"night_tree", "crystal", "night_tree"},
     {"🦉", "🐇", "👾", "🐈", "👻", "🦝", "🦔"}, {"💎", "🍄", "⭐", "🕯"}, {"🌙", "🪐", "🌟"}},
}};
// clang-format on

/// Where something stands, from the middle of the island's top face, and how large it is.
struct Spot {
    // A higher foot is farther back on the island.
    glm::vec2 foot;
    float size;
};

struct Layout {
    // Listed from the farthest to the nearest, since they are drawn in this order and the nearer
    // must overlap.
    std::array<Spot, 3> trees;
    Spot landmark;
    Spot prop;
    Spot dweller;
    Spot flier;
};

// clang-format off
constexpr std::array<Layout, 3> kLayouts{{
    {{{{{-110, 52}, 170}, {{170, 26}, 205}, {{-190, 8}, 200}}}, {{0, 4}, 235},
     {{-128, -56}, 72}, {{128, -58}, 104}, {{190, 236}, 84}},
    {{{{{100, 56}, 215}, {{-206, 26}, 150}, {{196, 4}, 185}}}, {{-62, 6}, 240},
     {{-150, -50}, 72}, {{118, -60}, 104}, {{-215, 226}, 84}},
    {{{{{-56, 58}, 200}, {{-146, 30}, 225}, {{-222, -10}, 140}}}, {{92, 8}, 235},
     {{164, -48}, 72}, {{-116, -62}, 104}, {{214, 238}, 84}},
}};
// clang-format on

const auto& Pick(const auto& choices, int turn) {
    // Wraps around, so turn 7 among five choices is number 2. The turn must not be negative, and
    // the result refers into `choices`, which has to outlive it.
    return choices[static_cast<size_t>(turn) % choices.size()];
}

Layer Stand(std::string_view scenery, const Spot& spot) {
    // Drawings have names that start with an ASCII letter, while an emoji starts with a byte that
    // is none. The cast matters, as `isalpha` is undefined for negative values.
    const bool drawn = std::isalpha(static_cast<unsigned char>(scenery.front())) != 0;
    // A layer is placed by its centre, so the picture is raised from its foot: a foot at 4 and a
    // size of 235 give 4 - 15 + 101.05 = 90.05.
    return {.picture = fmt::format("{}{}", drawn ? "Graphics/Lands/Scenery/" : "", scenery),
            .at = spot.foot + glm::vec2(0, kGroundHeight + spot.size * kFootDepth),
            .size = glm::vec2(spot.size)};
}

Composition ComposeLand(int index) {
    const Biome& biome = Pick(kBiomes, index);
    const int visit = index / static_cast<int>(kBiomes.size());
    // Index 37 is biome 7 on visit 3, so its variant is 10: layout 1, and the even one of the two
    // islands. On the next visit the same biome gets the next layout and the other island.
    const int variant = visit + index % static_cast<int>(kBiomes.size());
    const Layout& layout = Pick(kLayouts, variant);

    Composition land{.size = kLandSize};
    auto& layers = land.layers;
    layers.push_back({.picture = fmt::format("Graphics/Lands/{}_{}", biome.island, variant % 2 == 0 ? "lane" : "falls"),
                      .at = kIslandCentre,
                      .size = kIslandSize});
    layers.push_back(
        {.picture = "Graphics/Lands/Scenery/cloud", .at = {variant % 2 == 0 ? 205 : -215, -205}, .size = kCloudSize});
    // Three turns in a row over a list of three use each entry once; the start moves on every
    // second visit and changes who stands where. Visit 3 starts at 1 and takes entries 2, 0 and 1.
    for (int tree = visit / 2; const Spot& spot : layout.trees)
        layers.push_back(Stand(Pick(biome.trees, ++tree), spot));
    layers.push_back(Stand(Pick(biome.landmarks, visit), layout.landmark));
    layers.push_back(Stand(Pick(biome.props, visit), layout.prop));
    layers.push_back(Stand(Pick(biome.dwellers, visit), layout.dweller));
    // Emoji animals face left; this turns them towards the middle.
    layers.back().flip = layout.dweller.foot.x < 0;
    // Layouts repeat every three visits too, so the extra step after each three keeps a flier from
    // being tied to one layout: visits 0 and 3 take fliers 0 and 1.
    layers.push_back(Stand(Pick(biome.fliers, visit + visit / 3), layout.flier));
    return land;
}

}  // namespace

void MakeLands(Files& files) {
    // File names count from 1 and the tables from 0.
    for (int id = 1; id <= kLandCount; ++id) {
        const std::string unlocked = fmt::format("Graphics/Map/{}_2", id);
        files.Compose(unlocked, ComposeLand(id - 1));
        // Refers to the unlocked picture by name, so a change to the land shows in both.
        files.Compose(fmt::format("Graphics/Map/{}_1", id),
                      {.size = kLandSize, .gray = true, .layers = {{.picture = unlocked, .size = kLandSize}}});
    }
}

}  // namespace art
