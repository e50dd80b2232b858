/*
 * Drives the turn rules without a board: the schedules for shifts and waves are plain values that
 * one call per pair advances. A shift schedule is counted first and asked for its direction
 * afterwards; asking does not disturb the count. Waves are dealt with a chance function passed in,
 * so a seeded one makes the runs repeatable.
 */
#include "rules/turn.h"

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "rules/shift.h"

namespace rules {
namespace {

constexpr int kManyTiles = 40;

// With 4 pairs a direction, the first direction lasts only three pairs, because the fourth already
// turns: 000 and then 1111. A count of 0 turns on each pair, a negative one keeps direction 0, and
// no directions means no shift.
TEST(Turn, TheBoardShiftsFromItsNthPairAndTurnsOnTheLastOfEachCount) {
    // One mark a pair: the position of the direction shifted toward, or "." for none.
    const struct {
        int pairsBefore;
        int pairsADirection;
        int directionCount;
        std::string shifts;
    } cases[] = {
        {2, 4, 2, ".00011110000"},  {0, 4, 2, "000111100001"},  {1, 4, 2, "000111100001"},
        {3, 2, 2, "..0110011001"},  {0, 0, 3, "120120120120"},  {2, 0, 3, ".20120120120"},
        {0, -1, 2, "000000000000"}, {-3, 4, 1, "000000000000"}, {5, 4, 0, "............"},
    };
    for (const auto& [pairsBefore, pairsADirection, directionCount, expected] : cases) {
        ShiftSchedule schedule = StartShifting(pairsBefore, pairsADirection);
        std::string shifts;
        for (std::size_t pair = 0; pair < expected.size(); ++pair) {
            CountShiftPair(schedule, directionCount, pairsADirection);
            const auto direction = ShiftDirection(schedule, directionCount, kManyTiles);
            shifts += direction ? static_cast<char>('0' + *direction) : '.';
        }
        EXPECT_EQ(shifts, expected) << pairsBefore << " before, " << pairsADirection << " a direction";
    }
}

TEST(Turn, TenTilesStopTheShiftButNotTheCount) {
    ShiftSchedule schedule = StartShifting(0, 2);
    CountShiftPair(schedule, 2, 2);
    EXPECT_EQ(ShiftDirection(schedule, 2, kTilesThatStopShifting + 1), 0);
    EXPECT_EQ(ShiftDirection(schedule, 2, kTilesThatStopShifting), std::nullopt);
    // The refused shift left the count alone, so this second pair completes the count of two and
    // turns to direction 1.
    CountShiftPair(schedule, 2, 2);
    EXPECT_EQ(ShiftDirection(schedule, 2, kManyTiles), 1);
}

TEST(Turn, AWaveComesEveryFourthPairWhileWavesAreLeftAndTilesRemain) {
    WaveSchedule schedule;
    std::string waves;
    for (int wavesLeft = 2; wavesLeft >= 0; --wavesLeft) {
        for (int pair = 0; pair < kPairsAWave; ++pair)
            waves += CountWavePair(schedule, wavesLeft, kManyTiles) ? 'W' : '.';
    }
    EXPECT_EQ(waves, "...W...W....");

    schedule = {};
    // Three pairs bring the schedule to the point where the fourth would deal a wave; with no
    // tiles left it does not.
    for (int pair = 1; pair < kPairsAWave; ++pair) EXPECT_FALSE(CountWavePair(schedule, 1, kManyTiles));
    EXPECT_FALSE(CountWavePair(schedule, 1, 0)) << "the last pair won the level";
}

TEST(Turn, AWaveDealsAPairOfOnePictureAndAPairOfAnotherOnEmptyCells) {
    const std::vector<int> dealt{3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 7, 7};
    const std::vector<Cell> empty{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
    unsigned state = 1;
    const Chance chance = [&](int exclusiveMax) {
        // Unsigned overflow wraps by definition, and the shift drops the low bits, which repeat
        // quickly in this kind of generator.
        state = state * 1103515245 + 12345;
        return static_cast<int>((state >> 16) % exclusiveMax);
    };
    std::map<int, int> firsts;
    for (int wave = 0; wave < 300; ++wave) {
        const std::vector<Placement> tiles = DealWave(dealt, empty, chance);
        ASSERT_EQ(tiles.size(), kTilesAWave);
        EXPECT_EQ(tiles[0].picture, tiles[1].picture);
        EXPECT_EQ(tiles[2].picture, tiles[3].picture);
        EXPECT_NE(tiles[0].picture, tiles[2].picture);
        for (const Placement& tile : tiles) {
            EXPECT_EQ(std::ranges::count(empty, tile.cell), 1);
            EXPECT_EQ(std::ranges::count(tiles, tile.cell, &Placement::cell), 1);
        }
        ++firsts[tiles[0].picture];
    }
    // Picture 3 fills 8 of the 12 tiles and picture 5 fills 2, so about 200 against 50 of the 300
    // waves should start with them; asking for more than double leaves room for chance.
    EXPECT_GT(firsts[3], 2 * firsts[5]) << "a picture is as likely as its share of the tiles";
    EXPECT_GT(firsts[5], 0);

    const std::vector<Placement> alone = DealWave(std::vector{4, 4, 4, 4}, empty, chance);
    EXPECT_EQ(std::ranges::count(alone, 4, &Placement::picture), kTilesAWave) << "a board of one picture";
}

}  // namespace
}  // namespace rules
