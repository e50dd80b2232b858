/*
 * Plays single turns on drawn boards: picking, joining, scoring, shifting, waves, the camera's fit
 * and the effects that a pair sets off. Most tests deal rows of letters, match given cells and
 * compare the drawing that results. Two of them check the game against a second implementation,
 * the bot's path search and the level generator's simulation. A shift takes time, so the tests
 * wait before they look at the tiles.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "drawn_board.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_renderers.h"
#include "game/board/factory_image.h"
#include "game/board/ray_probe.h"
#include "levels/simulation.h"
#include "rules/shift.h"

namespace game {
namespace {

using rules::Cell;
using support::Bot;
using testing::ElementsAre;
using Turn = DrawnBoard;

TEST_F(Turn, ThePairCheckAgreesWithAPlainSearchOnRandomBoardsWithBricks) {
    // A fixed seed gives the same boards on each run, so a failure can be repeated.
    RandomGenerator random(7);
    for (int board = 0; board < 120; ++board) {
        Rows rows(random.Range(2, 12), std::string(random.Range(2, 9), '.'));
        const int fullness = random.Range(20, 90);
        for (std::string& row : rows) {
            for (char& mark : row) {
                // Of the seven marks three are A, two are B, one is C and one is a brick, so equal
                // pictures are common and both joined and blocked pairs turn up.
                if (random.Range(0, 100) < fullness) mark = "AAABBC#"[random.Range(0, 7)];
            }
        }
        Deal(rows);
        const rules::Grid grid = Bot::Look();
        const RayProbe probe(Board().Layout());
        // Takes both orders of a pair, so a search that depends on where it starts is found out
        // too.
        for (const Cell from : grid.Tiles()) {
            for (const Cell to : grid.Tiles()) {
                if (from == to) continue;
                ASSERT_EQ(rules::FindPath(probe, from, to).has_value(), Bot::Joins(grid, from, to))
                    << testing::PrintToString(rows) << " slots " << grid.SlotOf(from) << " and " << grid.SlotOf(to);
            }
        }
        // The board's own answer must be no exactly when the bot finds no pair at all.
        ASSERT_EQ(Board().HasMove(), !Bot::Pairs(grid).empty()) << testing::PrintToString(rows);
    }
}

TEST_F(Turn, TapsPickUnpickMoveTheSelectionAndRefuseABlockedPair) {
    Deal({"AB", "BA"});
    bot.Tap(Cell{0, 0});
    EXPECT_TRUE(Find("0_0/Picked"));
    bot.Tap(Cell{0, 0});
    EXPECT_FALSE(Find("Picked"));
    // The second tile shows another picture, so no match is tried and the selection moves on to
    // it.
    bot.Tap({{0, 0}, {1, 0}});
    EXPECT_FALSE(Find("0_0/Picked"));
    EXPECT_TRUE(Find("1_0/Picked"));

    const Vec2 camera = Camera::Main()->Object().Position();
    // The two Bs lie diagonally with tiles beside them. A way round the outside, from {1, 0} up,
    // left, down and then right, has three turns, so the pair is refused.
    bot.Tap(Cell{0, 1});
    Wait(0.1);
    EXPECT_FALSE(Find("Picked"));
    EXPECT_EQ(TileCount(), 4);
    EXPECT_EQ(CountPlayed("Eff_Wrong"), 1);
    // The refusal shakes the camera: it is off its place after 0.1 seconds and back by 0.5.
    EXPECT_NE(Camera::Main()->Object().Position(), camera);
    Wait(0.4);
    EXPECT_LT(Distance(Camera::Main()->Object().Position(), camera), 0.001f);
}

TEST_F(Turn, AMatchScoresAPointForEachCellOfItsPath) {
    const struct {
        Rows rows;
        Cell partner;
        int score;
    } cases[] = {{{"AABB"}, {1, 0}, 2}, {{"A..ABB"}, {3, 0}, 4}, {{"A.B", "#AB"}, {1, 1}, 3}, {{"A#ABB"}, {2, 0}, 5}};
    for (const auto& [rows, partner, score] : cases) {
        Deal(rows);
        Match({0, 0}, partner);
        EXPECT_FALSE(Find("Picked")) << "The pair leaves unmarked.";
        EXPECT_EQ(Board().DataScore(), score) << rows[0];
        // The points are booked at once, but the text on the screen follows later.
        EXPECT_EQ(TextOf("TextScore2"), "0");
        Wait(1.6);
        EXPECT_EQ(TextOf("TextScore2"), std::to_string(score));
    }
}

TEST_F(Turn, AThirdMatchWhileBothLinesShowScoresNothing) {
    Deal({"AABBCCDD"});
    // All three pairs leave the board, but only the first two score, 2 points each.
    for (const int x : {0, 2, 4}) Match({x, 0}, {x + 1, 0});
    EXPECT_EQ(TileCount(), 2);
    EXPECT_EQ(Board().DataScore(), 4);
}

TEST_F(Turn, TheBoardShiftsFromItsNthPairUntilTenTilesAreLeft) {
    Deal({"AA#BBCC", "DDEEFF.", "GGHHII."}, {.left = true, .movenum = 2, .movement = EnumMovement::Left});
    // The first of 18 tiles' pairs is below the `movenum` of 2, so the gap stays open.
    Match({0, 1}, {1, 1});
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#BBCC", "..EEFF.", "GGHHII."));

    // The second pair sets off the shift. The Cs slide up to the brick, the Es and Fs to the edge,
    // and the As already stand against it.
    Match({3, 0}, {4, 0});
    bot.Tap(Cell{0, 0});
    EXPECT_FALSE(Board().StartItem()) << "picks wait for the shift";
    EXPECT_FALSE(CanTap("ButtonHint"));
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#CC..", "EEFF...", "GGHHII."));
    EXPECT_TRUE(CanTap("ButtonHint"));
    ExpectTilesOnTheirCells();

    // Twelve tiles are left after the Es, so the Fs still slide. Ten are left after the Gs, so the
    // Hs stay where they are.
    Match({0, 1}, {1, 1});
    Match({0, 2}, {1, 2});
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#CC..", "FF.....", "..HHII."));
}

TEST_F(Turn, TheShiftTurnsToItsNextDirectionAfterTheRemoteInterval) {
    Deal({"AABBCCDDEEFF", "GGHHIIJJKKLL"}, {.left = true, .right = true});
    // Three pairs go with the shift to the left, so the next letters are found at the same two
    // cells each time. The fourth pair sends the row to the right.
    for (int pair = 0; pair < 3; ++pair) Match({0, 0}, {1, 0});
    Wait(2);
    EXPECT_EQ(Drawing()[0], "DDEEFF......");
    Match({0, 0}, {1, 0});
    Wait(2);
    EXPECT_EQ(Drawing()[0], "........EEFF");
}

/// Where the tiles are, whatever their pictures: a shuffle may follow the shift.
rules::Grid Occupied(rules::Grid grid) {
    // The grid is a copy, so the caller's pictures survive. A 0 keeps the cell occupied.
    for (const Cell cell : grid.Tiles()) grid.Set(cell, 0);
    return grid;
}

/// How many tiles of each picture, largest first.
std::vector<int> TilesEachPicture(const std::vector<int>& pictures) {
    // Only the sizes of the groups are kept, because the board and the simulation draw their
    // pictures separately: 7, 7, 3, 3, 3, 3 gives 4, 2 whatever the numbers are.
    std::map<int, int> counts;
    for (const int picture : pictures) ++counts[picture];
    std::vector<int> tiles;
    tiles.reserve(counts.size());
    for (const auto& [picture, count] : counts) tiles.push_back(count);
    std::ranges::sort(tiles, std::greater());
    return tiles;
}

TEST_F(Turn, TheGeneratorsPlayerMeetsTheBoardsShiftsAndWavesPairByPair) {
    using rules::Direction;
    // The cases cover two, four and one direction, shifts from the first pair or a later one,
    // waves with and without a shift, and a board of a single picture.
    const struct {
        Rows rows;
        /// In the order that the board goes through them.
        std::vector<Direction> directions;
        int movenum;
        bool waves;
    } cases[] = {
        {{"AABBCCDDEEFF", "GGHHIIJJKKLL"}, {Direction::Left, Direction::Right}, 2, false},
        {{"AABBCC", "DDEEFF", "GGHHII", "JJKKLL", "MMNNOO"},
         {Direction::Up, Direction::Down, Direction::Left, Direction::Right},
         0,
         false},
        {{"AABBCCDD", "EEFFGGHH", "IIJJKKLL"}, {Direction::Up, Direction::Left}, 5, false},
        {{"AABBAA", "BBAABB", "AABBAA", "BBAABB"}, {Direction::Down}, 1, true},
        {{"AABBCC", "DDEEFF", "GGHHII", "JJKKLL"}, {}, 0, true},
        {{"AAAA", "AAAA", "AAAA"}, {}, 0, true},
    };
    for (int index = 0; const auto& [rows, directions, movenum, waves] : cases) {
        LevelDataNew data{.movenum = movenum, .movement = EnumMovement::Marathon};
        // The level has a flag for each direction but no order among them, which is why the lists
        // above must already follow the board's.
        const std::map<Direction, bool LevelDataNew::*> fields{{Direction::Up, &LevelDataNew::up},
                                                               {Direction::Down, &LevelDataNew::down},
                                                               {Direction::Left, &LevelDataNew::left},
                                                               {Direction::Right, &LevelDataNew::right}};
        for (const Direction direction : directions) data.*fields.at(direction) = true;
        std::string letters = std::accumulate(rows.begin(), rows.end(), std::string());
        std::erase_if(letters, [](char mark) { return mark == '.' || mark == '#'; });
        // std::unique finds only neighbours, so the letters are sorted first. It leaves the string
        // as long as it was, and that length is the number of tiles checked below.
        std::ranges::sort(letters);
        const int pictures = static_cast<int>(std::unique(letters.begin(), letters.end()) - letters.begin());
        StartLevel(kPlainLevel);
        if (waves) {
            // A challenge level is never resumed, so it deals its own pictures, as many as the drawing has.
            StartChallengeLevel(1);
            // Here `row` is the width, the number of cells in a row, and `col` the height.
            ShapeData drawn{.row = static_cast<int>(rows[0].size()), .col = static_cast<int>(rows.size())};
            for (const std::string& row : rows) {
                for (const char mark : row) {
                    drawn.datas.push_back(mark == '.'   ? ShapeData::kEmpty
                                          : mark == '#' ? ShapeData::kBrick
                                                        : ShapeData::kTile);
                }
            }
            FactoryImage& holder = ControllerFactory::Instance()->CreateFactory();
            holder.LoadSpritesToList(AtlasData{.packid = {1}, .count = {pictures}});
            Board().CreateLevel(kPlainLevel, holder, data, drawn);
            Step();
        } else {
            Deal(rows, data);
        }
        // Makes sure that the case runs in the mode it is meant for, before the two games are
        // compared.
        ASSERT_EQ(Game().GMode() == Manager::GameMode::ChallengeMode_3, waves);
        ASSERT_EQ(TileCount(), std::ssize(letters));

        // The level below points to this shape, so the shape must outlive it.
        const levels::Shape shape{.name = "drawn", .cells = Occupied(Board().Map())};
        const levels::Level level{
            .shape = &shape,
            .pictures = pictures,
            .shifting = {.directions = directions, .pairsBefore = movenum},
            .waves = waves ? Game().RecoverCount() : 0,
        };
        // The number of the case is its seed, so the cases differ but repeat from run to run.
        levels::Random random(index++);
        // The whole game is simulated first, and the board then has to keep up with it turn by
        // turn. The bot may join other tiles than the simulation did, so only the waves, the
        // shifts and the number of pairs are compared, not the cells.
        const levels::Playthrough game = levels::Play(level, random);

        for (int pair = 0; const levels::TurnPlayed& turn : game.turns) {
            SCOPED_TRACE(testing::Message() << rows[0] << ", pair " << ++pair);
            // Whatever is on the board after the match but not in this list came with the wave.
            const std::vector<Ref<Item>> before = Board().ItemList();
            ASSERT_TRUE(bot.MatchPair());
            std::vector<int> wave;
            for (const Ref<Item>& item : Board().ItemList()) {
                if (std::ranges::find(before, item) == before.end()) wave.push_back(item->ID);
            }
            std::vector<int> simulatedWave;
            for (const rules::Placement tile : turn.wave) simulatedWave.push_back(tile.picture);
            EXPECT_EQ(TilesEachPicture(wave), TilesEachPicture(simulatedWave));

            // Taken after the match but before the wait lets the tiles slide, so this is the grid
            // that the shift starts from.
            rules::Grid expected = Occupied(Board().Map());
            if (turn.shift) {
                // The plan is made once, from the grid as it stands, and its moves are then
                // applied in order.
                for (const rules::Move move : rules::PlanShift(expected, *turn.shift)) rules::ApplyMove(expected, move);
            }
            Wait(2);
            EXPECT_EQ(Occupied(Board().Map()), expected);
        }
        EXPECT_EQ(TileCount(), 0) << "the board is as long as the simulated game";
    }
}

TEST_F(Turn, TilesAndTheLineThroughTheRingStayClearOfTheBarsAndTheBanner) {
    // The three boards press against the sides, against the bars, and against both.
    const Rows wide(3, "ABCDEFGH");
    const Rows tall(13, "ABCD");
    const Rows full(12, "ABCDEFGH");
    for (const Rows& rows : {wide, tall, full}) {
        Deal(rows);
        for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1170), Vec2(768, 1024), Vec2(1280, 720)}) {
            for (const float banner : {0.f, 170.f}) {
                Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
                Find("PanelGamePlay/BannerSpacer")->SetSizeDelta({0, banner});
                Step();
                // The free space runs from the upper edge of the bottom bar to the lower edge of
                // the top bar; screen heights grow upwards.
                const Rect free{{0, Bar().panelBottom->WorldRect().max.y},
                                {screen.x, Bar().panelTop->WorldRect().min.y}};
                const rules::Grid& grid = Board().Map();
                // The ring is the row of cells just outside the board, where lines may run. Its
                // top left and bottom right corners bound all the rest. Rows count downwards but
                // world heights upwards, hence the signs of `outward`.
                for (const auto& [ring, outward] :
                     {std::pair{Cell{-1, -1}, Vec2(-1, 1)}, {{grid.Columns(), grid.Rows()}, {1, -1}}}) {
                    constexpr float kHalfLineWidth = 0.45f;
                    // The line's own thickness must fit as well, so the point checked is its outer
                    // edge.
                    const Vec2 edge = Board().LinePoint(Board().CentreOf(ring)) + outward * kHalfLineWidth;
                    EXPECT_TRUE(free.Contains(Camera::Main()->WorldToScreen(edge)))
                        << screen.x << "x" << screen.y << " " << banner;
                }
            }
        }
    }
}

TEST_F(Turn, RunnersAndButterfliesLeaveOncePerPairAndAreClearedAway) {
    for (const auto& [level, pack, effect] : {std::tuple{4, 11, "Runner"}, {8, 13, "Runner"}, {6, 34, "Butterfly"}}) {
        StartLevel(level);
        // All tiles get the pack, so the effect follows whichever pair the bot picks. They keep
        // their sprites.
        for (const auto& item : Board().ItemList()) {
            item->SetSprite({.sID = 4, .pID = pack, .sprite = item->Picture().sprite});
        }
        ASSERT_TRUE(bot.MatchPair());
        Wait(0.6);
        ASSERT_TRUE(Find(effect));
        // Two places half a second apart give the direction.
        const Vec2 start = Find(effect)->Position();
        Wait(0.5);
        const Vec2 way = Find(effect)->Position() - start;
        EXPECT_GT(Length(way), 1);
        // Reads as "if the pack is 11": that runner goes up to the right, the one of pack 13 down
        // to the right, and the butterfly may fly any way.
        EXPECT_TRUE(pack != 11 || (way.x > 0 && way.y > 0));
        EXPECT_TRUE(pack != 13 || (way.x > 0 && way.y < 0));
        Wait(20);
        EXPECT_FALSE(Find(effect));
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
