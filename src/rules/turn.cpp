/*
 * Counts found pairs down to the next turn of direction and the next wave, and draws a wave's
 * tiles. The state lives in schedules that the caller keeps: `CountShiftPair` advances one for
 * each pair, and `ShiftDirection` then reads it unchanged.
 */
#include "rules/turn.h"

#include <algorithm>

#include "rules/shift.h"

namespace rules {
namespace {

constexpr int kPairSize = 2;

}  // namespace

ShiftSchedule StartShifting(int pairsBefore, int pairsADirection) {
    return {.pairsBefore = std::max(pairsBefore, 0), .pairsLeftInDirection = pairsADirection};
}

void CountShiftPair(ShiftSchedule& schedule, int directionCount, int pairsADirection) {
    if (schedule.pairsBefore > 0) --schedule.pairsBefore;
    // The pair that ends `pairsBefore` counts here too: with 2 before and 4 a direction, the fifth
    // pair makes the first turn.
    if (schedule.pairsBefore == 0 && schedule.pairsLeftInDirection > 0) --schedule.pairsLeftInDirection;
    if (schedule.pairsLeftInDirection != 0) return;
    if (directionCount > 0) schedule.direction = (schedule.direction + 1) % directionCount;
    schedule.pairsLeftInDirection = pairsADirection;
}

std::optional<int> ShiftDirection(const ShiftSchedule& schedule, int directionCount, int tiles) {
    if (schedule.pairsBefore > 0 || directionCount == 0 || tiles <= kTilesThatStopShifting) return std::nullopt;
    return schedule.direction;
}

bool CountWavePair(WaveSchedule& schedule, int wavesLeft, int tiles) {
    // The count drops only when the first two tests pass, so it stands still once no waves are
    // left.
    if (wavesLeft <= 0 || tiles == 0 || --schedule.pairsLeft > 0) return false;
    schedule.pairsLeft = kPairsAWave;
    return true;
}

std::vector<Placement> DealWave(std::span<const int> dealt, std::vector<Cell> emptyCells, const Chance& chance) {
    if (dealt.empty()) return {};
    const int first = dealt[chance(static_cast<int>(dealt.size()))];
    std::vector<int> others(dealt.begin(), dealt.end());
    // Removes every copy of the first picture, so the second draw cannot repeat it.
    std::erase(others, first);
    const int second = others.empty() ? first : others[chance(static_cast<int>(others.size()))];

    std::vector<Placement> wave;
    while (std::ssize(wave) < kTilesAWave && !emptyCells.empty()) {
        const auto cell = emptyCells.begin() + chance(static_cast<int>(emptyCells.size()));
        // The size is read before the tile is added: tiles 0 and 1 get `first`, 2 and 3 `second`.
        wave.push_back({*cell, std::ssize(wave) < kPairSize ? first : second});
        // A used cell leaves the list, so no two tiles share one.
        emptyCells.erase(cell);
    }
    return wave;
}

}  // namespace rules
