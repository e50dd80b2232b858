/*
 * Checks what the boosters do, what they cost and how they get along with bombs, hammers, popups
 * and tutorials. A test draws a small board, presses buttons by their paths, lets time pass and
 * compares the tiles and the player's counts. Touch is used where a press may be refused or has to
 * land at an exact moment, while Tap serves the ordinary presses. Unless a test sets them, the
 * player has 15 hints, 3 shuffles, 1 magic and 3 changes of pictures, and the expected counts
 * build on that.
 */
#include <functional>
#include <map>

#include "drawn_board.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/widgets.h"
#include "game/data/game_define.h"
#include "game/popups/ui_lose_popup.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

using rules::Cell;
using support::Bot;
using testing::ElementsAre;
using Boosters = DrawnBoard;

TEST_F(Boosters, APairThatOnlyTheCompleteSearchFindsIsHintedAndNotShuffledAway) {
    // The one way between the two tiles runs left along the second row to the middle column, down
    // through the gap and left along the fourth row, which makes two turns. The loop below first
    // makes sure that the quick check of each tile misses it.
    Deal({"#######", "###...A", "#.#.#.#", "A...###", "#######"});
    for (const auto& item : Board().ItemList()) ASSERT_FALSE(item->CheckHint(false));
    Wait(4);
    EXPECT_EQ(Player().UseBoosterCount(), 0) << "a shuffle would count";
    Tap("ButtonHint");
    EXPECT_EQ(Board().HintItems().size(), 2u);
    EXPECT_EQ(TextOf("ButtonHint"), "14");
}

TEST_F(Boosters, AHintThatMarksNothingIsFreeAndTheBoardThenShufflesItself) {
    // Equal tiles lie diagonally, and joining them even around the outside takes three turns, one
    // too many.
    Deal({"AB", "BA"});
    Touch("ButtonHint");
    EXPECT_EQ(Player().UserHintCount(), 15);
    Wait(2.5);
    EXPECT_FALSE(Bot::Pairs(Bot::Look()).empty());
    // The board's own shuffle is not charged to the player.
    EXPECT_EQ(Player().UserShuffleCount(), 3);
}

TEST_F(Boosters, AHintSurvivesPicksIsPaidOnceAndGoesWithTheNextPair) {
    Deal({"AABBCC"});
    Tap("ButtonHint");
    // A pick of another picture leaves the marks on the first two tiles. The second press finds
    // them still there, so the count stays at 14.
    bot.Tap(Cell{4, 0});
    Touch("ButtonHint");
    EXPECT_TRUE(Find("0_0/Hint"));
    EXPECT_EQ(Player().UserHintCount(), 14);
    // This completes the pair of C. The marks on the A tiles go as well, although those tiles stay
    // on the board.
    bot.Tap(Cell{5, 0});
    EXPECT_FALSE(Find("Hint"));
}

TEST_F(Boosters, MagicTakesAPairAndPlacesTheNextCardAndPropOnce) {
    // The tiles for the next bomb card and hammer may differ from one attempt to the next, so the
    // deal is repeated.
    for (int attempt = 0; attempt < 10; ++attempt) {
        Deal({"AABB"}, {.boom = 3, .props = {0, 0, 3}}, {.bombR = 0, .bombC = 0, .hammerR = 0, .hammerC = 1});
        // Picks one of the two tiles that magic is about to take. The pick must be dropped with
        // it, or it would refer to a tile that has gone.
        bot.Tap(Cell{1, 0});
        ASSERT_TRUE(Board().DestroyBombCard());
        EXPECT_THAT(Drawing(), ElementsAre("..BB"));
        EXPECT_FALSE(Board().StartItem());
        // Only the two B tiles are left, and the next bomb card and the next hammer must not share
        // one.
        EXPECT_NE(Board().ActivatedBombCardItem(), Board().ActivatedHammerPropItem());
        Board().SaveCurrentLevelData();
        // One of three is used up by the pair taken, for the bomb cards and for the hammers alike.
        EXPECT_EQ(Player().CurrentUserLevel().bombCardCount, 2);
        EXPECT_EQ(Player().CurrentUserLevel().hammerPropCount, 2);
        EXPECT_EQ(Board().DataScore(), 0);
    }
}

TEST_F(Boosters, AHammersTargetsCannotBePickedOrTakenByMagic) {
    Deal({"AABB"}, {.boom = 1, .props = {0, 0, 1}}, {.bombR = 0, .bombC = 2, .hammerR = 0, .hammerC = 0});
    // With the A tiles gone, the B tiles are all that the hammers can aim at. One of them also
    // carries the bomb, which is what would otherwise let magic take them.
    Match({0, 0}, {1, 0});
    bot.Tap(Cell{3, 0});
    EXPECT_FALSE(Board().StartItem());
    Touch("ButtonMagic");
    EXPECT_EQ(Player().UserMagicCount(), 1);
    EXPECT_EQ(TileCount(), 2);
    Wait(2);
    EXPECT_EQ(TileCount(), 0);
    EXPECT_FALSE(Board().ActivatedBombCardItem());
    EXPECT_EQ(Player().BestLevelFinishID(), kPlainLevel);
}

TEST_F(Boosters, HammersSetOutFromTheTileThatShowedThemWhicheverOfThePairWasPickedFirst) {
    for (const auto& [first, second] : {std::pair{Cell{0, 0}, Cell{1, 0}}, {Cell{1, 0}, Cell{0, 0}}}) {
        // The hammer is shown on the second tile. Both orders of picking must launch from there,
        // and the position is read as soon as a hammer exists, before it has flown far.
        Deal({"AABB"}, {.props = {0, 0, 1}}, {.hammerR = 0, .hammerC = 1});
        Match(first, second);
        ASSERT_TRUE(WaitUntil([] { return Find("FlyingHammer") != nullptr; }, 1));
        EXPECT_LT(Distance(Find("FlyingHammer")->Position(), Board().CentreOf({1, 0})), 0.5f);
    }
}

TEST_F(Boosters, AfterMagicTheHintButtonComesBackAndABoardWithoutAMoveIsShuffled) {
    // Magic takes the C pair with the bomb. The last column is then empty, so nothing shifts to
    // the left, and AB over BA remains, which has no move.
    Deal({"ABC", "BAC"}, {.boom = 1, .left = true, .movement = EnumMovement::Left}, {.bombR = 0, .bombC = 2});
    Wait(1.5);
    Tap("ButtonMagic");
    EXPECT_THAT(Drawing(), ElementsAre("AB.", "BA."));
    Wait(3.5);
    EXPECT_FALSE(Bot::Pairs(Bot::Look()).empty());
    EXPECT_TRUE(CanTap("ButtonHint"));
    // No bomb is left for magic to take.
    EXPECT_FALSE(CanTap("ButtonMagic"));
}

TEST_F(Boosters, AfterHammersTheHintButtonComesBackAndTheBoardHasAMove) {
    // What is left depends on the pair the hammers take. Without C it is AB over BA, which needs a
    // shuffle, while without A or B the rest closes up to the left with equal tiles above each
    // other.
    for (int attempt = 0; attempt < 12; ++attempt) {
        Deal({"ABCD", "BACD"}, {.left = true, .props = {0, 0, 1}, .movement = EnumMovement::Left},
             {.hammerR = 0, .hammerC = 3});
        Match({3, 0}, {3, 1});
        Wait(6);
        // Of eight tiles, the match takes two and the hammers two.
        EXPECT_EQ(TileCount(), 4);
        EXPECT_FALSE(Bot::Pairs(Bot::Look()).empty());
        EXPECT_TRUE(CanTap("ButtonHint"));
    }
}

TEST_F(Boosters, ABoardLeftWithoutAMoveWaitsUnderTheLoseOrPausePopupAndIsShuffledWhenPlayGoesOn) {
    // A way to stop play right after the last match, and the way to go on from it.
    struct Interruption {
        const char* popup;
        std::function<void()> interrupt, resume;
    };
    const Interruption interruptions[] = {
        {"LosePopup", [] { Countdown().SetTimeCounter(0.5f); },
         [] { Find("LosePopup")->Get<UILosePopup>()->OnLevelFailRewardedSuccess(); }},
        {"PausePopup", [this] { Tap("ButtonPause"); }, [this] { Tap("PausePopup/Continue"); }},
    };
    for (const auto& [popup, interrupt, resume] : interruptions) {
        StartLevel(kPlainLevel);
        Deal({"ABC", "BAC"});
        // A shuffle by the board raises this count too, so it shows whether one has run.
        Player().SetUseBoosterCount(0);
        Match({2, 0}, {2, 1});
        interrupt();
        // Longer than the 3 seconds that are enough for the shuffle once play goes on.
        Wait(5);
        ASSERT_TRUE(IsOpen(popup));
        EXPECT_EQ(Player().UseBoosterCount(), 0) << popup;
        EXPECT_THAT(Drawing(), ElementsAre("AB.", "BA.")) << popup;

        resume();
        Wait(3);
        EXPECT_EQ(Player().UseBoosterCount(), 1) << popup;
        EXPECT_FALSE(Bot::Pairs(Bot::Look()).empty()) << popup;
    }
}

TEST_F(Boosters, AShuffleWaitsForHammersAndNeverRunsTwiceAtOnce) {
    Deal({"AABBCC", "DDEEFF"}, {.props = {0, 0, 1}}, {.hammerR = 0, .hammerC = 0});
    Match({0, 0}, {1, 0});
    Touch("ButtonShuffle");
    // A second request while the first still waits for the hammers. Together they must lead to one
    // shuffle.
    Bar().OpenAutoShufflePanel();
    Wait(1.2);
    ExpectTilesOnTheirCells();
    Touch("ButtonShuffle");
    ASSERT_TRUE(WaitUntil([] { return !Board().OnShuffleItem(); }));
    // Twelve tiles less the matched pair and the pair taken by the hammers.
    EXPECT_EQ(TileCount(), 8);
    ExpectTilesOnTheirCells();
    EXPECT_EQ(Player().UserShuffleCount(), 2);
    EXPECT_EQ(Player().UseBoosterCount(), 1);
}

TEST_F(Boosters, WhileTheTilesOfAShuffleAreInTheAirMagicAndNewPicturesAnswerButAHintAndAShuffleWait) {
    // The board is dealt with no more pictures than the running level has, because a change of
    // pictures could not supply the default 26.
    constexpr int kPicturesOfTheLevel = 10;
    for (int attempt = 0; attempt < 4; ++attempt) {
        StartLevel(kPlainLevel);
        Deal({"AABBCC", "DDEEFF"}, {.boom = 2, .props = {0, 0, 1}},
             {.bombR = 1, .bombC = 5, .hammerR = 0, .hammerC = 0}, kPicturesOfTheLevel);
        for (const BoosterFacts& booster : kBoosters) Player().SetAmount(booster.reward, 3);
        Match({0, 0}, {1, 0});
        Touch("ButtonShuffle");
        // The shuffle waits for the hammers, and its glass has gone before they land.
        ASSERT_TRUE(WaitUntil([] { return !Board().OnActiveHammerEffect(); }));
        // Lets the waiting shuffle lift the tiles off. The check that follows makes sure that it
        // is still running.
        Step(10);
        ASSERT_TRUE(Board().OnShuffleItem());

        Touch("ButtonHint");
        EXPECT_TRUE(Board().HintItems().empty()) << "a hint would mark tiles in the air, of two pictures";
        Touch("ButtonShuffle");
        // Compared with the pack after the press, since the change must take effect even in
        // mid-air.
        const int pack = Board().ItemList()[0]->Picture().pID;
        Touch("ButtonChangeImages");
        EXPECT_NE(Board().ItemList()[0]->Picture().pID, pack);
        Touch("ButtonMagic");
        // Twelve tiles less a pair each for the match, the hammers and magic. The refused hint
        // stays at 3, and the two presses for a shuffle cost one.
        EXPECT_EQ(TileCount(), 6);
        EXPECT_EQ(Player().UserHintCount(), 3);
        EXPECT_EQ(Player().UserShuffleCount(), 2);
        EXPECT_EQ(Player().UserMagicCount(), 2);
        EXPECT_EQ(Player().UserChangeImgCount(), 2);

        ASSERT_TRUE(WaitUntil([] { return !Board().OnShuffleItem(); }));
        ExpectTilesOnTheirCells();
        ASSERT_TRUE(Tap("ButtonHint"));
        const auto& marked = Board().HintItems();
        ASSERT_EQ(marked.size(), 2u);
        EXPECT_EQ(marked[0]->ID, marked[1]->ID);
        EXPECT_TRUE(Bot::Joins(Bot::Look(), marked[0]->Cell(), marked[1]->Cell()));
    }
}

TEST_F(Boosters, HoweverTheyAreMashedTilesStayPairedAndEndOnTheirCells) {
    // A fixed seed repeats the same touches in each run, so the game and touch named in a failure
    // can be found again.
    RandomGenerator random(3);
    // Games with an even number shift their tiles after a match, and the others keep them in
    // place.
    const LevelDataNew level{
        .boom = 4, .down = true, .left = true, .movenum = 2, .props = {0, 0, 6}, .movement = EnumMovement::CCW};
    const LevelDataNew still{.boom = 4, .props = {0, 0, 6}};
    for (int game = 0; game < 8; ++game) {
        StartLevel(kPlainLevel);
        Deal({"ABCDEF", "BA#DCE", "FGHG#H", "AABBCC", "DEDEFF", "GHHG.."}, game % 2 == 0 ? level : still,
             {.bombR = 0, .bombC = 0, .hammerR = 3, .hammerC = 0});
        for (const auto type : {EnumRewType::Hint, EnumRewType::Shuffle, EnumRewType::Magic}) {
            // More than the 60 touches of a game can use up.
            Player().SetAmount(type, 1000);
        }
        for (int touch = 0; touch < 60 && TileCount() > 0; ++touch) {
            const auto pairs = Bot::Pairs(Bot::Look());
            // Three of the eight possible draws press a booster and the rest tap a pair. When no
            // pair can be joined, time just passes.
            if (const int choice = random.Range(0, 8); choice < 3) {
                Touch(std::array{"ButtonHint", "ButtonShuffle", "ButtonMagic"}[choice]);
            } else if (!pairs.empty()) {
                bot.Tap(pairs[random.Range(0, static_cast<int>(pairs.size()))]);
            }
            // Up to 39 steps, so that the next touch may fall into any stage of a hammer flight,
            // shift or shuffle.
            Step(random.Range(0, 40));

            // The pairs are counted after each touch, even with tiles in the air, whereas
            // positions are compared only once the board has settled.
            std::map<int, int> tiles;
            for (const auto& item : Board().ItemList()) ++tiles[item->ID];
            for (const auto& [picture, count] : tiles) {
                ASSERT_EQ(count % 2, 0) << "game " << game << ", touch " << touch;
            }
            if (Board().IsSettled()) ExpectTilesOnTheirCells();
        }
        EXPECT_TRUE(bot.ClearBoard()) << "game " << game;
    }
}

TEST_F(Boosters, AnIdlePlayerIsShownMagicForABombElseAHintElseAShuffleButNothingInATutorial) {
    // Restarts the idle time, waits just beyond the limit and names the button whose animation
    // plays, or "none".
    const auto nextSuggestion = [this]() -> std::string {
        Board().ResetIdleTime();
        Wait(GameDefine::IDLE_TIME_SHOW_SUGGEST + 0.1);
        for (const auto& animation : {Bar().animHint, Bar().animShuffle, Bar().animMagic, Bar().animChangeImg}) {
            if (animation->IsPlaying()) return animation->Object().Name();
        }
        return "none";
    };
    Deal({"AABB", "CCDD"}, {.boom = 1}, {.bombR = 0, .bombC = 0});
    EXPECT_EQ(nextSuggestion(), "ButtonMagic");
    // Each press removes the reason for the suggestion before it: no bomb is left after magic, and
    // a pair is already marked after the hint.
    ASSERT_TRUE(Tap("ButtonMagic"));
    EXPECT_EQ(nextSuggestion(), "ButtonHint");
    ASSERT_TRUE(Tap("ButtonHint"));
    EXPECT_EQ(nextSuggestion(), "ButtonShuffle");
    StartLevel(1);
    EXPECT_EQ(nextSuggestion(), "none");
}

TEST_F(Boosters, NewPicturesKeepThePairsLeaveTheTableAloneAndAreSaved) {
    StartLevel(6);
    // A copy, to show later that the new pictures were not written into the loaded table.
    const auto table = Game().Tables().atlasDataWrapper.AtlasDataList;
    const rules::Grid grid = Board().Map();
    const int oldPack = Board().ItemList()[0]->Picture().pID;
    Tap("ButtonChangeImages");
    EXPECT_EQ(Player().UserChangeImgCount(), 2);
    EXPECT_EQ(Board().Map(), grid);
    EXPECT_EQ(Game().Tables().atlasDataWrapper.AtlasDataList, table);
    const SpriteData shown = Board().ItemList()[0]->Picture();
    EXPECT_NE(shown.pID, oldPack);
    for (const auto& item : Board().ItemList()) {
        // Holds in both directions: tiles with the first tile's ID show its picture, and tiles
        // with another ID do not.
        EXPECT_EQ(item->Picture().sprite == shown.sprite, item->ID == Board().ItemList()[0]->ID);
    }

    // A new launch has to restore the board with the changed pictures from what was saved.
    LaunchGame();
    EXPECT_EQ(Board().ItemList()[0]->Picture().pID, shown.pID);
    EXPECT_EQ(Board().ItemList()[0]->Picture().sID, shown.sID);
}

TEST_F(Boosters, AStepThatAsksForNoBoosterGivesNoNewPicturesAway) {
    StartLevel(kPlainLevel);
    TutorialManager::Instance()->tutorialDatas.push_back(
        {.level = kPlainLevel, .tutorialStepDatas = {{.stepType = TutorialType::TimePause}}});
    // The second start is the one that meets the step just added.
    StartLevel(kPlainLevel);
    Wait(0.5);
    ASSERT_TRUE(TutorialManager::Instance()->CurrentStepData());
    ASSERT_TRUE(Tap("ButtonChangeImages"));
    // The change is paid for, from 3 to 2, as the running step does not ask for it.
    EXPECT_EQ(Player().UserChangeImgCount(), 2);
    EXPECT_TRUE(TutorialManager::Instance()->CurrentStepData()) << "the step goes on";
}

TEST_F(Boosters, WithNoneLeftTheOfferSellsOneHoweverOftenItIsClicked) {
    StartLevel(kPlainLevel);
    Player().SetUserHintCount(1);
    Player().SetUserCoin(899);
    Tap("ButtonHint");
    EXPECT_TRUE(Find("ButtonHint/FreeIcon"));
    // Clears the marks of the last hint, as a press while they stand would be ignored.
    bot.MatchPair();
    Tap("ButtonHint");
    EXPECT_FALSE(Game().IsGaming());
    ASSERT_TRUE(Tap("BoosterOfferPopup/Watch"));
    EXPECT_TRUE(IsOpen("BoosterOfferPopup")) << "no ad is ready";

    ASSERT_TRUE(Tap("BoosterOfferPopup/Buy"));
    // The second click must not buy again: 899 less 300 is 599, and another purchase would leave
    // 299.
    Touch("BoosterOfferPopup/Buy");
    Wait(1.1);
    EXPECT_EQ(Player().UserCoin(), 599);
    EXPECT_EQ(TextOf("ButtonHint"), "1");
    EXPECT_TRUE(Board().HintItems().empty());
    EXPECT_TRUE(Game().IsGaming());

    Player().SetUserHintCount(0);
    // One coin short of the price.
    Player().SetUserCoin(299);
    Tap("ButtonHint");
    Wait(1);
    EXPECT_FALSE(CanTap("BoosterOfferPopup/Buy"));
}

}  // namespace
}  // namespace game
