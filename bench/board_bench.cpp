// The game on the headless host: the board's costs on the level with the most tiles, and a very long session.

#include <fmt/core.h>
#include <malloc.h>

#include "cases.h"
#include "engine/render/frame.h"
#include "engine/render/raster_cache.h"
#include "engine/render/text_layout.h"
#include "figures.h"
#include "game/board/item.h"
#include "game/board/ray_probe.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/screens/ui_loading.h"
#include "heaviest.h"
#include "support/bot.h"
#include "support/win_chain.h"

namespace bench {
namespace {

using namespace game;

/// Launches the game on level 1, drawing, and returns the fullest level's number.
int Launch(support::Harness& game, const Setup& setup) {
    game.host.drawsEveryFrame = true;
    game.host.display.size = setup.windowSize;
    game.Launch();
    Require(game.WaitUntil([] { return Scene::Name() == UILoading::kGameScene; }), "the game's scene");
    game.Step();
    return FullestLevel();
}

double DearestPairCheck(const ControllerLevel& board) {
    constexpr int kRounds = 5;
    const RayProbe probe(board.Layout());
    double dearest = 0;
    for (const rules::Cell from : board.Map().Tiles()) {
        for (const rules::Cell to : board.Map().Tiles()) {
            // The least of a few rounds, since among so many pairs some are bound to be interrupted.
            std::vector<double> rounds(kRounds);
            for (double& round : rounds)
                round = MillisecondsOf([&] { std::ignore = rules::FindPath(probe, from, to); });
            dearest = std::max(dearest, Percentile(rounds, 0));
        }
    }
    return dearest;
}

/// The load and its first drawn frame, with the tiles at their full size so that every picture is rasterised.
void LoadAndDraw(support::Harness& game, int level) {
    Manager::Instance()->StartLevel(level);
    for (const auto& item : ControllerLevel::Instance()->ItemList()) item->Reset();
    game.Step();
    std::ignore = CaptureFrame();
}

/// The heap in use, in megabytes, less what the caches of rasters, glyphs, lines and layouts keep by their own count.
/// Each fills to its bound and then drops much of it, and how full each stands at a given level hangs on the window's
/// size and, for the raster cache, on the wall clock, which decides how many pictures are rasterised in a frame and
/// when those of the background thread arrive. The rasters that thread is making are awaited first: until they are
/// handed over, the heap holds them and the cache does not count them.
double HeapOutsideCaches(support::Harness& game) {
    const RasterCache& rasters = RasterCache::Instance();
    Require(game.WaitForThreads([&rasters] { return rasters.AwaitedCount() == 0; }), "the background's rasters");
    const auto usage = mallinfo2();
    const std::size_t cached = rasters.Bytes() + CachedLetteringBytes() + TextLayout::CachedBytes();
    return (static_cast<double>(usage.uordblks + usage.hblkhd) - static_cast<double>(cached)) / (1 << 20);
}

/// Wins each level up to `last`, and takes the popups and ads that lead to the next. Returns the heap outside the
/// caches as the median over the last levels.
double PlayUpTo(support::Harness& game, int last) {
    constexpr int kLevelsSampled = 200;
    support::Bot bot(game);
    std::vector<double> heap;
    while (PlayerData::Instance()->CurrentLevelID() <= last) {
        const int level = PlayerData::Instance()->CurrentLevelID();
        Require(bot.ClearBoard(), fmt::format("a win of level {}", level));
        support::WalkWinChain(game);
        Require(support::LeaveWinPopup(game), fmt::format("a level after {}", level));
        // What the headless host records is not the game's memory.
        game.host.log.clear();
        game.host.sounds.clear();
        if (level > last - kLevelsSampled) heap.push_back(HeapOutsideCaches(game));
    }
    return Percentile(heap, 50);
}

}  // namespace

void BoardRules(const Setup& setup) {
    support::Harness game;
    const int level = Launch(game, setup);
    Manager::Instance()->StartLevel(level);
    const ControllerLevel& board = *ControllerLevel::Instance();
    ReportAtMost(50, fmt::format("dearest pair check among {} tiles", board.ItemList().size()),
                 1000 * DearestPairCheck(board), "us");

    // With no two tiles alike, the search runs to its end from every tile.
    for (const auto& item : board.ItemList()) item->ID = item->slotIndex;
    ReportAtMost(1, "no-move check", MillisecondsOf([&] { Require(!board.HasMove(), "no move"); }, 1000), "ms");
}

void LevelLoad(const Setup& setup) {
    constexpr int kRounds = 50;
    support::Harness game;
    const auto load = [&game, level = Launch(game, setup)] { LoadAndDraw(game, level); };
    ReportAtMost(50, "loading the fullest level, nothing cached", MillisecondsOf(load), "ms");
    for (int round = 0; round < kRounds; ++round) load();
    ReportAtMost(16, "the same with its pictures cached", MillisecondsOf(load, kRounds), "ms");
}

void LongSession(const Setup& setup) {
    // The pictures read fill their cache over the first thousand levels, as new pictures come. What grows over the next
    // thousand is kept for good, as a leak keeps it.
    constexpr int kFilled = 1000;
    constexpr int kLast = 2000;
    support::Harness game;
    game.host.frameTime = 0.1;
    Launch(game, setup);
    std::ignore = PlayUpTo(game, 100);
    Report("resident after level 100", ResidentMegabytes(), "MB");
    const double heapAtFirst = PlayUpTo(game, kFilled);
    Report(fmt::format("heap outside the caches around level {}", kFilled), heapAtFirst, "MB");
    Report(fmt::format("resident after level {}", kFilled), ResidentMegabytes(), "MB");
    const double heapAtLast = PlayUpTo(game, kLast);
    ReportAtMost(2, fmt::format("growth of that heap from level {} to {}", kFilled, kLast), heapAtLast - heapAtFirst,
                 "MB");
    ReportAtMost(250, "most memory resident", PeakResidentMegabytes(), "MB");
}

}  // namespace bench
