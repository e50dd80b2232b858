#pragma once

/// Everything the game remembers about the player. Every setter writes its key at once.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/data/boosters.h"
#include "game/data/saved_records.h"

namespace game {

class PlayerData final : public Component {
public:
    // The keys of the store. Saved games depend on their exact spelling.
    static constexpr std::string_view prefKeyDailyChangeImageCount = "PrefKeyDailyChangeImageCount";
    static constexpr std::string_view prefKeyDailyDefuseKitCount = "PrefKeyDailyDefuseKitCount";
    static constexpr std::string_view prefKeyDailyTimeExtensionCount = "PrefKeyDailyTimeExtensionCount";
    static constexpr std::string_view prefKeyCurrentLevelID = "PrefKeyCurrentLevelID";
    static constexpr std::string_view prefKeyBestLevelFinishID = "prefKeyBestLevelFinishID";
    // The booster counters' keys are kept in the booster table.
    static constexpr std::string_view prefKeyUserHintCount = FactsOf(InGameBoostType::Hint).prefKey;
    static constexpr std::string_view prefKeyUserShuffleCount = FactsOf(InGameBoostType::Shuffle).prefKey;
    static constexpr std::string_view prefKeyUserMagicCount = FactsOf(InGameBoostType::Magic).prefKey;
    static constexpr std::string_view prefKeyUserChangeImgCount = FactsOf(InGameBoostType::ChangeImg).prefKey;
    static constexpr std::string_view prefKeyUserCoin = "prefKeyUserCoin";
    static constexpr std::string_view prefKeyCurrentType1TaskID = "prefKeyCurrentType1TaskID";
    static constexpr std::string_view prefKeyCurrentType1TaskProgress = "prefKeyCurrentType1TaskProgress";
    static constexpr std::string_view prefKeyCurrentType2TaskID = "prefKeyCurrentType2TaskID";
    static constexpr std::string_view prefKeyCurrentType2TaskProgress = "prefKeyCurrentType2TaskProgress";
    static constexpr std::string_view prefKeyCurrentChestTaskID = "prefKeyCurrentChestTaskID";
    static constexpr std::string_view prefKeyCurrentChestTaskProgress = "prefKeyCurrentChestTaskProgress";
    static constexpr std::string_view prefKeyActiveTheme = "prefKeyActiveThemes";
    static constexpr std::string_view prefKeySpinToday = "prefKeySpinToday";
    static constexpr std::string_view prefKeyUseBoosterCount = "prefKeyUseBoosterCount";
    static constexpr std::string_view prefKeyIsArcadeModeOn = "PrefKeyIsArcadeModeOn";
    static constexpr std::string_view prefKeyUserUnlockChallenge = "prefKeyUserUnlockChallenge";
    static constexpr std::string_view prefKeyCurrentLevelData = "PrefKeyCurrentLevelData";
    static constexpr std::string_view prefKeyUserStarData = "prefKeyUserStarData";
    static constexpr std::string_view prefKeyUserChallengeData = "prefKeyCurrentChallengeData";
    static constexpr std::string_view prefKeyListOwnedThemes = "prefKeyListOwnedThemes";
    static constexpr std::string_view prefKeySpinTime = "prefKeySpinTime";
    static constexpr std::string_view prefKeyPlayTime = "prefKeyPlayTime";
    static constexpr std::string_view prefKeyIsMusicOn = "PrefKeyIsMusicOn";
    static constexpr std::string_view prefKeyIsSfxOn = "PrefKeyIsSfxOn";
    static constexpr std::string_view prefKeyIsVibrationOn = "prefKeyIsVibrationOn";
    static constexpr std::string_view prefKeyRateGame = "RateGame";
    static constexpr std::string_view prefKeyCountLevelRate = "CountLevelRate";
    /// Exists from the first start on.
    static constexpr std::string_view prefKeyIsFirstSession = "PrefKeyIsFirstSession";

    [[nodiscard]] static PlayerData* Instance();
    /// Reads every key and writes it back. A text that does not parse is logged and falls back to its default, and a
    /// number out of range is clamped.
    void InitData();

    [[nodiscard]] int DailyChangeImageCount() const { return dailyChangeImageCount_.value; }
    void SetDailyChangeImageCount(int value) { dailyChangeImageCount_.Set(value); }
    [[nodiscard]] int DailyDefuseKitCount() const { return dailyDefuseKitCount_.value; }
    void SetDailyDefuseKitCount(int value) { dailyDefuseKitCount_.Set(value); }
    [[nodiscard]] int DailyTimeExtensionCount() const { return dailyTimeExtensionCount_.value; }
    void SetDailyTimeExtensionCount(int value) { dailyTimeExtensionCount_.Set(value); }
    [[nodiscard]] int CurrentLevelID() const { return currentLevelID_.value; }
    void SetCurrentLevelID(int value) { currentLevelID_.Set(value); }
    [[nodiscard]] int BestLevelFinishID() const { return bestLevelFinishID_.value; }
    void SetBestLevelFinishID(int value) { bestLevelFinishID_.Set(value); }
    /// The first level that has not been won yet.
    [[nodiscard]] int FrontierLevelID() const { return BestLevelFinishID() + 1; }
    [[nodiscard]] int UserHintCount() const { return Amount(EnumRewType::Hint); }
    void SetUserHintCount(int value) { SetAmount(EnumRewType::Hint, value); }
    [[nodiscard]] int UserShuffleCount() const { return Amount(EnumRewType::Shuffle); }
    void SetUserShuffleCount(int value) { SetAmount(EnumRewType::Shuffle, value); }
    [[nodiscard]] int UserMagicCount() const { return Amount(EnumRewType::Magic); }
    void SetUserMagicCount(int value) { SetAmount(EnumRewType::Magic, value); }
    [[nodiscard]] int UserChangeImgCount() const { return Amount(EnumRewType::ChangeImg); }
    void SetUserChangeImgCount(int value) { SetAmount(EnumRewType::ChangeImg, value); }
    [[nodiscard]] int UserCoin() const { return userCoin_.value; }
    void SetUserCoin(int value) { SetAmount(EnumRewType::Coin, value); }
    [[nodiscard]] int CurrentType1TaskID() const { return currentType1TaskID_.value; }
    void SetCurrentType1TaskID(int value) { currentType1TaskID_.Set(value); }
    [[nodiscard]] int CurrentType1TaskProgress() const { return currentType1TaskProgress_.value; }
    void SetCurrentType1TaskProgress(int value) { currentType1TaskProgress_.Set(value); }
    [[nodiscard]] int CurrentType2TaskID() const { return currentType2TaskID_.value; }
    void SetCurrentType2TaskID(int value) { currentType2TaskID_.Set(value); }
    [[nodiscard]] int CurrentType2TaskProgress() const { return currentType2TaskProgress_.value; }
    void SetCurrentType2TaskProgress(int value) { currentType2TaskProgress_.Set(value); }
    [[nodiscard]] int CurrentChestTaskID() const { return currentChestTaskID_.value; }
    void SetCurrentChestTaskID(int value) { currentChestTaskID_.Set(value); }
    [[nodiscard]] int CurrentChestTaskProgress() const { return currentChestTaskProgress_.value; }
    void SetCurrentChestTaskProgress(int value) { currentChestTaskProgress_.Set(value); }
    [[nodiscard]] int ActiveTheme() const { return activeTheme_.value; }
    void SetActiveTheme(int value) { activeTheme_.Set(value); }
    [[nodiscard]] int SpinToday() const { return spinToday_.value; }
    void SetSpinToday(int value) { spinToday_.Set(value); }
    [[nodiscard]] int UseBoosterCount() const { return useBoosterCount_.value; }
    /// A negative count is kept as it is but stored as 0.
    void SetUseBoosterCount(int value) { useBoosterCount_.Set(value); }

    /// The coins, or the count of a booster; 0 for any other type.
    [[nodiscard]] int Amount(EnumRewType type) const;
    void SetAmount(EnumRewType type, int value);
    /// Never overflows. A negative amount spends.
    void AddAmount(EnumRewType type, int amount);
    /// Raised whenever the coins or a booster's count is set, so that the counters on screen can follow.
    Signal<> onAmountChanged;

    /// The timer mode.
    [[nodiscard]] bool IsArcadeModeOn() const { return isArcadeModeOn_.value != 0; }
    void SetIsArcadeModeOn(bool on) { isArcadeModeOn_.Set(on ? 1 : 0); }
    [[nodiscard]] bool IsChallengeUnlocked() const { return isChallengeUnlocked_.value != 0; }
    void SetIsChallengeUnlocked(bool unlocked) { isChallengeUnlocked_.Set(unlocked ? 1 : 0); }
    /// Seconds of play in the running normal level; whole seconds are stored.
    [[nodiscard]] double PlayTime() const { return playTime_; }
    void SetPlayTime(double seconds);

    /// The unfinished level. Setting it also flushes the store.
    [[nodiscard]] const CurrentLevelData& CurrentUserLevel() const { return currentUserLevel_; }
    void SetCurrentUserLevel(CurrentLevelData level);

    /// Stars never go down.
    void UpdateUserStar(int levelID, int star);
    [[nodiscard]] const LevelStar* GetLevelStar(int levelID) const;
    [[nodiscard]] int GetLandTotalStars(const StarMapData& mapData) const;

    [[nodiscard]] int GetCurrentChallengeID() const { return userChallenge_.id; }
    [[nodiscard]] const UserChallenge& GetUserChallengeData() const { return userChallenge_; }
    /// A crazy challenge keeps the start, and so the window, of the challenge before it.
    void SetupNewChallenge(const ChallengeData& challengeData, bool isCrazyChallenge);
    /// Makes the stored record, with its window and its stars, that of another challenge with these levels.
    void TransferChallenge(int id, const std::vector<int>& levelIDs);
    /// Records a won level. The challenge is complete once `lvNum` levels have a record: by default, as many as its
    /// entry in the challenge table says.
    void UpdateUserChallenge(int levelID, int star);
    void UpdateUserChallenge(int levelID, int star, int lvNum);
    [[nodiscard]] const LevelChallenge* GetLevelChallenge(int levelID) const;
    void ReceivedChallengeRewards();

    /// The three records as the JSON texts that are stored.
    [[nodiscard]] static std::string CurrentLevelDataText() { return GetString(prefKeyCurrentLevelData, ""); }
    [[nodiscard]] static std::string UserStarData() { return GetString(prefKeyUserStarData, ""); }
    [[nodiscard]] static std::string UserChallengeData() { return GetString(prefKeyUserChallengeData, ""); }

    [[nodiscard]] const std::vector<int>& ListOwnedThemes() const { return listOwnedThemes_; }
    void UpdateListOwnedThemes(int value);
    /// Drops, with one line, the owned ids for which `exists` is false.
    void KeepOwnedThemesThatExist(const std::function<bool(int)>& exists);

    /// The UTC midnight, in ticks, of the day that `SpinToday` counts.
    [[nodiscard]] std::int64_t SpinTime() const { return spinTime_; }
    void SetSpinTime(std::int64_t ticks);
    /// Starts a new count of spins when the day has changed.
    void RefreshSpinTime();

    /// The switches: 1 is on and 0 off. One that was never set is stored as on when it is first read.
    [[nodiscard]] static int GetMusic();
    static void SetMusic(int value);
    [[nodiscard]] static int GetSound();
    static void SetSound(int value);
    [[nodiscard]] static int GetVibration();
    static void SetVibration(int value);

    static void SetValueRate();
    [[nodiscard]] static int GetValueRate();
    /// 1 counts one more level; any other value starts the count again.
    static void SetCountLevelRate(int value = 1);
    [[nodiscard]] static int GetCountLevelRate();

    [[nodiscard]] static bool HasKey(std::string_view key);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static void RemoveKey(std::string_view key);

private:
    /// A number and its key. A stored number below `lowest` loads as `lowest`; a `floored` one is also never written
    /// lower, while the others are stored as they are set.
    struct StoredInt {
        std::string_view key;
        int value = 0;
        int lowest = 0;
        bool floored = false;
        void Load();
        void Set(int newValue);
    };

    /// Null for a type that is neither the coins nor a booster. `self` is a `PlayerData`, const or not.
    [[nodiscard]] static auto* CounterOf(auto& self, EnumRewType type);
    /// Each with its key and the stock of a new player.
    [[nodiscard]] static std::array<StoredInt, kBoosterCount> BoosterCounters();
    void OnCreate() override;
    void LoadRecords();
    void LoadOwnedThemes();
    void StoreOwnedThemes() const;
    void LoadSpinTime();
    void StoreStars() const;
    void StoreChallenge() const;

    StoredInt dailyChangeImageCount_{prefKeyDailyChangeImageCount};
    StoredInt dailyDefuseKitCount_{prefKeyDailyDefuseKitCount};
    StoredInt dailyTimeExtensionCount_{prefKeyDailyTimeExtensionCount};
    StoredInt currentLevelID_{prefKeyCurrentLevelID, 1, 1};
    StoredInt bestLevelFinishID_{prefKeyBestLevelFinishID};
    /// By `InGameBoostType`.
    std::array<StoredInt, kBoosterCount> boosterCounts_ = BoosterCounters();
    StoredInt userCoin_{prefKeyUserCoin};
    StoredInt currentType1TaskID_{prefKeyCurrentType1TaskID, 2};
    StoredInt currentType1TaskProgress_{prefKeyCurrentType1TaskProgress};
    StoredInt currentType2TaskID_{prefKeyCurrentType2TaskID, 1};
    StoredInt currentType2TaskProgress_{prefKeyCurrentType2TaskProgress};
    StoredInt currentChestTaskID_{prefKeyCurrentChestTaskID, 1};
    StoredInt currentChestTaskProgress_{prefKeyCurrentChestTaskProgress};
    StoredInt activeTheme_{prefKeyActiveTheme, 1};
    StoredInt spinToday_{prefKeySpinToday};
    StoredInt useBoosterCount_{.key = prefKeyUseBoosterCount, .floored = true};
    StoredInt isArcadeModeOn_{prefKeyIsArcadeModeOn, 1};
    StoredInt isChallengeUnlocked_{prefKeyUserUnlockChallenge};
    CurrentLevelData currentUserLevel_;
    UserStar userStar_;
    UserChallenge userChallenge_;
    std::vector<int> listOwnedThemes_;
    std::int64_t spinTime_ = 0;
    double playTime_ = 0;
};

}  // namespace game
