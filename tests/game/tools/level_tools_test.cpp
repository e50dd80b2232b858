/*
 * Covers two tool scenes: a launcher that starts a level by number, and a sweep that loads every
 * level and reports broken data. The launcher tests interrupt the game at awkward moments, with
 * popups open, a win under way or a reward unclaimed, and check that the new level starts with no
 * popup and the player is credited once. The sweep tests run it on the shipped assets and on a
 * damaged copy, then read the log, the error list and the screen.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/ui/fields.h"
#include "game/popups/ui_popup_lucky_draw.h"
#include "game/tools/load_all_level_datas.h"
#include "support/rewarding.h"
#include "support/win_chain.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelTools : public Rewarding {
protected:
    // Tapping puts the focus on the field, and clearing it keeps the new text from being appended
    // to the number entered before. An empty text leaves the field empty, which is a case of its
    // own.
    void Enter(const std::string& row, const std::string& text) {
        ASSERT_TRUE(Tap(row + "/Number"));
        Find(row + "/Number")->Get<InputField>()->SetValue("");
        Type(text);
        ASSERT_TRUE(Tap(row + "/Start"));
    }

    void Sweep() {
        // One level a frame.
        host.frameTime = 0.06;
        Launch("SceneLevelSweep");
        // The finished title is the signal to go on; without it the wait gives up after 600.
        ASSERT_TRUE(WaitUntil([] { return TextOf("Top/Title") == "Sweep finished"; }, 600));
    }
};

TEST_F(LevelTools, TheLauncherStartsLevelsAndRefusesOtherNumbers) {
    Launch("SceneLevelTest");
    // Nothing, zero, a negative, a fraction, trailing letters and a number past the last level:
    // each must be refused whole, so "12x" does not start level 12 and the current level stays 1.
    for (const char* text : {"", "0", "-3", "1.5", "12x", "999999"}) {
        Enter("Normal level", text);
        EXPECT_THAT(TextOf("Launcher/Message"), HasSubstr("not a level")) << text;
        EXPECT_EQ(Player().CurrentLevelID(), 1) << text;
    }
    Enter("Challenge level", "999");
    EXPECT_THAT(TextOf("Launcher/Message"), HasSubstr("not a challenge level"));

    Enter("Normal level", "12");
    EXPECT_EQ(Player().CurrentLevelID(), 12);
    EXPECT_EQ(LevelLabel(), "LEVEL 12");
    EXPECT_FALSE(Find("Launcher"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelTools, ALaunchedChallengeLevelCanBeWonByAPlayerWhoHasNoChallenge) {
    Launch("SceneLevelTest");
    Enter("Challenge level", "2");
    // The number chosen, 2, selects the matching challenge mode.
    EXPECT_EQ(Game().GMode(), game::Manager::GameMode::ChallengeMode_2);
    bot.ClearBoard();
    WalkWinChain(*this);
    LeaveWinPopup(*this);
    ASSERT_TRUE(Tap("OpenLauncher"));
    Enter("Normal level", "20");
    EXPECT_EQ(LevelLabel(), "LEVEL 20");
}

TEST_F(LevelTools, ALaunchedLevelIsClearOfPopupsAndTheyStillWorkAfterwards) {
    // Launches over whatever is on screen, gives it two seconds for late popups to appear, then
    // checks that no kind of popup is open.
    const auto launch = [this](const char* level) {
        ASSERT_TRUE(Tap("OpenLauncher"));
        Enter("Normal level", level);
        Wait(2);
        for (int kind = 0; kind < game::UIPopupController::kPopupCount; ++kind) {
            EXPECT_FALSE(IsOpen(static_cast<game::PopupKind>(kind))) << kind;
        }
    };
    Launch("SceneLevelTest");
    Enter("Normal level", "20");
    ASSERT_TRUE(Tap("ButtonPause"));
    Wait(1);
    // This launch comes while the pause popup is open; the one after the win comes with the win
    // popup still standing.
    launch("21");
    bot.ClearBoard();
    WalkWinChain(*this);
    launch("20");
    // Pausing, continuing and winning once more show that the popups closed by force can still be
    // opened and used.
    ASSERT_TRUE(Tap("ButtonPause"));
    ASSERT_TRUE(Tap("PausePopup/Continue"));
    bot.ClearBoard();
    WalkWinChain(*this);
    LeaveWinPopup(*this);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelTools, WhereverTheWinsPopupsStandTheLauncherEndsThemForGood) {
    Launch("SceneLevelTest");
    Enter("Normal level", "20");
    // From before the first popup, through the task popup and its reward, to the win popup.
    for (const double wait : {0.3, 1.2, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 7.0}) {
        ASSERT_TRUE(bot.ClearBoard());
        Wait(wait);
        ASSERT_TRUE(Tap("OpenLauncher"));
        Enter("Normal level", "20");
        // The delay exceeds the longest wait in the list, giving steps left over from the
        // abandoned win time to show themselves. The loop then plays the same level again, so
        // anything carried over would also disturb the next round.
        Wait(8);
        for (int kind = 0; kind < game::UIPopupController::kPopupCount; ++kind) {
            EXPECT_FALSE(IsOpen(static_cast<game::PopupKind>(kind))) << "kind " << kind << " after " << wait << " s";
        }
        EXPECT_EQ(Game().State(), game::Manager::GameState::InGame);
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelTools, TheLauncherCreditsARewardOnScreenBeforeItClosesThePopups) {
    using enum game::UIPopupController::ShowPopup;
    // Stored progress stands just short of the goals, so that winning soon ends a task and brings
    // up its reward.
    Remember({{"prefKeyCurrentType1TaskProgress", 99}, {"prefKeyCurrentChestTaskProgress", 9}});
    PrepareReturningPlayer(19);
    Launch("SceneLevelTest");
    Enter("Normal level", "20");
    bot.ClearBoard();
    ASSERT_TRUE(AwaitPopup(*this, ReceiveRew));
    // Taken while the reward is on screen and not yet credited: what is owned now plus 100 coins.
    // Claim is never tapped, so the launcher itself must do the crediting.
    Wallet expected = OwnedPlus({{game::EnumRewType::Coin, 100}});
    ASSERT_TRUE(Tap("OpenLauncher"));
    Enter("Normal level", "20");
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().CurrentType1TaskID(), 4) << "the task has moved on";
    Wait(3);
    for (int kind = 0; kind < game::UIPopupController::kPopupCount; ++kind) {
        EXPECT_FALSE(IsOpen(static_cast<PopupKind>(kind))) << "the win went on, kind " << kind;
    }

    bot.ClearBoard();
    // The other track's task may end with this win.
    ASSERT_TRUE(WaitUntil([] { return IsOpen(ReceiveChestRew) || IsOpen(ReceiveRew); }));
    // If the other reward comes first it is claimed here, before the expected sum is taken, so its
    // coins are already part of what is owned.
    if (IsOpen(ReceiveRew)) {
        ASSERT_TRUE(Tap("TaskRewardPopup/Claim") && AwaitPopup(*this, ReceiveChestRew));
    }
    EXPECT_EQ(Player().CurrentType1TaskID(), 4);
    expected = OwnedPlus({{game::EnumRewType::Coin, 150}, {game::EnumRewType::ChangeImg, 1}});
    ASSERT_TRUE(Tap("OpenLauncher"));
    Enter("Normal level", "20");
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Player().CurrentChestTaskID(), 2);

    GoHome();
    ASSERT_TRUE(Tap("PanelMainMenu/Spin") && Tap("LuckyDrawPopup/FreeSpin"));
    ASSERT_TRUE(AwaitPopup(*this, ReceiveLuckyWheelRew));
    // The prize is read from the wheel while its popup is up, because launching a level turns the
    // wheel back to 0.
    expected = OwnedPlus({PrizeUnderPointer()});
    ASSERT_TRUE(Tap("OpenLauncher"));
    Enter("Normal level", "20");
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(Popup<game::UIPopupLuckyDraw>(LuckyDraw).wheelManager->rotateWheel->Rotation(), 0);
    LaunchGame();
    EXPECT_EQ(Owned(), expected) << "the prize is not credited again when the game quits";
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(LevelTools, TheSweepFindsNoErrorInTheShippedLevelsAndLeavesThePlayerAlone) {
    // Matching one pair leaves a half-played board in storage. Its values are copied before
    // quitting and compared after the sweep, to show that the sweep did not touch the saved game.
    StartLevel(20);
    bot.MatchPair();
    const std::vector<int> board = Board().Map().Values();
    Quit();

    Sweep();
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(CountLogged("Level sweep finished: 3907 levels, "), 1);
    EXPECT_EQ(CountLogged(" challenge levels, 0 errors"), 1);
    // No player data object exists in the sweep scene.
    EXPECT_FALSE(game::PlayerData::Instance());

    // The tiles take no taps, and level 1 keeps the pictures that its shape gives it.
    auto& sweep = *Scene::Find<game::LoadAllLevelDatas>();
    sweep.GetLevelData(1);
    EXPECT_EQ(sweep.ItemList().size(), 12U);
    EXPECT_EQ(sweep.Map().At({0, 0}), 3);
    Step();
    EXPECT_FALSE(CanTap("0_0"));

    LaunchGame();
    EXPECT_EQ(Board().Map().Values(), board);
}

TEST_F(LevelTools, TheSweepReportsBrokenDataAndGoesOn) {
    // The damage is done to a copy in the test's data folder. The parent folder must exist before
    // each recursive copy, and assetFolder is redirected before the sweep is launched.
    const std::string assets = dataFolder + "/assets";
    for (const char* part : {"Graphics", "Items", "Levels", "Shapes"}) {
        std::filesystem::create_directories(assets);
        std::filesystem::copy(assetFolder + "/" + part, assets + "/" + part, std::filesystem::copy_options::recursive);
    }
    assetFolder = assets;
    // Shape 901 promises 3 x 2 = 6 cells and gives 4, hence "lacks 2 cells". Shape 902 splits its
    // four cells three to one, an odd number of either value. Shape 903 claims 4,000,000,000
    // cells, more than a 32-bit int can hold.
    WriteFile(assets + "/Shapes/Shape901.json", R"({"row":3,"col":2,"datas":[0,0,0,0]})");
    WriteFile(assets + "/Shapes/Shape902.json", R"({"row":2,"col":2,"datas":[0,0,0,1]})");
    WriteFile(assets + "/Shapes/Shape903.json", R"({"row":2000000000,"col":2,"datas":[0,0]})");
    // Levels are reported by their place in this list, counted from 1. The first and the last are
    // sound, and the last shows that the sweep goes on past the broken ones.
    WriteFile(assets + "/Levels/cfgLevels.json", R"({"LevelDataList":[{"shapeid":1},{"shapeid":901},{"shapeid":902},
        {"shapeid":903},{"shapeid":20,"atlasid":-1},{"shapeid":20}]})");
    WriteFile(assets + "/Levels/cfgChallengeLevels.json", R"({"LevelDataList":[{"shapeid":20,"props":[1]},
        {"shapeid":20,"atlasid":1}]})");
    WriteFile(assets + "/Levels/cfgAtlas.json",
              R"({"AtlasDataList":[{"packid":[1],"count":[8]},{"packid":[1],"count":[9999]}]})");

    Sweep();
    EXPECT_EQ(CountLogged("Level error!!!"), 2);
    // Four levels, one challenge level and the picture pack asked for 9999 make the six errors in
    // the summary.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Level 2: its shape lacks 2 cells"), HasSubstr("Level 3: "),
                                      HasSubstr("Level 4: "), HasSubstr("Level 5: "), HasSubstr("Challenge level 1: "),
                                      HasSubstr(" of 9999 pictures")));
    EXPECT_EQ(CountLogged("Level sweep finished: 6 levels, 2 challenge levels, 6 errors"), 1);
    EXPECT_THAT(TextOf("Errors"), HasSubstr("6 errors"));
}

}  // namespace
}  // namespace support
