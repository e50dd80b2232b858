/*
 * Plays a level with touches alone. ClearBoard repeats MatchPair, which waits for a turn, chooses
 * a pair on a grid built from the tiles' positions on screen, and taps it. Pairs come from a path
 * search that does not use the game's own, so the two can be held against each other. The bot
 * keeps no memory of the board between moves and reads it anew each time.
 */
#include "support/bot.h"

#include "game/board/item.h"
#include "game/flow/manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/ads.h"

namespace support {
namespace {

using game::ControllerLevel;
using game::Manager;
using rules::Cell;
using rules::Grid;

// Three segments means at most two bends.
constexpr int kMostSegments = 3;
/// Seconds without a possible move after which the level counts as stuck.
constexpr double kPatience = 120;

/// Adds every tile and brick that a path of up to `segments` from `from` runs into.
void Explore(const Grid& grid, Cell from, int segments, std::optional<bool> cameHorizontally, std::vector<Cell>& seen) {
    for (const rules::Direction direction : rules::kDirections) {
        // At the start there is no earlier direction, the optional is empty and equals neither
        // value, so all four directions are tried. After that only turns to the side are left.
        if (cameHorizontally == IsHorizontal(direction)) continue;
        // The bounds reach one cell beyond each edge, so a path may run around the outside. With 8
        // columns, x goes from -1 to 8.
        for (Cell cell = Step(from, direction);
             cell.x >= -1 && cell.x <= grid.Columns() && cell.y >= -1 && cell.y <= grid.Rows();
             cell = Step(cell, direction)) {
            if (grid.At(cell) != Grid::kEmpty) {
                // What blocks the way is noted but not passed. A cell that several paths reach is
                // noted several times, which does not matter to callers that ask only whether it
                // is there.
                seen.push_back(cell);
                break;
            }
            if (segments > 1) Explore(grid, cell, segments - 1, IsHorizontal(direction), seen);
        }
    }
}

std::vector<Cell> Reachable(const Grid& grid, Cell from) {
    std::vector<Cell> seen;
    Explore(grid, from, kMostSegments, std::nullopt, seen);
    return seen;
}

std::optional<Bot::Pair> PairFrom(const Grid& grid, Cell from) {
    if (!grid.HasTile(from)) return std::nullopt;
    for (const Cell cell : Reachable(grid, from)) {
        // Three segments with a turn between them cannot lead back to their start, so a tile is
        // never paired with itself.
        if (grid.At(cell) == grid.At(from)) return Bot::Pair{from, cell};
    }
    return std::nullopt;
}

/// Won or lost, and not merely between two layers.
bool IsOver() {
    const Manager& manager = *Manager::Instance();
    // With several layers, an empty board in a finished game is taken for the gap before the next
    // layer, and the bot goes on waiting.
    const bool betweenLayers = manager.MultilayerLevel() && ControllerLevel::Instance()->ItemList().empty();
    return manager.IsFinishGame() && !betweenLayers;
}

}  // namespace

bool Bot::Joins(const Grid& grid, Cell from, Cell to) {
    return std::ranges::count(Reachable(grid, from), to) > 0;
}

std::vector<Bot::Pair> Bot::Pairs(const Grid& grid) {
    std::vector<Pair> pairs;
    const std::vector<Cell> tiles = grid.Tiles();
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        // Starting behind `first` lists each pair once and not again in reverse. Comparing the
        // pictures first spares most path searches.
        for (auto second = first + 1; second != tiles.end(); ++second) {
            if (grid.At(*first) == grid.At(*second) && Joins(grid, *first, *second)) {
                pairs.emplace_back(*first, *second);
            }
        }
    }
    return pairs;
}

Grid Bot::Look() {
    const ControllerLevel& board = *ControllerLevel::Instance();
    // The copy provides the size. Its tiles are wiped and set again from where the objects stand,
    // so a tile drawn in the wrong place shows up in the wrong cell here too.
    Grid grid = board.Map();
    for (const Cell cell : grid.Tiles()) grid.Set(cell, Grid::kEmpty);
    for (const auto& item : board.ItemList()) {
        const Vec2 position = item->Object().Position();
        grid.Set(board.Layout().NearestCell({position.x, position.y}), item->IsReserved() ? Grid::kBrick : item->ID);
    }
    return grid;
}

void Bot::Tap(Cell cell) {
    harness_.TapWorld(ControllerLevel::Instance()->CentreOf(cell));
}

void Bot::Tap(const Pair& pair) {
    Tap(pair.first);
    Tap(pair.second);
}

bool Bot::WaitForTurn() {
    // A curtain would cover the board, so its ad is dealt with before the wait for the board
    // begins.
    SitThroughInterstitial(harness_);
    const ControllerLevel& board = *ControllerLevel::Instance();
    const auto ready = [&] {
        // The condition acts as well as asks: each poll answers the tutorial, which might
        // otherwise hold the board for the whole wait.
        FollowTutorial();
        return IsOver() || (board.AcceptsInput() && !board.ItemList().empty() &&
                            Harness::CanTap(board.ItemList().front()->Object()));
    };
    // The wait also ends when the level does, and that is not a turn, hence the second test.
    return harness_.WaitUntil(ready, kPatience) && !IsOver();
}

void Bot::FollowTutorial() {
    const game::TutorialStepData* step = game::TutorialManager::Instance()->CurrentStepData();
    if (!step) return;
    // Asking CanTap first makes it harmless to call this every frame, as nothing is tapped while
    // the button or highlight cannot be reached.
    if (step->stepType == game::TutorialType::OpenDialog && Harness::CanTap("TutorialPopup/GotIt")) {
        harness_.Tap("TutorialPopup/GotIt");
    } else if (step->stepType == game::TutorialType::Mask && Harness::CanTap(*step->highlightUI)) {
        harness_.Tap(*step->highlightUI);
    }
}

std::optional<Bot::Pair> Bot::ChoosePair() {
    const Grid grid = Look();
    if (const auto* step = game::TutorialManager::Instance()->CurrentStepData(); step && step->slots.size() >= 2) {
        // A lesson names its tiles by the slots they were dealt to, wherever they are now.
        std::vector<Cell> named;
        for (const int slot : step->slots) {
            for (const auto& item : ControllerLevel::Instance()->ItemList()) {
                if (item->slotIndex == slot) named.push_back(item->Cell());
            }
        }
        // The lesson's pair is returned without a path search. If fewer than two of its tiles are
        // still there, the ordinary search below takes over.
        if (named.size() >= 2) return Pair{named[0], named[1]};
    }
    std::vector<Cell> tiles = grid.Tiles();
    if (const game::Item* card = ControllerLevel::Instance()->ActivatedBombCardItem()) {
        // The card then comes up twice in the list. When it has no partner it is merely searched
        // again later.
        tiles.insert(tiles.begin(), card->Cell());
    }
    for (const Cell tile : tiles) {
        if (const auto pair = PairFrom(grid, tile)) return pair;
    }
    return std::nullopt;
}

bool Bot::MatchPair() {
    constexpr double kLookAgainAfter = 0.25;
    harness_.Wait(pace);
    // WaitForTurn has a time limit of its own. This one ends the loop when turns keep coming but
    // none of them offers a pair.
    const double deadline = harness_.host.RealTime() + kPatience;
    while (WaitForTurn() && harness_.host.RealTime() < deadline) {
        if (const game::Item* picked = ControllerLevel::Instance()->StartItem()) {
            // A pair is tapped only when no tile is picked, since its first touch would otherwise
            // meet a choice already begun. The loop then looks again.
            Tap(picked->Cell());
        } else if (const auto pair = ChoosePair()) {
            Tap(*pair);
            return true;
        } else {
            harness_.Step();
            harness_.Wait(kLookAgainAfter);
        }
    }
    return false;
}

bool Bot::ClearBoard() {
    // Far more than any level has pairs, so that touches which do nothing end the attempt.
    constexpr int kMostAttempts = 1000;
    for (int attempt = 0; attempt < kMostAttempts && !IsOver() && MatchPair(); ++attempt) {
    }
    // A lost level is over too, but with tiles left on the board, so both conditions are needed to
    // call it cleared.
    return IsOver() && ControllerLevel::Instance()->ItemList().empty();
}

}  // namespace support
