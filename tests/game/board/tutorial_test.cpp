/*
 * Follows the tutorial from the first launch through its steps, and checks that it gives the
 * board, the buttons and the popups back afterwards. TutorialManager holds the lessons as data by
 * level, so some tests shorten a lesson or add their own before they deal a board. A lesson limits
 * which tiles can be picked, dims the others, and may lift a button into its own panel.
 */
#include "drawn_board.h"
#include "engine/render/world_renderers.h"
#include "engine/scene/scene.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

using Tutorial = DrawnBoard;

TEST_F(Tutorial, AFreshInstallShowsTheLoadingScreenForTwoSecondsAndThenLevelOne) {
    Launch();
    // The loading screen must still show at 1.9 seconds and be gone at 2.6.
    Wait(1.9);
    EXPECT_TRUE(Find("Marks/Apple"));
    Wait(0.7);
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
    EXPECT_TRUE(Find("BoardHand"));
    EXPECT_FALSE(CanTap("ButtonHint"));
    EXPECT_EQ(TextOf("ButtonHint"), "15");
    EXPECT_TRUE(bot.ClearBoard());
}

TEST_F(Tutorial, OnlyTheStepsTilesCanBePickedAndHastyTapsSkipNoStep) {
    LaunchGame();
    // These tiles are not part of the first step. They are tried at once and again half a second
    // later, and all 12 tiles stay.
    bot.Tap({{2, 0}, {3, 0}});
    Wait(0.5);
    bot.Tap({{2, 0}, {3, 0}});
    EXPECT_EQ(TileCount(), 12);

    // Four pairs complete steps 0 to 3, so the sign belongs to step 4. Taps make the sign go away
    // but leave the lesson at that step.
    for (int step = 0; step < 4; ++step) bot.MatchPair();
    EXPECT_TRUE(Find("WrongSign"));
    bot.Tap({{1, 0}, {2, 1}});
    Wait(1);
    EXPECT_FALSE(Find("WrongSign"));
    EXPECT_EQ(TutorialManager::Instance()->CurrentTutStep(), 4);
}

TEST_F(Tutorial, AFinishedTutorialUndimsTheTiles) {
    LaunchGame();
    // With a single step left, the next pair ends the lesson.
    TutorialManager::Instance()->tutorialDatas[0].tutorialStepDatas.resize(1);
    bot.MatchPair();
    for (const auto& item : Board().ItemList()) EXPECT_EQ(item->ItemImage->color, kWhite);
    EXPECT_FALSE(Find("BoardHand"));
}

TEST_F(Tutorial, ALessonKeepsNamingItsTilesByWhereTheyWereDealtAfterTheySlide) {
    StartLevel(kPlainLevel);
    // Slots count along the rows from the top left, so in a board of seven columns 3 and 4 are the
    // two Bs of the first row.
    const auto pair = [](std::vector<int> slots) {
        return TutorialStepData{.stepType = TutorialType::SlotGray, .slots = std::move(slots)};
    };
    TutorialManager::Instance()->tutorialDatas.push_back(
        {.level = kPlainLevel, .tutorialStepDatas = {pair({0, 1}), pair({3, 4})}});
    Deal({"AA.BBCC", "DDEEFFG", "GHHIIJJ"}, {.left = true, .movement = EnumMovement::Left});
    Match({0, 0}, {1, 0});
    Wait(2);
    ASSERT_EQ(Drawing()[0], "BBCC...");
    // The Bs have moved from columns 3 and 4 to 0 and 1 and are still the step's tiles, though the
    // numbers 3 and 4 now name other cells.
    EXPECT_EQ(Board().ItemAt({0, 0})->ItemImage->color, kWhite);
    EXPECT_NE(Board().ItemAt({3, 0})->ItemImage->color, kWhite) << "a C has slid into the slot of a B";

    // The Cs lie side by side, yet they are not in the step, so 18 tiles remain. The Bs then bring
    // it to 16.
    Match({3, 0}, {2, 0});
    EXPECT_EQ(TileCount(), 18);
    Match({0, 0}, {1, 0});
    EXPECT_EQ(TileCount(), 16);
}

TEST_F(Tutorial, OnlyAStepThatHighlightsAButtonShowsItsText) {
    StartLevel(kPlainLevel);
    // The step has a text but highlights no button, so no bubble may appear.
    const TutorialStepData pair{.stepType = TutorialType::SlotGray, .slots = {0, 1}, .tutText = "Join these"};
    TutorialManager::Instance()->tutorialDatas.push_back({.level = kPlainLevel, .tutorialStepDatas = {pair}});
    Deal({"AABB"});
    Wait(0.5);
    EXPECT_FALSE(Find("TutorialBubble"));

    StartLevel(2);
    Wait(0.5);
    EXPECT_TRUE(Find("TutorialBubble"));
    EXPECT_EQ(TextOf("TutorialText"), "Stuck? A hint shows you a pair. This one is free!");
}

TEST_F(Tutorial, ClosingTheLevelPutsTheHighlightedButtonBack) {
    StartLevel(2);
    // Remembered before the lesson takes the button out of the bottom bar.
    const Vec2 place = Find("PanelBottom/ButtonHint")->Position();
    Wait(0.5);
    EXPECT_TRUE(Find("TutorialPanel/ButtonHint"));
    EXPECT_FALSE(CanTap("ButtonShuffle"));
    Board().CloseLevel();
    // The path shows that the button is back under its old parent, not merely at the right place
    // on the screen.
    ASSERT_TRUE(Find("PanelBottom/ButtonHint"));
    EXPECT_EQ(Find("ButtonHint")->Position(), place);
    EXPECT_FALSE(Find("TutorialPanel"));
    EXPECT_FALSE(TutorialManager::Instance()->IsTutLevel());
}

TEST_F(Tutorial, TheHighlightedButtonFollowsItsPlaceWhenTheBannerArrives) {
    StartLevel(2);
    Wait(0.5);
    Find("PanelGamePlay/BannerSpacer")->SetSizeDelta({0, 170});
    Step();
    // The shuffle button never left the bar, so it shows the height to which the banner has raised
    // the row.
    EXPECT_NEAR(Find("ButtonHint")->Position().y, Find("ButtonShuffle")->Position().y, 0.01);
}

TEST_F(Tutorial, ADialogWaitsForThePausePopupAndAutomaticHintsFollowIt) {
    StartLevel(5);
    Touch("ButtonPause");
    // Time enough for the dialog or an automatic hint to come up if the pause did not hold them
    // back.
    Wait(3);
    EXPECT_FALSE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(Board().HintItems().empty());
    Tap("PausePopup/Continue");
    ASSERT_TRUE(bot.WaitForTurn());
    Wait(2);
    EXPECT_EQ(Board().HintItems().size(), 2u);
    // The two tiles shown are an automatic hint, which costs the player none of the 15.
    EXPECT_EQ(Player().UserHintCount(), 15);
}

}  // namespace
}  // namespace game
