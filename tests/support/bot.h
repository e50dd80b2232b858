#pragma once

/// Plays levels as a player would: it looks at where the tiles stand, finds pairs with a search of its own, and acts
/// only through touches. It needs no test framework.

#include <optional>
#include <utility>
#include <vector>

#include "rules/grid.h"
#include "support/harness.h"

namespace support {

class Bot {
public:
    using Pair = std::pair<rules::Cell, rules::Cell>;

    explicit Bot(Harness& harness) : harness_(harness) {}

    /// Whether at most three straight segments join two cells through empty ones and the ring.
    [[nodiscard]] static bool Joins(const rules::Grid& grid, rules::Cell from, rules::Cell to);
    [[nodiscard]] static std::vector<Pair> Pairs(const rules::Grid& grid);
    /// The board as it stands on screen. A tile that a hammer is aiming at counts as a brick.
    [[nodiscard]] static rules::Grid Look();

    void Tap(rules::Cell cell);
    /// Taps both tiles, whether or not they can be joined.
    void Tap(const Pair& pair);

    /// The tutorial's pair, else the bomb card's when it can be joined, else the first found.
    [[nodiscard]] static std::optional<Pair> ChoosePair();
    /// Taps what a tutorial's dialog or highlight asks for, if anything.
    void FollowTutorial();
    /// Waits until the board takes touches, doing on the way what a tutorial's dialogs and highlights ask.
    /// False when the level ends first, or nothing happens for a long time.
    bool WaitForTurn();
    /// Plays the pair it chooses, and waits for the automatic shuffle when there is none. False as for `WaitForTurn`.
    bool MatchPair();
    /// Plays until the last tile of the last layer has gone. False when the level is lost or gets stuck.
    bool ClearBoard();

    /// Seconds of thought before each pair.
    double pace = 0;

private:
    Harness& harness_;
};

}  // namespace support
