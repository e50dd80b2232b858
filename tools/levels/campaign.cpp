#include "levels/campaign.h"

#include <iterator>

#include "levels/designer.h"

namespace levels {
namespace {

constexpr int kLevelCount = 3907;
constexpr int kChallengesOfAKind = 10;
constexpr int kLevelsAChallenge = 5;
constexpr int kTutorialLevels[] = {1, 2, 3, 5, 7, 9, 12};

/// Placed by hand, to bring in one thing at a time.
std::vector<Level> Opening(const std::vector<Shape>& shapes) {
    using enum Pack;
    using rules::Direction;
    const auto on = [&](const char* name) { return &FindShape(shapes, name); };
    const Shifting sideToSide{Movement::Marathon, {Direction::Left, Direction::Right}, 2};

    // Shape, packs, pictures, pace, shifting, bombs, hammers.
    std::vector<Level> levels = {
        {on("lesson"), {Orchard}, 7, 100},
        {on("block"), {Sweets}, 4, 100},  // the hint
        {on("bun"), {Wildlife}, 5, 100},  // the shuffle
        {on("hoop"), {Traffic}, 5, 70},
        {on("gate"), {Orchard}, 6, 90},  // bricks
        {on("heart"), {Garden, Butterflies}, 7, 70},
        {on("slab"), {Sports}, 6, 90, Shift(Movement::Down)},  // shifting
        {on("fish"), {Sea}, 8, 70},
        {on("drop"), {Diner}, 7, 90, {}, 1},  // the bomb card
        {on("star"), {Sky}, 10, 65},
        {on("gem"), {Party}, 5, 70},
        {on("brilliant"), {Workshop}, 9, 80, {}, 0, 2},  // the hammer
        {on("cat"), {Wildlife}, 11, 65},
        {on("pyramid"), {Travel}, 7, 70, Shift(Movement::Left, 2)},
        {on("butterfly"), {Orchard, Butterflies}, 12, 60, {}, 0, 1},
        {on("crown"), {Storybook}, 12, 65, {}, 1},
        {on("note"), {Stage}, 6, 70},
        {on("rocket"), {Traffic}, 11, 65, Shift(Movement::Up, 3)},
        {on("shirt"), {Wardrobe}, 12, 60, {}, 0, 2},
        {on("owl"), {Wings}, 15, 58, {}, 0, 1},
        {on("cup"), {Sweets}, 7, 70},
        {on("sailboat"), {Sea}, 11, 65, Shift(Movement::Right, 3)},
        {on("house"), {Home}, 13, 62, {}, 1},
        {on("frame"), {Signs}, 13, 60, {}, 0, 2},
        {on("hourglass"), {Diner, Traffic}, 13, 60, sideToSide},
        {on("tulip"), {Garden, Butterflies}, 10, 68},
        {on("apple"), {Orchard}, 14, 60, {}, 0, 2},
        {on("spiral"), {Sports}, 12, 62, {}, 2},
        {on("diamond"), {Party}, 11, 62, Shift(Movement::CCW, 3)},
        {on("castle"), {Storybook}, 17, 60, {}, 1, 2},
    };
    for (const int number : kTutorialLevels) levels[number - 1].tutorial = true;
    return levels;
}

/// A climb that flattens out, under a swell of fifty levels, under two ripples that peak on every fifth and tenth.
int Pressure(int number) {
    constexpr int kRipple[] = {-32, -16, -6, 3, 14, -24, -8, 4, 14, 28};
    constexpr int kSwell[] = {-6, -3, 0, 3, 6};
    const int climb = 33 + 31 * number / (number + 300) + 14 * number / kLevelCount;
    const int index = number - 1;
    return climb + kSwell[index / std::size(kRipple) % std::size(kSwell)] + kRipple[index % std::size(kRipple)];
}

/// Only waves keep their bombs: two layers would share one fuse length, and a time per move is pressure enough.
void ApplyMode(Level& level, Mode mode, int step, bool hellMode) {
    level.mode = mode;
    if (mode == Mode::Waves) {
        // A wave brings back half of what four pairs took, so the last one comes while the board is still half full.
        level.waves = level.shape->Tiles() / (hellMode ? 8 : 12);
        return;
    }
    level.bombs = 0;
    if (mode == Mode::TimePerMove) {
        level.shifting = {};
        level.pace = 10 * (hellMode ? 12 - step : 20 - 2 * step);
    }
}

}  // namespace

std::vector<Level> DesignCampaign(const std::vector<Shape>& shapes) {
    std::vector<Level> levels = Opening(shapes);
    Designer designer(shapes, 1);
    for (const Level& level : levels) designer.Remember(level);
    while (std::ssize(levels) < kLevelCount) {
        levels.push_back(designer.Design(Pressure(static_cast<int>(levels.size()) + 1)));
    }
    return levels;
}

ChallengeSet DesignChallenges(const std::vector<Shape>& shapes) {
    constexpr Mode kModes[] = {Mode::Waves, Mode::TimePerMove, Mode::FirstLayer};
    constexpr int kListedLevels = 2 * kChallengesOfAKind * kLevelsAChallenge;

    ChallengeSet set;
    std::vector<Level> secondLayers;
    Designer designer(shapes, 2);
    for (int index = 0; index < 2 * kChallengesOfAKind; ++index) {
        Challenge& challenge = set.challenges.emplace_back(Challenge{.hellMode = index >= kChallengesOfAKind});
        for (int step = 0; step < kLevelsAChallenge; ++step) {
            const Mode mode = kModes[(index + step) % std::size(kModes)];
            const int pressure = (challenge.hellMode ? 58 : 22) + 9 * step;
            // Two layers make a long level, so each is lighter.
            Level level = designer.Design(mode == Mode::FirstLayer ? pressure / 2 : pressure);
            ApplyMode(level, mode, step, challenge.hellMode);
            if (mode == Mode::FirstLayer) {
                level.secondLayer = kListedLevels + static_cast<int>(secondLayers.size());
                secondLayers.push_back(designer.Design(pressure * 3 / 4));
                ApplyMode(secondLayers.back(), Mode::SecondLayer, step, challenge.hellMode);
            }
            set.levels.push_back(level);
            challenge.levelIds.push_back(static_cast<int>(set.levels.size()));
        }
    }
    set.levels.insert(set.levels.end(), secondLayers.begin(), secondLayers.end());
    return set;
}

}  // namespace levels
