// The board's costs, on the level with the most tiles.

#include <benchmark/benchmark.h>

#include "engine/render/frame.h"
#include "game/board/item.h"
#include "game/board/ray_probe.h"
#include "game/data/operation_level_data.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/screens/ui_loading.h"
#include "support/harness.h"

namespace {

using namespace game;

int FullestLevel() {
    std::vector<bool> seen;
    std::ptrdiff_t most = 0;
    int fullest = 0;
    for (const LevelDataNew& level : Manager::Instance()->Tables().levelDataWrapper.LevelDataList) {
        seen.resize(std::max<std::size_t>(seen.size(), level.shapeid + 1));
        if (seen[level.shapeid]) continue;
        seen[level.shapeid] = true;
        const auto tiles = std::ranges::count(OperationLevelData::LoadShapeData(level.shapeid).datas, ShapeData::kTile);
        if (tiles > most) fullest = level.id;
        most = std::max(most, tiles);
    }
    return fullest;
}

/// Launches the game, on level 1 or wherever it was left, and returns the fullest level's number.
int Launch(support::Harness& game) {
    game.Launch(UILoading::kGameScene);
    game.Step();
    return FullestLevel();
}

/// The dearest pair of the board: a search that fails has tried every way.
void PairCheck(benchmark::State& state) {
    support::Harness game;
    const int level = Launch(game);
    Manager::Instance()->StartLevel(level);
    const ControllerLevel& board = *ControllerLevel::Instance();
    const RayProbe probe(board.Layout());

    struct CountingProbe final : rules::Probe {
        explicit CountingProbe(const Probe& inner) : inner(inner) {}
        rules::Sight Look(rules::Cell from, rules::Direction direction) const override {
            ++looks;
            return inner.Look(from, direction);
        }
        const Probe& inner;
        mutable int looks = 0;
    };
    int mostLooks = 0;
    std::pair<rules::Cell, rules::Cell> dearest;
    for (const rules::Cell from : board.Map().Tiles()) {
        for (const rules::Cell to : board.Map().Tiles()) {
            const CountingProbe counting(probe);
            benchmark::DoNotOptimize(rules::FindPath(counting, from, to));
            if (counting.looks > mostLooks) dearest = {from, to};
            mostLooks = std::max(mostLooks, counting.looks);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(rules::FindPath(probe, dearest.first, dearest.second));
    state.counters["tiles"] = board.TotalBlocksCount();
    state.counters["rays"] = mostLooks;
}
BENCHMARK(PairCheck)->Unit(benchmark::kMicrosecond);

/// With no two tiles alike, the search runs to its end from every tile.
void NoMoveCheck(benchmark::State& state) {
    support::Harness game;
    const int level = Launch(game);
    Manager::Instance()->StartLevel(level);
    const ControllerLevel& board = *ControllerLevel::Instance();
    for (const auto& item : board.ItemList()) item->ID = item->slotIndex;
    for (auto _ : state) benchmark::DoNotOptimize(board.HasMove());
}
BENCHMARK(NoMoveCheck)->Unit(benchmark::kMicrosecond);

/// The load and its first drawn frame, with the tiles at their full size so that every picture is rasterised.
void LoadAndDraw(support::Harness& game, int level) {
    Manager::Instance()->StartLevel(level);
    for (const auto& item : ControllerLevel::Instance()->ItemList()) item->Reset();
    game.Step();
}

void LevelLoadCached(benchmark::State& state) {
    support::Harness game;
    game.host.drawsEveryFrame = true;
    const int level = Launch(game);
    for (int warmUp = 0; warmUp < 20; ++warmUp) LoadAndDraw(game, level);
    for (auto _ : state) LoadAndDraw(game, level);
}
BENCHMARK(LevelLoadCached)->Unit(benchmark::kMillisecond)->UseRealTime();

void LevelLoadCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<support::Harness>();
        game->host.drawsEveryFrame = true;
        const int level = Launch(*game);
        state.ResumeTiming();
        LoadAndDraw(*game, level);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelLoadCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
