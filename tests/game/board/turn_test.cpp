#include "drawn_board.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_renderers.h"
#include "game/board/ray_probe.h"

namespace game {
namespace {

using rules::Cell;
using support::Bot;
using testing::ElementsAre;
using Turn = DrawnBoard;

TEST_F(Turn, ThePairCheckAgreesWithAPlainSearchOnRandomBoardsWithBricks) {
    RandomGenerator random(7);
    for (int board = 0; board < 120; ++board) {
        Rows rows(random.Range(2, 12), std::string(random.Range(2, 9), '.'));
        const int fullness = random.Range(20, 90);
        for (std::string& row : rows) {
            for (char& mark : row) {
                if (random.Range(0, 100) < fullness) mark = "AAABBC#"[random.Range(0, 7)];
            }
        }
        Deal(rows);
        const rules::Grid grid = Bot::Look();
        const RayProbe probe(Board().Layout());
        for (const Cell from : grid.Tiles()) {
            for (const Cell to : grid.Tiles()) {
                if (from == to) continue;
                ASSERT_EQ(rules::FindPath(probe, from, to).has_value(), Bot::Joins(grid, from, to))
                    << testing::PrintToString(rows) << " slots " << grid.SlotOf(from) << " and " << grid.SlotOf(to);
            }
        }
        ASSERT_EQ(Board().HasMove(), !Bot::Pairs(grid).empty()) << testing::PrintToString(rows);
    }
}

TEST_F(Turn, TapsPickUnpickMoveTheSelectionAndRefuseABlockedPair) {
    Deal({"AB", "BA"});
    bot.Tap(Cell{0, 0});
    EXPECT_TRUE(Find("0_0/Picked"));
    bot.Tap(Cell{0, 0});
    EXPECT_FALSE(Find("Picked"));
    bot.Tap({{0, 0}, {1, 0}});
    EXPECT_FALSE(Find("0_0/Picked"));
    EXPECT_TRUE(Find("1_0/Picked"));

    const Vec2 camera = Camera::Main()->Object().Position();
    bot.Tap(Cell{0, 1});
    Wait(0.1);
    EXPECT_FALSE(Find("Picked"));
    EXPECT_EQ(TileCount(), 4);
    EXPECT_EQ(CountPlayed("Eff_Wrong"), 1);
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
        EXPECT_EQ(TextOf("TextScore2"), "0");
        Wait(1.6);
        EXPECT_EQ(TextOf("TextScore2"), std::to_string(score));
    }
}

TEST_F(Turn, AThirdMatchWhileBothLinesShowScoresNothing) {
    Deal({"AABBCCDD"});
    for (const int x : {0, 2, 4}) Match({x, 0}, {x + 1, 0});
    EXPECT_EQ(TileCount(), 2);
    EXPECT_EQ(Board().DataScore(), 4);
}

TEST_F(Turn, TheBoardShiftsFromItsNthPairUntilTenTilesAreLeft) {
    Deal({"AA#BBCC", "DDEEFF.", "GGHHII."}, {.left = true, .movenum = 2, .movement = EnumMovement::Left});
    Match({0, 1}, {1, 1});
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#BBCC", "..EEFF.", "GGHHII."));

    Match({3, 0}, {4, 0});
    bot.Tap(Cell{0, 0});
    EXPECT_FALSE(Board().StartItem()) << "picks wait for the shift";
    EXPECT_FALSE(CanTap("ButtonHint"));
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#CC..", "EEFF...", "GGHHII."));
    EXPECT_TRUE(CanTap("ButtonHint"));
    ExpectTilesOnTheirCells();

    Match({0, 1}, {1, 1});
    Match({0, 2}, {1, 2});
    Wait(2);
    EXPECT_THAT(Drawing(), ElementsAre("AA#CC..", "FF.....", "..HHII."));
}

TEST_F(Turn, TheShiftTurnsToItsNextDirectionAfterTheRemoteInterval) {
    Deal({"AABBCCDDEEFF", "GGHHIIJJKKLL"}, {.left = true, .right = true});
    for (int pair = 0; pair < 3; ++pair) Match({0, 0}, {1, 0});
    Wait(2);
    EXPECT_EQ(Drawing()[0], "DDEEFF......");
    Match({0, 0}, {1, 0});
    Wait(2);
    EXPECT_EQ(Drawing()[0], "........EEFF");
}

TEST_F(Turn, TilesAndTheLineThroughTheRingStayClearOfTheBarsAndTheBanner) {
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
                const Rect free{{0, Bar().panelBottom->WorldRect().max.y},
                                {screen.x, Bar().panelTop->WorldRect().min.y}};
                const rules::Grid& grid = Board().Map();
                for (const auto& [ring, outward] :
                     {std::pair{Cell{-1, -1}, Vec2(-1, 1)}, {{grid.Columns(), grid.Rows()}, {1, -1}}}) {
                    constexpr float kHalfLineWidth = 0.45f;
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
        for (const auto& item : Board().ItemList()) {
            item->SetSprite({.sID = 4, .pID = pack, .sprite = item->Picture().sprite});
        }
        ASSERT_TRUE(bot.MatchPair());
        Wait(0.6);
        ASSERT_TRUE(Find(effect));
        const Vec2 start = Find(effect)->Position();
        Wait(0.5);
        const Vec2 way = Find(effect)->Position() - start;
        EXPECT_GT(Length(way), 1);
        EXPECT_TRUE(pack != 11 || (way.x > 0 && way.y > 0));
        EXPECT_TRUE(pack != 13 || (way.x > 0 && way.y < 0));
        Wait(20);
        EXPECT_FALSE(Find(effect));
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
