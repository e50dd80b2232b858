/// A level as its designer sees it, before it becomes a table record.
#pragma once

#include <vector>

#include "levels/shape_book.h"
#include "rules/grid.h"

namespace levels {

/// The ids of assets/Items/image<id>.json.
enum class Pack {
    None = 0,
    Orchard,
    Sweets,
    Diner,
    Wildlife,
    Wings,
    Garden,
    Sports,
    Stage,
    Wardrobe,
    Workshop,
    Traffic,
    Home,
    Sea,
    Sky,
    Travel,
    Party,
    Storybook,
    Signs,
    Butterflies = 34,
};

/// The packs on one board. The guest gives only a few pictures.
struct Palette {
    Pack main = Pack::None;
    Pack guest = Pack::None;
};

/// The values of the table's `movement`.
enum class Movement { None, Left, Up, Right, Down, CCW, Marathon };

struct Shifting {
    Movement movement = Movement::None;
    /// In the order in which a board goes through them: up, down, left, right.
    std::vector<rules::Direction> directions;
    int pairsBefore = 0;
};

enum class Mode { Normal, FirstLayer, SecondLayer, TimePerMove, Waves };

struct Level {
    const Shape* shape = nullptr;
    Palette palette;
    int pictures = 0;
    /// The thinking time that the countdown allows for a pair, in tenths of a second.
    int pace = 0;
    Shifting shifting;
    int bombs = 0;
    int hammers = 0;
    Mode mode = Mode::Normal;
    int waves = 0;
    /// Of a first layer: its second layer's position in the table.
    int secondLayer = 0;
    /// A tutorial may stop the clock, so that there is no time bonus to count on.
    bool tutorial = false;

    // Set by `Calibrate`.
    int time = 0;
    int score = 0;
    int difficulty = 0;
};

struct Challenge {
    bool hellMode = false;
    std::vector<int> levelIds;
};

}  // namespace levels
