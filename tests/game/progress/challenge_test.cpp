/*
 * Plays the timed challenge from the home screen and checks its map, chest, ad-backed crazy offer,
 * countdown and stored progress. The fixture reads the running game through the challenge manager
 * and the player's stored challenge, so a test compares what the screen shows with what is kept.
 * Tests either win the levels on the board or write the wins straight into the player's data when
 * only the aftermath matters. The order chest, offer, crazy challenge matters throughout, because
 * each popup depends on the state the step before it left behind.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/progress/challenge_manager.h"
#include "support/ads.h"
#include "support/at_home.h"
#include "support/journals.h"

namespace support {
namespace {

constexpr double kHour = 3600;
constexpr int kLevels = 5;

class Challenge : public AtHome {
protected:
    static game::ChallengeManager& Challenges() { return *game::ChallengeManager::Instance(); }
    static const game::UserChallenge& Stored() { return Player().GetUserChallengeData(); }
    static std::vector<int> LevelIDs() {
        return game::ChallengeManager::GetChallengeLevelIDS(*Challenges().GetChallengeData(Stored().id));
    }
    static std::string LevelButton(int number) { return "PanelChallenge/Level" + std::to_string(number); }

    /// Records the first levels as won with two stars, without playing them.
    static void MarkWon(int count) {
        // LevelIDs() follows the challenge stored at that moment, so a challenge must already be
        // set up and hold at least count levels. With count equal to kLevels the challenge ends up
        // completed; a smaller count leaves it under way.
        for (int i = 0; i < count; ++i) Player().UpdateUserChallenge(LevelIDs()[i], 2, kLevels);
    }

    // Runs on whichever challenge is current, so it serves the normal and the crazy map alike. A
    // fatal assertion returns only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void PlayEveryLevel() {
        for (int number = 1; number <= kLevels; ++number) {
            SCOPED_TRACE(number);
            EXPECT_TRUE(Find(LevelButton(number) + "/Avatar"));
            // The avatar marks the one level to play now, and the following level must not offer
            // its button until this one is won.
            EXPECT_FALSE(Find(LevelButton(number + 1)));
            ASSERT_TRUE(Tap(LevelButton(number)));
            EXPECT_EQ(LevelLabel(), "LEVEL " + std::to_string(number));
            ASSERT_NO_FATAL_FAILURE(WinAndLeave(WinExit::Next));
            ASSERT_EQ(Game().State(), GameState::ChallengeMap);
        }
    }

    void TakeChest() {
        const int coins = Player().UserCoin();
        ASSERT_TRUE(Tap("ChestRewardPopup/Claim"));
        EXPECT_GT(Player().UserCoin(), coins);
        EXPECT_TRUE(Stored().isReceivedRewards);
    }
};

TEST_F(Challenge, JourneyThroughAChallengeItsChestAndTheCrazyOne) {
    PrepareReturningPlayer(20);
    LaunchThroughLoading();
    GoHome();
    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    EXPECT_EQ(TextOf("PageTitle"), "Challenge");
    ASSERT_NO_FATAL_FAILURE(PlayEveryLevel());
    EXPECT_TRUE(Find("NormalMapBG_0/Level5/Avatar"));
    TakeChest();

    // Read before the ad so the two times can be compared. A drop between 0 and 60 seconds shows
    // that the crazy challenge runs on in the same window instead of starting a new one.
    const double remaining = Challenges().RemainingChallengeTime();
    ASSERT_TRUE(AwaitRewardedAd(*this) && Tap("CrazyChallengePopup/Watch") && WatchAd(*this));
    ASSERT_TRUE(Reaches(GameState::ChallengeMap));
    EXPECT_EQ(TextOf("PageTitle"), "Crazy Challenge");
    EXPECT_TRUE(Find("CrazyMapBG_0"));
    EXPECT_THAT(remaining - Challenges().RemainingChallengeTime(), testing::AllOf(testing::Gt(0), testing::Lt(60)));
    ASSERT_NO_FATAL_FAILURE(PlayEveryLevel());
    TakeChest();

    ASSERT_TRUE(Tap("PanelChallenge/Back") && Tap("PanelMainMenu/Challenge"));
    // Longer than the popups take to appear, so a Back button that still answers shows that
    // neither the chest nor the offer came again.
    Wait(2);
    EXPECT_TRUE(CanTap("PanelChallenge/Back"));
    EXPECT_EQ(Stored().normalChallengeCircle, 1);
    EXPECT_EQ(Stored().crazyChallengeCircle, 1);
    EXPECT_EQ(Player().BestLevelFinishID(), 20);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Challenge, TheChestAndTheOfferWaitForAVisitThatLasts) {
    ArriveHome(20);
    MarkWon(kLevels);
    // The first pass waits for the chest. Taking it brings the offer, which is closed, and the
    // second pass then meets the offer directly because the chest is already received.
    for (const PopupKind popup : {PopupKind::ReceiveChestRew, PopupKind::CrazyChallenge}) {
        ASSERT_TRUE(Tap("PanelMainMenu/Challenge") && Tap("PanelChallenge/Back"));
        Wait(2);
        EXPECT_FALSE(IsOpen(popup));

        ASSERT_TRUE(Tap("PanelMainMenu/Challenge") && Tap(LevelButton(1)));
        Wait(2);
        EXPECT_FALSE(IsOpen(popup));
        GoHome();

        // The wait of a visit cut short does not carry over into the next.
        ASSERT_TRUE(Tap("PanelMainMenu/Challenge") && Tap("PanelChallenge/Back"));
        // The two waits add up to 0.7 seconds, more than the popup needs, yet it must stay shut
        // after 0.4 seconds of the new visit. It is open at 0.6, so the delay counts from the
        // latest arrival.
        Wait(0.3);
        ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
        Wait(0.4);
        EXPECT_FALSE(IsOpen(popup));
        Wait(0.2);
        ASSERT_TRUE(IsOpen(popup));

        if (popup == PopupKind::ReceiveChestRew) TakeChest();
        ASSERT_TRUE(Tap("CrazyChallengePopup/Close") && Tap("PanelChallenge/Back"));
    }
}

TEST_F(Challenge, TheOfferThatFollowsTheChestBelongsToItsVisit) {
    PrepareReturningPlayer(20);
    LaunchThroughLoading();
    GoHome();
    MarkWon(kLevels);
    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    // Counted once the map is open, so the closing check sees only offers made after the chest was
    // taken.
    const std::size_t before = AnalyticsLines("show_crazy_challenge_popup").size();
    TakeChest();
    // Back again before the offer was due: only the new visit's own offer comes.
    ASSERT_TRUE(Tap("PanelChallenge/Back") && Tap("PanelMainMenu/Challenge"));
    Wait(2);
    EXPECT_TRUE(IsOpen(PopupKind::CrazyChallenge));
    EXPECT_EQ(AnalyticsLines("show_crazy_challenge_popup").size(), before + 1);
}

TEST_F(Challenge, WithoutAnAdTheOfferStaysOpen) {
    ArriveHome(20);
    MarkWon(kLevels);
    // Marks the chest as taken, so the visit goes straight to the offer without the chest popup in
    // front of it.
    Player().ReceivedChallengeRewards();
    ASSERT_TRUE(Tap("PanelMainMenu/Challenge") && Tap("CrazyChallengePopup/Watch"));
    Wait(2);
    EXPECT_FALSE(Stored().isCrazyChallenge);
    EXPECT_TRUE(CanTap("CrazyChallengePopup/Close"));
}

TEST_F(Challenge, TheWindowEndsAtALocalMidnightAndANewChallengeFollows) {
    // From 10:00 there are 14 hours to midnight, and one more full day makes 38. The offset of
    // seven hours tells local midnight from UTC midnight, which would give 21 + 24 = 45.
    host.localTime = DateTime::FromDate(2025, 3, 5, 10);
    host.localTime.offsetMinutes = 7 * 60;
    StartLevel(21);
    EXPECT_NEAR(Challenges().RemainingChallengeTime(), 38 * kHour, 1);
    MarkWon(kLevels);
    const int first = Stored().id;

    // Leaves 0.1 hours of the 38, so the completed challenge must survive the restart unchanged.
    MoveCalendar(37.9);
    Relaunch();
    EXPECT_EQ(Stored().id, first);
    EXPECT_TRUE(Stored().isCompleted);

    // Now 49.9 hours after the start, at 11:54 two days later. That leaves 12.1 hours to midnight
    // plus a full day, hence 36.1.
    MoveCalendar(12);
    Relaunch();
    EXPECT_NE(Stored().id, first);
    EXPECT_FALSE(Stored().isCompleted);
    EXPECT_EQ(Stored().normalChallengeCircle, 1);
    EXPECT_NEAR(Challenges().RemainingChallengeTime(), 36.1 * kHour, 1);
    Game().OpenChallengeMap();
    EXPECT_TRUE(Find("NormalMapBG_1/Level1/Avatar"));
}

TEST_F(Challenge, TheCountdownKeepsGameTimeAndItsEndRenewsTheMap) {
    ArriveHome(20);
    const double before = Challenges().RemainingChallengeTime();
    // At 240 frames a second the same two seconds take four times as many frames as at 60, so a
    // countdown that fell by a fixed step per frame would miss the tolerance.
    host.frameTime = 1.0 / 240;
    Wait(2);
    EXPECT_NEAR(before - Challenges().RemainingChallengeTime(), 2, 0.02);

    host.frameTime = 1.0 / 60;
    MarkWon(2);
    // One second of waiting now takes 48 hours off the countdown. The calendar is moved by the
    // same amount afterwards, so both clocks agree that the window is over when the map is opened.
    Time::SetScale(48 * kHour);
    Wait(1);
    Time::SetScale(1);
    MoveCalendar(48);
    EXPECT_EQ(TextOf("PanelMainMenu/Challenge"), "00:00:00");
    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    EXPECT_THAT(Stored().levelChallenges, testing::IsEmpty());
    EXPECT_GT(Challenges().RemainingChallengeTime(), 24 * kHour);
    EXPECT_TRUE(Find(LevelButton(1) + "/Avatar"));
}

TEST_F(Challenge, ADrawAvoidsTheLastChallengeUnlessThereIsNoOther) {
    StartLevel(21);
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        const int last = Stored().id;
        Challenges().SetupNewChallenge(false, false);
        ASSERT_NE(Stored().id, last);
        ASSERT_NE(Challenges().GetChallengeData(Stored().id)->isHellMode, 1);
        drawn.insert(Stored().id);
    }
    EXPECT_GT(drawn.size(), 5U);

    // A copy, so the entry stays usable while Init is given a table holding nothing else. The two
    // wins marked afterwards make the empty list below proof that drawing the same id still starts
    // afresh.
    const game::ChallengeData only = *Challenges().GetChallengeData(Stored().id);
    Challenges().Init(Game().Tables().levelChallengeWrapper, {{only}}, Game().Tables().challengeChestDataWrapper);
    MarkWon(2);
    Challenges().SetupNewChallenge(false, false);
    EXPECT_EQ(Stored().id, only.id);
    EXPECT_THAT(Stored().levelChallenges, testing::IsEmpty());
}

TEST_F(Challenge, AStoredChallengeThatDoesNotExistHandsItsProgressToTheFirstOfItsKind) {
    // A window covers its first day and the next, so one that began at yesterday's midnight still
    // runs until tonight and the stored challenge is not simply replaced as expired.
    const std::int64_t yesterday = host.localTime.StartOfDay().ticks - DateTime::kTicksPerDay;
    beforeScene = [yesterday] {
        Prefs::SetString("prefKeyCurrentChallengeData",
                         R"({"id":777,"isCrazyChallenge":true,"crazyChallengeCircle":7,"startTime":)" +
                             std::to_string(yesterday) + R"(,"levelChallenges":[{"id":901,"star":3}]})");
    };
    ArriveHome(20);
    EXPECT_EQ(CountLogged("stored challenge 777"), 1);
    const auto& table = Game().Tables().challengeDataWrapper.ChallengeDataList;
    // The stored flag says crazy, so the replacement is the first table entry with isHellMode set
    // to 1, not the first entry overall.
    EXPECT_EQ(Stored().id, std::ranges::find(table, 1, &game::ChallengeData::isHellMode)->id);
    EXPECT_EQ(Stored().startTime, yesterday);
    // Level 901 was the first one stored, and its three stars now belong to the first level of the
    // replacement.
    ASSERT_TRUE(Player().GetLevelChallenge(LevelIDs()[0]));

    ASSERT_TRUE(Tap("PanelMainMenu/Challenge"));
    EXPECT_TRUE(Find("CrazyMapBG_2/Level1/Star3"));
    EXPECT_TRUE(Find("CrazyMapBG_2/Level2/Avatar"));
    EXPECT_TRUE(Find("CrazyMapBG_2/Placeholder3"));
}

}  // namespace
}  // namespace support
