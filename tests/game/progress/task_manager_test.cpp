/*
 * Follows the three task tracks, type 1, type 2 and chest, through wins, task changes and
 * restarts. Each test seeds the store before starting a level, because the manager takes up the
 * stored ids and progress at launch, and most then launch again to see what was written back.
 */
#include "game/progress/task_manager.h"

#include "support/rewarding.h"

namespace game {
namespace {

class Tasks : public support::Rewarding {
protected:
    static TaskManager& Tracks() { return *TaskManager::Instance(); }
};

TEST_F(Tasks, AWinAdvancesAllThreeTracksUpToTheirGoalsAndTheStoreKeepsThem) {
    Remember({{"prefKeyCurrentType1TaskProgress", 95}, {"prefKeyCurrentChestTaskProgress", 2}});
    StartLevel(20);
    ASSERT_TRUE(bot.ClearBoard());
    ASSERT_TRUE(AwaitPopup(*this, PopupKind::NotifyInGame));
    const int stars = Board().StarNum();
    ASSERT_GT(stars, 0);
    // The last values stay at what they were before the win, while the current ones have already
    // moved on.
    EXPECT_EQ(Tracks().GetLastType1TaskProgress(), 95);
    EXPECT_EQ(Tracks().GetLastChestTaskProgress(), 2);

    LaunchGame();
    // Progress stops at the goal of 100, and the finished task stays current until its reward is
    // taken.
    EXPECT_EQ(Tracks().GetType1TaskProgress(), 100);
    EXPECT_TRUE(Tracks().IsFinishType1Task()) << "a reward that was not taken is still due";
    EXPECT_EQ(Tracks().GetType2TaskProgress(), 1);
    EXPECT_FALSE(Tracks().IsFinishType2Task());
    EXPECT_EQ(Tracks().GetChestTaskProgress(), 2 + stars);
}

TEST_F(Tasks, EachTrackGoesRoundItsOwnKindAndLeavesTheOthersAlone) {
    Remember({{"prefKeyCurrentType1TaskProgress", 7},
              {"prefKeyCurrentType2TaskID", 17},
              {"prefKeyCurrentType2TaskProgress", 8},
              {"prefKeyCurrentChestTaskID", 9},
              {"prefKeyCurrentChestTaskProgress", 30}});
    StartLevel(20);
    // Type 2 ids are not consecutive: 17 is followed by 19, the last of its kind, and then by 1.
    // The second call starts from the task the first one made current.
    EXPECT_EQ(Tracks().SetupNewTask(Tracks().GetCurrenType2Task()).id, 19);
    EXPECT_EQ(Tracks().SetupNewTask(Tracks().GetCurrenType2Task()).id, 1);
    EXPECT_EQ(Tracks().SetupNewChestTask(Tracks().GetCurrenChestTask()).id, 1);

    LaunchGame();
    EXPECT_EQ(Tracks().GetCurrenType2Task().id, 1);
    EXPECT_EQ(Tracks().GetType2TaskProgress(), 0);
    EXPECT_EQ(Tracks().GetCurrenChestTask().id, 1);
    EXPECT_EQ(Tracks().GetChestTaskProgress(), 0);
    EXPECT_EQ(Tracks().GetCurrenType1Task().id, 2);
    // Type 1 was not renewed, so its 7 points remain while the other two tracks restart at 0.
    EXPECT_EQ(Tracks().GetType1TaskProgress(), 7);
}

TEST_F(Tasks, AStoredIdThatIsNotOnItsTrackFallsBackToTheFirstAndKeepsItsProgress) {
    Remember({{"prefKeyCurrentType1TaskID", 999},
              {"prefKeyCurrentType1TaskProgress", 40},
              {"prefKeyCurrentType2TaskID", 4},  // A task of the other track.
              {"prefKeyCurrentType2TaskProgress", 50},
              {"prefKeyCurrentChestTaskID", 77},
              {"prefKeyCurrentChestTaskProgress", 6}});
    StartLevel(20);
    EXPECT_EQ(Tracks().GetCurrenType1Task().id, 2);
    EXPECT_EQ(Tracks().GetType1TaskProgress(), 40);
    EXPECT_EQ(Tracks().GetCurrenType2Task().id, 1);
    EXPECT_TRUE(Tracks().IsFinishType2Task());
    EXPECT_EQ(Tracks().GetCurrenChestTask().id, 1);
    EXPECT_EQ(Tracks().GetChestTaskProgress(), 6);

    LaunchGame();
    // One message for each of the three bad ids. The second launch adds none, since the corrected
    // ids were stored.
    EXPECT_EQ(CountLogged("is not in its table"), 3) << "the first launch mends the store";
}

TEST_F(Tasks, MissingTablesOfferNothingAndLeaveTheStoreAlone) {
    Remember({{"prefKeyCurrentChestTaskID", 5}, {"prefKeyCurrentChestTaskProgress", 6}});
    StartLevel(20);
    // With empty tables no task popup can join the chain, and the win must not overwrite the
    // stored id 5 and progress 6.
    Tracks().Init({}, {});
    ASSERT_TRUE(bot.ClearBoard());
    EXPECT_EQ(WalkWinChain(*this), (std::vector{PopupKind::NotifyInGame, PopupKind::Win}));
    EXPECT_EQ(Player().CurrentChestTaskID(), 5);
    EXPECT_EQ(Player().CurrentChestTaskProgress(), 6);
}

}  // namespace
}  // namespace game
