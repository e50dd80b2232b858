#include "levels/designer.h"

#include <algorithm>
#include <cstdlib>

namespace levels {
namespace {

using rules::Direction;

/// Packs that may share a board: nothing in the one looks like anything in the other.
constexpr Palette kPalettes[] = {
    {Pack::Orchard, Pack::Butterflies},  {Pack::Sweets, Pack::Stage},      {Pack::Diner, Pack::Traffic},
    {Pack::Wildlife, Pack::Butterflies}, {Pack::Wings, Pack::Sweets},      {Pack::Garden, Pack::Butterflies},
    {Pack::Sports, Pack::Wildlife},      {Pack::Stage, Pack::Sea},         {Pack::Wardrobe, Pack::Orchard},
    {Pack::Workshop, Pack::Orchard},     {Pack::Traffic, Pack::Diner},     {Pack::Home, Pack::Wildlife},
    {Pack::Sea, Pack::Wardrobe},         {Pack::Sky, Pack::Butterflies},   {Pack::Travel, Pack::Sea},
    {Pack::Party, Pack::Wings},          {Pack::Storybook, Pack::Orchard}, {Pack::Signs, Pack::Wildlife},
};

/// A pack leads a board again only after this many others.
constexpr int kPackRest = 8;
constexpr int kGuestPercent = 45;
/// How far a shape's size may be from the one that the pressure asks for.
constexpr int kTileLeeway = 10;
/// Blurs the shapes' turns, or they would come round in one order.
constexpr int kShapeJitter = 40;

/// From `easiest` at pressure 0 to `hardest` at 100.
int Scale(int pressure, int easiest, int hardest) {
    return easiest + (hardest - easiest) * pressure / 100;
}

}  // namespace

Shifting Shift(Movement movement, int pairsBefore) {
    const std::map<Movement, std::vector<Direction>> directions = {
        {Movement::Left, {Direction::Left}},
        {Movement::Up, {Direction::Up}},
        {Movement::Right, {Direction::Right}},
        {Movement::Down, {Direction::Down}},
        {Movement::CCW, {Direction::Up, Direction::Down, Direction::Left, Direction::Right}},
    };
    return {movement, directions.at(movement), pairsBefore};
}

Level Designer::Design(int pressure) {
    pressure = std::clamp(pressure, 0, 100);
    Level level{.shape = ChooseShape(pressure), .palette = ChoosePalette(), .pace = Scale(pressure, 70, 45)};

    // A picture for every eight tiles leaves pairs everywhere; one for every four is as few as the deal allows.
    const int tiles = level.shape->Tiles();
    const int variety = std::min(Scale(pressure, 35, 100) + random_.Between(0, 20), 100);
    level.pictures = Scale(variety, (tiles + 7) / 8, tiles / 4);

    // Shifting slows the turns down, so it never comes twice running.
    if (previous_.shifting.directions.empty() && random_.Percent(Scale(pressure, 15, 55))) {
        level.shifting = ChooseShifting(pressure);
    }
    if (random_.Percent(Scale(pressure, 5, 65))) level.bombs = random_.Between(1, Scale(pressure, 1, 4));
    if (random_.Percent(Scale(pressure, 20, 35))) level.hammers = random_.Between(1, Scale(pressure, 2, 4));
    Remember(level);
    return level;
}

void Designer::Remember(const Level& level) {
    previous_ = level;
    shapeLastUsed_[level.shape->id] = packLastUsed_[level.palette.main] = ++levelsMade_;
}

const Shape* Designer::ChooseShape(int pressure) {
    const int wantedTiles = Scale(pressure, 20, 92);
    const Shape* chosen = nullptr;
    int chosenTurn = 0;
    for (const Shape& shape : shapes_) {
        if (&shape == previous_.shape || std::abs(shape.Tiles() - wantedTiles) > kTileLeeway) continue;
        const int lastUsed = shapeLastUsed_[shape.id];
        const int turn = (lastUsed == 0 ? -kShapeJitter : lastUsed) + random_.Below(kShapeJitter);
        if (chosen == nullptr || turn < chosenTurn) {
            chosen = &shape;
            chosenTurn = turn;
        }
    }
    return chosen;
}

Palette Designer::ChoosePalette() {
    const auto wasJustSeen = [&](Pack pack) {
        return pack == previous_.palette.main || pack == previous_.palette.guest;
    };
    const auto isResting = [&](Pack pack) {
        return packLastUsed_.contains(pack) && levelsMade_ - packLastUsed_.at(pack) < kPackRest;
    };
    Palette palette = random_.OneOf(kPalettes);
    while (wasJustSeen(palette.main) || isResting(palette.main)) palette = random_.OneOf(kPalettes);
    if (wasJustSeen(palette.guest) || !random_.Percent(kGuestPercent)) palette.guest = Pack::None;
    return palette;
}

Shifting Designer::ChooseShifting(int pressure) {
    const int pairsBefore = random_.Between(0, Scale(pressure, 8, 3));
    if (!random_.Percent(Scale(pressure, 0, 60))) {
        constexpr Movement kSides[] = {Movement::Left, Movement::Up, Movement::Right, Movement::Down};
        return Shift(random_.OneOf(kSides), pairsBefore);
    }
    Shifting shifting = Shift(Movement::CCW, pairsBefore);
    // A marathon goes through two or three of the four sides.
    for (int dropped = random_.Between(0, 2); dropped > 0; --dropped) {
        auto& directions = shifting.directions;
        directions.erase(directions.begin() + random_.Below(static_cast<int>(directions.size())));
        shifting.movement = Movement::Marathon;
    }
    return shifting;
}

}  // namespace levels
