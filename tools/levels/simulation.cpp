#include "levels/simulation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules/path_search.h"
#include "rules/shift.h"

namespace levels {
namespace {

using rules::Cell;
using rules::Grid;

constexpr int kPairsNoticed = 2;
/// The default of the remote value "tile_move_interval".
constexpr int kPairsADirection = 4;
constexpr int kPairsAWave = 4;
constexpr int kMostShuffles = 1000;
/// The line, and the pause between it and the slide.
constexpr double kSecondsBeforeShift = 1;
/// The no-move check, and the jump.
constexpr double kShuffleSeconds = 3;

class Game {
public:
    Game(const Level& level, Random& random)
        : level_(level), random_(random), grid_(level.shape->cells), hammers_(level.hammers), waves_(level.waves) {
        if (level.shape != &FirstShape()) Lay(rules::DealPictures(Tiles(), level.pictures, random.AsChance()));
    }

    Playthrough Play() {
        while (Tiles() > 0) {
            const rules::Path path = ChoosePair();
            Remove(path.From(), path.To());
            result_.pathScore += path.CellCount();
            ++result_.pairs;
            SwingHammer();
            SpawnWave();
            Shift();
        }
        return result_;
    }

private:
    [[nodiscard]] int Tiles() const {
        return static_cast<int>(std::ranges::count_if(grid_.Values(), [](int value) { return value >= 0; }));
    }

    void Lay(const std::vector<int>& pictures) {
        auto picture = pictures.begin();
        for (const Cell cell : grid_.Tiles()) grid_.Set(cell, *picture++);
    }

    void Remove(Cell first, Cell second) {
        grid_.Set(first, Grid::kEmpty);
        grid_.Set(second, Grid::kEmpty);
    }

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

    void SwingHammer() {
        if (hammers_ == 0 || Tiles() == 0) return;
        // The prop sits on one tile, so it was on the pair just matched two times in as many as there were tiles.
        if (random_.Below(Tiles() + 2) >= 2) return;
        --hammers_;
        const std::vector<Cell> tiles = grid_.Tiles();
        const Cell target = random_.OneOf(tiles);
        const auto isTwin = [&](Cell cell) { return cell != target && grid_.At(cell) == grid_.At(target); };
        Remove(target, *std::ranges::find_if(tiles, isTwin));
    }

    void SpawnWave() {
        if (waves_ == 0 || result_.pairs % kPairsAWave != 0 || Tiles() == 0) return;
        --waves_;
        std::vector<Cell> cells = grid_.EmptyCells();
        rules::Shuffle(cells, random_.AsChance());
        for (const int first : {0, 2}) {
            const int picture = random_.Below(level_.pictures);
            grid_.Set(cells[first], picture);
            grid_.Set(cells[first + 1], picture);
        }
    }

    void Shift() {
        const auto& directions = level_.shifting.directions;
        const int pairsShifting = result_.pairs - level_.shifting.pairsBefore;
        if (directions.empty() || pairsShifting < 0 || Tiles() <= rules::kTilesThatStopShifting) return;
        const auto moves = rules::PlanShift(grid_, directions[pairsShifting / kPairsADirection % directions.size()]);
        for (const rules::Move move : moves) rules::ApplyMove(grid_, move);
        result_.waiting += kSecondsBeforeShift + (moves.empty() ? 0 : rules::ShiftDuration(moves));
    }

    const Level& level_;
    Random& random_;
    Grid grid_;
    int hammers_;
    int waves_;
    Playthrough result_;
};

}  // namespace

Playthrough Play(const Level& level, Random& random) {
    return Game(level, random).Play();
}

}  // namespace levels
