/*
 * Runs PlayerData against the key-value store and compares its getters with the raw entries it
 * leaves there. A test seeds Prefs through beforeScene or changes the player through setters, then
 * calls Load to see what is read back. Stored values outlive a launch, so a second Load in one
 * test plays the part of a restart. Calendar moves between loads drive the parts that depend on
 * the day.
 */
#include "game/data/player_data.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/data/time_service.h"
#include "support/app_test.h"

namespace game {
namespace {

class StoredPlayer : public support::AppTest {
protected:
    // Launch has to come first, because Instance() looks for the component in the scene; InitData
    // then works on the stored values. After a further Load the tests use the newly returned
    // reference, not the earlier one.
    PlayerData& Load() {
        Launch([] { SceneObject::Create("PlayerData").Add<PlayerData>(); });
        PlayerData::Instance()->InitData();
        return *PlayerData::Instance();
    }
};

TEST_F(StoredPlayer, AFreshInstallWritesItsKeysInTheirStoredForms) {
    Load();
    const std::pair<const char*, int> numbers[] = {{"PrefKeyCurrentLevelID", 1},      {"prefKeyBestLevelFinishID", 0},
                                                   {"PrefKeyUserHintCount", 15},      {"PrefKeyUserShuffleCount", 3},
                                                   {"PrefKeyUserMagicCount", 1},      {"PrefKeyUserChangeImgCount", 3},
                                                   {"PrefKeyIsArcadeModeOn", 1},      {"prefKeyUserCoin", 0},
                                                   {"prefKeyCurrentType1TaskID", 2},  {"prefKeyCurrentType2TaskID", 1},
                                                   {"prefKeyCurrentChestTaskID", 1},  {"prefKeyActiveThemes", 1},
                                                   {"prefKeyUserUnlockChallenge", 0}, {"prefKeyPlayTime", 0}};
    // The fallback of -1 differs from all the expected values, so a key that was not written fails
    // even where 0 is expected.
    for (const auto& [key, value] : numbers) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    // A comma follows each id, the last one included, so owning theme 1 alone gives "1,".
    EXPECT_EQ(Prefs::GetString("prefKeyListOwnedThemes"), "1,");
    EXPECT_EQ(Prefs::GetString("prefKeySpinTime"), std::to_string(TimeService::StartOfDay()));
    EXPECT_EQ(Prefs::GetString("prefKeyUserStarData"), R"({"levelStars":[]})");
    // Only the leading fields and their order are fixed here; fields added after them do not
    // disturb the test.
    EXPECT_THAT(Prefs::GetString("prefKeyCurrentChallengeData"), testing::StartsWith(R"({"id":-1,"startTime":0,)"));
    EXPECT_THAT(Prefs::GetString("PrefKeyCurrentLevelData"), testing::StartsWith(R"({"hasData":false,"levelID":0,)"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(StoredPlayer, WhatIsDamagedFallsBackAloneAndNumbersAreClamped) {
    // The entries must be in the store before the scene's PlayerData reads them, hence the hook
    // and not a call after Load.
    beforeScene = [] {
        Prefs::SetString("PrefKeyCurrentLevelData", "{");
        Prefs::SetString("prefKeyCurrentChallengeData", R"({"id":"x"})");
        Prefs::SetString(
            "prefKeyUserStarData",
            R"({"levelStars":[{"id":4,"star":1},{"id":6,"star":2},{"id":4,"star":70},{"id":4,"star":0}]})");
        Prefs::SetString("prefKeyListOwnedThemes", "1,x,4,");
        Prefs::SetString("prefKeySpinTime", "soon");
        Prefs::SetInt("prefKeyUserCoin", -5);
        Prefs::SetInt("PrefKeyCurrentLevelID", 0);
        Prefs::SetInt("prefKeyBestLevelFinishID", 16);
    };
    const PlayerData& player = Load();
    // Eight entries are seeded and exactly four errors expected, so some of them are put right
    // without an error.
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_EQ(player.GetCurrentChallengeID(), -1);
    // Level 4 is stored with 1, 70 and 0 stars: 70 is cut to the maximum of 3, which then wins as
    // the best. Three entries for one level make the two repeats that are logged, and the merged
    // list is written back in order of first appearance.
    EXPECT_EQ(player.GetLevelStar(4)->star, 3);
    EXPECT_EQ(Prefs::GetString("prefKeyUserStarData"), R"({"levelStars":[{"id":4,"star":3},{"id":6,"star":2}]})");
    EXPECT_EQ(
        CountLogged(
            "The stored prefKeyUserStarData repeats levels 2 times; each level is kept once, with its best rating"),
        1);
    // The unreadable "x" is dropped without losing the ids on either side of it.
    EXPECT_THAT(player.ListOwnedThemes(), testing::ElementsAre(1, 4));
    EXPECT_EQ(player.UserCoin(), 0);
    EXPECT_EQ(player.CurrentLevelID(), 1);
    // The unlock key is not seeded; a best finished level of 16 is enough.
    EXPECT_TRUE(player.IsChallengeUnlocked());
}

TEST_F(StoredPlayer, OnlyTheBoosterUsesAndThePlayTimeAreStoredNoLowerThanZero) {
    PlayerData& player = Load();
    player.SetUseBoosterCount(-1);
    player.SetUserCoin(-5);
    player.SetCurrentLevelID(0);
    player.SetCurrentType1TaskProgress(-2);
    player.SetPlayTime(-3.5);
    // The setter keeps -1 in memory and raises only the stored copy to 0.
    EXPECT_EQ(player.UseBoosterCount(), -1);
    const std::pair<const char*, int> stored[] = {{"prefKeyUseBoosterCount", 0},
                                                  {"prefKeyUserCoin", -5},
                                                  {"PrefKeyCurrentLevelID", 0},
                                                  {"prefKeyCurrentType1TaskProgress", -2},
                                                  {"prefKeyPlayTime", 0}};
    // Coins, level and task progress are written as given, below their valid range; a fallback of
    // 99 shows up a missing key.
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key, 99), value) << key;
    // Play time is stored in whole units, cut and not rounded: 7.9 becomes 7.
    player.SetPlayTime(7.9);
    EXPECT_EQ(Prefs::GetInt("prefKeyPlayTime"), 7);

    // Reading is where the other values are limited: coins -5 become 0, level 0 becomes 1 and
    // progress -2 becomes 0.
    const PlayerData& after = Load();
    EXPECT_EQ(after.UserCoin(), 0);
    EXPECT_EQ(after.CurrentLevelID(), 1);
    EXPECT_EQ(after.CurrentType1TaskProgress(), 0);
}

TEST_F(StoredPlayer, StarsOnlyRiseAndSpinsStartAgainEachDay) {
    PlayerData& before = Load();
    // The second, lower result must not replace the 2 stars already held.
    for (const int stars : {2, 1}) before.UpdateUserStar(5, stars);
    before.UpdateUserStar(21, 3);
    before.SetSpinToday(2);
    EXPECT_EQ(Load().SpinToday(), 2);
    MoveCalendar(24);
    const PlayerData& after = Load();
    EXPECT_EQ(after.SpinToday(), 0);
    // Level 21 lies outside the range 1 to 20, so its 3 stars are left out and the sum is 2, not
    // 5.
    EXPECT_EQ(after.GetLandTotalStars({.min = 1, .max = 20}), 2);
}

TEST_F(StoredPlayer, AClockSetAheadAndBackGivesTheSpinsAgainAndAFarClockStaysInTheCalendar) {
    constexpr double kThirtyDays = 30 * 24;
    MoveCalendar(kThirtyDays);
    Load().SetSpinToday(2);
    // The stored spin day is now thirty days in the future. It counts as another day just as a
    // past one does, so the spins start again.
    MoveCalendar(-kThirtyDays);
    EXPECT_EQ(Load().SpinToday(), 0);

    constexpr double kHoursIn10000Years = 10'000 * 365.25 * 24;
    MoveCalendar(kHoursIn10000Years);
    PlayerData& player = Load();
    player.SetupNewChallenge({.id = 3}, false);
    // The clock is pushed past the last date that DateTime can hold, and both stored days must
    // stop at the start of that last day.
    const std::int64_t lastDay = DateTime{DateTime::kMaxTicks}.StartOfDay().ticks;
    EXPECT_EQ(Prefs::GetString("prefKeySpinTime"), std::to_string(lastDay));
    EXPECT_EQ(player.GetUserChallengeData().startTime, lastDay);
}

TEST_F(StoredPlayer, AChallengeIsCompleteWithItsLastLevelAndACrazyOneKeepsTheWindow) {
    PlayerData& player = Load();
    // This reference follows the later updates, which is why the start time is copied out before
    // the second setup.
    const UserChallenge& challenge = player.GetUserChallengeData();
    player.SetupNewChallenge({.id = 3}, false);
    const auto start = challenge.startTime;
    // Winning level 7 twice counts as one level of the two needed; level 8 completes the
    // challenge.
    for (const int level : {7, 7}) player.UpdateUserChallenge(level, 1, 2);
    EXPECT_FALSE(challenge.isCompleted);
    player.UpdateUserChallenge(8, 1, 2);
    EXPECT_TRUE(challenge.isCompleted);

    MoveCalendar(30);
    player.SetupNewChallenge({.id = 9}, true);
    EXPECT_EQ(challenge.startTime, start);
    EXPECT_EQ(challenge.normalChallengeCircle, 1);
    // The new setup clears the completion and the level records, though it keeps the start time.
    EXPECT_FALSE(challenge.isCompleted || player.GetLevelChallenge(7));
}

TEST_F(StoredPlayer, AWonLevelOfAChallengeMissingFromTheTableKeepsItsStars) {
    PlayerData& player = Load();
    player.SetupNewChallenge({.id = 3}, false);
    // Without the level count as third argument the stars are still recorded, but the challenge is
    // not marked complete.
    player.UpdateUserChallenge(7, 2);
    ASSERT_NE(player.GetLevelChallenge(7), nullptr);
    EXPECT_EQ(player.GetLevelChallenge(7)->star, 2);
    EXPECT_FALSE(player.GetUserChallengeData().isCompleted);
}

}  // namespace
}  // namespace game
