/*
 * Simulates one play-through of a level on a private copy of its grid. A short-lived Game deals
 * the pictures, then repeats one turn until no tile is left: find and clear a pair, pick the
 * hammer's pair, spawn a wave, clear the hammered pair, shift the board. The steps share the grid,
 * the counters and one source of chance, and add their score, waiting time and events to a single
 * result. Their order decides which cells each step sees as empty.
 */
#include "levels/simulation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/path_search.h"
#include "rules/shift.h"
#include "rules/turn.h"

namespace levels {
namespace {

using rules::Cell;
using rules::Grid;

constexpr int kPairsNoticed = 2;
// Ends the search on a board that no reshuffle can open, which would otherwise loop for ever.
constexpr int kMostShuffles = 1000;
/// The line, and the pause between it and the slide.
constexpr double kSecondsBeforeShift = 1;
/// The no-move check, and the jump.
constexpr double kShuffleSeconds = 3;

class Game {
public:
    Game(const Level& level, Random& random)
        : level_(level),
          random_(random),
          grid_(level.shape->cells),
          hammers_(level.hammers),
          waves_(level.waves),
          shifting_(rules::StartShifting(level.shifting.pairsBefore, rules::kPairsADirection)) {
        // The first shape is recognised by its address and keeps its own pictures; the tiles of
        // all others are overwritten by the deal.
        if (level.shape != &FirstShape()) Lay(rules::DealPictures(Tiles(), level.pictures, random.AsChance()));
        for (const Cell cell : grid_.Tiles()) dealt_.push_back(grid_.At(cell));
    }

    Playthrough Play() {
        while (Tiles() > 0) {
            const rules::Path path = ChoosePair();
            Remove(path.From(), path.To());
            result_.pathScore += path.CellCount();
            ++result_.pairs;
            // As on the board, the hammers take their pair only after the wave, which therefore avoids it.
            const std::optional<std::pair<Cell, Cell>> hammered = SwingHammer();
            // Each matched pair adds exactly one turn, even when neither a wave nor a shift
            // follows, so `turns` stays as long as `pairs`.
            TurnPlayed& turn = result_.turns.emplace_back();
            turn.wave = SpawnWave();
            if (hammered) Remove(hammered->first, hammered->second);
            turn.shift = Shift();
        }
        return result_;
    }

private:
    [[nodiscard]] int Tiles() const {
        return static_cast<int>(std::ranges::count_if(grid_.Values(), [](int value) { return value >= 0; }));
    }

    // Needs at least one picture for each tile on the grid. Bricks and empty cells stay as they
    // are.
    void Lay(const std::vector<int>& pictures) {
        auto picture = pictures.begin();
        for (const Cell cell : grid_.Tiles()) grid_.Set(cell, *picture++);
    }

    void Remove(Cell first, Cell second) {
        grid_.Set(first, Grid::kEmpty);
        grid_.Set(second, Grid::kEmpty);
    }

    // Walks the tiles in random order and stops at the second one that has a reachable partner,
    // then keeps the shorter path; on a tie the first stays. Both may belong to the same pair.
    // Returns nothing only after every tile has been tried.
    std::optional<rules::Path> LookForPair() {
        std::vector<Cell> tiles = grid_.Tiles();
        rules::Shuffle(tiles, random_.AsChance());
        const rules::GridProbe probe(grid_);
        std::optional<rules::Path> nearest;
        int noticed = 0;
        for (const Cell tile : tiles) {
            const auto seen = rules::FindPartner(probe, tile, grid_.At(tile), rules::Reach::Complete);
            if (!seen) continue;
            // The pick search decides the route, and so the score.
            const auto path = rules::FindPath(probe, seen->To(), tile);
            if (!nearest || path->CellCount() < nearest->CellCount()) nearest = path;
            if (++noticed == kPairsNoticed) break;
        }
        return nearest;
    }

    // When no pair connects, the remaining pictures are redealt over the same cells, so the tile
    // count is unchanged, and each redeal costs three seconds of waiting.
    rules::Path ChoosePair() {
        for (int shuffles = 0; shuffles < kMostShuffles; ++shuffles) {
            if (const auto path = LookForPair()) return *path;
            std::vector<int> pictures;
            for (const Cell cell : grid_.Tiles()) pictures.push_back(grid_.At(cell));
            rules::Shuffle(pictures, random_.AsChance());
            Lay(pictures);
            result_.waiting += kShuffleSeconds;
        }
        throw std::runtime_error("shape " + level_.shape->name + ": its bricks wall tiles off");
    }

    /// The pair that a hammer takes, if one comes.
    std::optional<std::pair<Cell, Cell>> SwingHammer() {
        // Tests for an empty board first, as there would be no tile to pick as target.
        if (hammers_ == 0 || Tiles() == 0) return std::nullopt;
        // The prop sits on one tile, so it was on the pair just matched two times in as many as there were tiles.
        if (random_.Below(Tiles() + 2) >= 2) return std::nullopt;
        // A hammer is spent only when it strikes, so the unused ones stay for later turns.
        --hammers_;
        const std::vector<Cell> tiles = grid_.Tiles();
        const Cell target = random_.OneOf(tiles);
        const auto isTwin = [&](Cell cell) { return cell != target && grid_.At(cell) == grid_.At(target); };
        // The search result is used without a check: it relies on pictures being dealt and removed
        // in pairs, so that each has a twin on the board.
        return std::pair{target, *std::ranges::find_if(tiles, isTwin)};
    }

    // Runs while the hammered pair still stands, so those two cells are not offered as empty ones.
    std::vector<rules::Placement> SpawnWave() {
        if (!rules::CountWavePair(waveSchedule_, waves_, Tiles())) return {};
        --waves_;
        auto wave = rules::DealWave(dealt_, grid_.EmptyCells(), random_.AsChance());
        for (const auto [cell, picture] : wave) grid_.Set(cell, picture);
        return wave;
    }

    std::optional<rules::Direction> Shift() {
        const auto& directions = level_.shifting.directions;
        const int directionCount = static_cast<int>(directions.size());
        // The pair is counted on each turn, before asking whether a shift is due.
        rules::CountShiftPair(shifting_, directionCount, rules::kPairsADirection);
        const auto due = rules::ShiftDirection(shifting_, directionCount, Tiles());
        if (!due) return std::nullopt;
        const auto moves = rules::PlanShift(grid_, directions[*due]);
        for (const rules::Move move : moves) rules::ApplyMove(grid_, move);
        // A due shift that moves nothing still costs the one-second pause, but no slide time.
        result_.waiting += kSecondsBeforeShift + (moves.empty() ? 0 : rules::ShiftDuration(moves));
        return directions[*due];
    }

    const Level& level_;
    Random& random_;
    Grid grid_;
    int hammers_;
    int waves_;
    rules::ShiftSchedule shifting_;
    rules::WaveSchedule waveSchedule_;
    /// The pictures as they were dealt, one a tile, from which waves draw theirs.
    std::vector<int> dealt_;
    Playthrough result_;
};

}  // namespace

Playthrough Play(const Level& level, Random& random) {
    return Game(level, random).Play();
}

}  // namespace levels
