/*
 * Holds the player's progress, counters and settings, and mirrors them in Prefs. InitData loads
 * the stored values, brings them into range and writes them back, so that the rest of the class
 * can rely on them; after that, changes are stored as they are made. Star and challenge records
 * are kept as JSON, the owned themes as a list with commas. Coins and boosters go through
 * SetAmount, which also raises onAmountChanged. One object serves all scenes, and the music, sound
 * and vibration switches live in Prefs alone.
 */
#include "game/data/player_data.h"

#include <cstdlib>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "game/data/game_define.h"
#include "game/data/time_service.h"
#include "game/progress/challenge_manager.h"

namespace game {
namespace {

constexpr int kMostStars = 3;
/// No challenge has this many levels.
constexpr int kUnknownLevelCount = -1;
/// Leaves room to count on from any stored number.
constexpr int kHighestStored = std::numeric_limits<int>::max() - 1'000'000;

Static<Ref<PlayerData>> instance;

// A missing key is a new player and no error. A text that does not parse is logged and gives a
// default record, which LoadRecords then stores over the broken one.
template <class Record>
Record LoadRecord(std::string_view key, std::string_view text) {
    if (!Prefs::HasKey(key)) return {};
    std::string reason;
    if (auto record = FromJson<Record>(text, &reason)) return std::move(*record);
    Log::Error("The stored {} does not parse and starts afresh: {}", key, reason);
    return {};
}

/// Keeps each level once, with the best of its ratings, in the order first met, in one pass: a stored list may repeat
/// a level any number of times, and only the first would ever be read or raised.
void ClampStars(std::vector<LevelStar>& records, std::string_view key) {
    // Maps a level id to its index in `kept`. An index stays right when the vector grows, where a
    // pointer would not.
    std::unordered_map<int, std::size_t> places;
    std::vector<LevelStar> kept;
    for (LevelStar record : records) {
        // Clamped before the comparison: levels 7, 8 and 7 again with 1, 2 and 99 stars end as 7
        // with 3 and 8 with 2.
        record.star = std::clamp(record.star, 0, kMostStars);
        if (const auto [place, isNew] = places.try_emplace(record.id, kept.size()); isNew) {
            kept.push_back(record);
        } else {
            kept[place->second].star = std::max(kept[place->second].star, record.star);
        }
    }
    if (kept.size() < records.size()) {
        Log::Warning("The stored {} repeats levels {} times; each level is kept once, with its best rating", key,
                     records.size() - kept.size());
    }
    records = std::move(kept);
}

// A worse result never lowers a rating. A level without a record gets one.
void RaiseStars(std::vector<LevelStar>& records, int levelID, int star) {
    if (LevelStar* record = FindById(records, levelID)) {
        record->star = std::max(record->star, star);
    } else {
        records.push_back({.id = levelID, .star = star});
    }
}

// The first read stores 1, so a switch nobody has touched is on and its key exists from then on.
int ReadSwitch(std::string_view key) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
    return Prefs::GetInt(key, 1);
}

}  // namespace

// The current value serves as the default for a missing key. Going through Set writes the clamped
// number back, so a stored value out of range is mended at the first load.
void PlayerData::StoredInt::Load() {
    Set(std::clamp(Prefs::GetInt(key, value), lowest, kHighestStored));
}

// Memory takes the value as given, while a floored counter is stored no lower than `lowest`: with
// a lowest of 0, setting -1 keeps -1 here and stores 0.
void PlayerData::StoredInt::Set(int newValue) {
    value = newValue;
    Prefs::SetInt(key, floored ? std::max(value, lowest) : value);
}

PlayerData* PlayerData::Instance() {
    return instance->Get();
}

// A second object, as when its scene loads again, destroys itself and leaves the first one and its
// data in place.
void PlayerData::OnCreate() {
    if (*instance) {
        Object().Destroy();
        return;
    }
    *instance = this;
    Object().KeepAcrossScenes();
}

// The order matters. The themes fall back on the active theme, and the spin time may set today's
// spins to zero, so the counters must be loaded before both.
void PlayerData::InitData() {
    for (StoredInt* number : {&dailyChangeImageCount_, &dailyDefuseKitCount_, &dailyTimeExtensionCount_,
                              &currentLevelID_, &bestLevelFinishID_}) {
        number->Load();
    }
    for (StoredInt& count : boosterCounts_) count.Load();
    for (StoredInt* number : {&userCoin_, &currentType1TaskID_, &currentType1TaskProgress_, &currentType2TaskID_,
                              &currentType2TaskProgress_, &currentChestTaskID_, &currentChestTaskProgress_,
                              &activeTheme_, &spinToday_, &useBoosterCount_}) {
        number->Load();
    }
    // Any stored number but 0 counts as on and is written back as 1.
    for (StoredInt* flag : {&isArcadeModeOn_, &isChallengeUnlocked_}) {
        flag->Set(Prefs::GetInt(flag->key, flag->value) != 0 ? 1 : 0);
    }
    // Unlocks the challenge for a player who has already finished level 16 or a later one,
    // whatever the stored flag says.
    if (BestLevelFinishID() >= GameDefine::LEVEL_UNLOCK_CHALLENGE) SetIsChallengeUnlocked(true);
    LoadRecords();
    LoadOwnedThemes();
    LoadSpinTime();
    SetPlayTime(std::clamp(Prefs::GetInt(prefKeyPlayTime), 0, kHighestStored));
    // Raised once at the end, so that listeners find every value loaded.
    onAmountChanged();
}

// Each record is loaded, brought into range and stored again, so Prefs and memory agree from here
// on.
void PlayerData::LoadRecords() {
    SetCurrentUserLevel(LoadRecord<CurrentLevelData>(prefKeyCurrentLevelData, CurrentLevelDataText()));

    userStar_ = LoadRecord<UserStar>(prefKeyUserStarData, UserStarData());
    ClampStars(userStar_.levelStars, prefKeyUserStarData);
    StoreStars();

    userChallenge_ = LoadRecord<UserChallenge>(prefKeyUserChallengeData, UserChallengeData());
    ClampStars(userChallenge_.levelChallenges, prefKeyUserChallengeData);
    // Keeps the start within the ticks that a DateTime can hold.
    userChallenge_.startTime = std::clamp<std::int64_t>(userChallenge_.startTime, 0, DateTime::kMaxTicks);
    for (int* circles : {&userChallenge_.normalChallengeCircle, &userChallenge_.crazyChallengeCircle}) {
        *circles = std::clamp(*circles, 0, kHighestStored);
    }
    StoreChallenge();
}

void PlayerData::StoreStars() const {
    Prefs::SetString(prefKeyUserStarData, ToJson(userStar_));
}

void PlayerData::StoreChallenge() const {
    Prefs::SetString(prefKeyUserChallengeData, ToJson(userChallenge_));
}

// A stored "3,5,x,3," gives the themes 3 and 5, one error that names x, and "3,5," written back.
// The ids are added to the list without clearing it, which therefore has to be empty beforehand.
void PlayerData::LoadOwnedThemes() {
    // In one pass, and written back once: the list may be as long as anyone made it.
    std::unordered_set<int> owned;
    std::string notAnId;
    int notIds = 0;
    for (const std::string& piece : Split(Prefs::GetString(prefKeyListOwnedThemes), ',')) {
        if (const auto id = ParseInt(piece)) {
            if (owned.insert(*id).second) listOwnedThemes_.push_back(*id);
        } else if (!piece.empty() && notIds++ == 0) {
            // Only the first bad piece is kept for the message, while the count covers them all.
            // Empty pieces, such as one after the last comma, are no error.
            notAnId = piece;
        }
    }
    if (notIds > 0) {
        Log::Error("The stored {} holds \"{}\", which is not a theme id{}", prefKeyListOwnedThemes, notAnId,
                   notIds > 1 ? fmt::format(", and {} more pieces that are none", notIds - 1) : "");
    }
    // The player owns at least the theme in use.
    if (listOwnedThemes_.empty()) listOwnedThemes_.push_back(ActiveTheme());
    StoreOwnedThemes();
}

// The caller supplies the test, since the stored list alone cannot tell which ids have a theme.
// Nothing is written when all of them exist.
void PlayerData::KeepOwnedThemesThatExist(const std::function<bool(int)>& exists) {
    const auto kept =
        std::remove_if(listOwnedThemes_.begin(), listOwnedThemes_.end(), [&](int id) { return !exists(id); });
    if (kept == listOwnedThemes_.end()) return;
    Log::Warning("The stored {} holds {} ids that no theme has; they are dropped", prefKeyListOwnedThemes,
                 std::distance(kept, listOwnedThemes_.end()));
    listOwnedThemes_.erase(kept, listOwnedThemes_.end());
    StoreOwnedThemes();
}

// Without a stored time the start of today is used, silently if the key is missing and with an
// error if its text is broken. The refresh then compares the result with today.
void PlayerData::LoadSpinTime() {
    const auto stored = ParseInt64(Prefs::GetString(prefKeySpinTime));
    if (!stored && Prefs::HasKey(prefKeySpinTime)) Log::Error("The stored {} does not parse", prefKeySpinTime);
    SetSpinTime(std::clamp<std::int64_t>(stored.value_or(TimeService::StartOfDay()), 0, DateTime::kMaxTicks));
    RefreshSpinTime();
}

// The counters stand in the order of kBoosters, which CounterOf relies on when it uses the
// booster's enum value as an index.
std::array<PlayerData::StoredInt, kBoosterCount> PlayerData::BoosterCounters() {
    std::array<StoredInt, kBoosterCount> counters;
    for (std::size_t i = 0; i < counters.size(); ++i) counters[i] = {kBoosters[i].prefKey, kBoosters[i].startingStock};
    return counters;
}

// Written over `self` so that the const reader and the writer share one lookup. Null means a type
// that is neither the coins nor a booster, which callers must check for.
auto* PlayerData::CounterOf(auto& self, EnumRewType type) {
    if (type == EnumRewType::Coin) return &self.userCoin_;
    const auto booster = BoosterOf(type);
    return booster ? &self.boosterCounts_[static_cast<std::size_t>(*booster)] : nullptr;
}

int PlayerData::Amount(EnumRewType type) const {
    const auto* counter = CounterOf(*this, type);
    return counter ? counter->value : 0;
}

// An unknown type is ignored without a store or an event.
void PlayerData::SetAmount(EnumRewType type, int value) {
    auto* counter = CounterOf(*this, type);
    if (!counter) return;
    counter->Set(value);
    onAmountChanged();
}

// A negative amount takes away. The sum stops at the limits of int instead of wrapping round.
void PlayerData::AddAmount(EnumRewType type, int amount) {
    SetAmount(type, SaturatingAdd(Amount(type), amount));
}

// Memory keeps the fraction and Prefs whole seconds: 12.9 is stored as 12.
void PlayerData::SetPlayTime(double seconds) {
    playTime_ = seconds;
    Prefs::SetInt(prefKeyPlayTime, static_cast<int>(std::clamp<double>(seconds, 0, kHighestStored)));
}

void PlayerData::SetCurrentUserLevel(CurrentLevelData level) {
    currentUserLevel_ = std::move(level);
    Prefs::SetString(prefKeyCurrentLevelData, ToJson(currentUserLevel_));
    // Flushed at once, unlike the other setters here, so that the level does not wait for a later
    // write.
    Prefs::Flush();
}

void PlayerData::UpdateUserStar(int levelID, int star) {
    RaiseStars(userStar_.levelStars, levelID, star);
    StoreStars();
}

// Null for a level without a record. The pointer leads into the vector and may dangle once
// UpdateUserStar adds a level.
const LevelStar* PlayerData::GetLevelStar(int levelID) const {
    return FindById(userStar_.levelStars, levelID);
}

// Both ends of the land's range count. ClampStars has left one record a level, so none is added
// twice.
int PlayerData::GetLandTotalStars(const StarMapData& mapData) const {
    int total = 0;
    for (const LevelStar& record : userStar_.levelStars) {
        if (record.id >= mapData.min && record.id <= mapData.max) total += record.star;
    }
    return total;
}

// Clears the won levels but not the counts of finished rounds. A crazy challenge keeps the start
// time that is already there.
void PlayerData::SetupNewChallenge(const ChallengeData& challengeData, bool isCrazyChallenge) {
    userChallenge_.id = challengeData.id;
    userChallenge_.isCompleted = false;
    userChallenge_.isReceivedRewards = false;
    userChallenge_.isCrazyChallenge = isCrazyChallenge;
    userChallenge_.levelChallenges.clear();
    if (!isCrazyChallenge) userChallenge_.startTime = TimeService::StartOfDay();
    StoreChallenge();
}

// Moves the won levels to another challenge by position, not by id: three wins moved to the levels
// 40 and 41 keep the first two ratings under those ids and drop the third.
void PlayerData::TransferChallenge(int id, const std::vector<int>& levelIDs) {
    std::vector<LevelChallenge>& won = userChallenge_.levelChallenges;
    won.resize(std::min(won.size(), levelIDs.size()));
    for (std::size_t i = 0; i < won.size(); ++i) won[i].id = levelIDs[i];
    userChallenge_.id = id;
    StoreChallenge();
}

void PlayerData::UpdateUserChallenge(int levelID, int star) {
    const ChallengeData* challenge = ChallengeManager::Instance()->GetChallengeData(userChallenge_.id);
    // Without its record the challenge cannot be seen to be complete, but the level's stars still count.
    UpdateUserChallenge(levelID, star, challenge ? challenge->lvNum : kUnknownLevelCount);
}

void PlayerData::UpdateUserChallenge(int levelID, int star, int lvNum) {
    RaiseStars(userChallenge_.levelChallenges, levelID, star);
    // Complete when as many different levels are recorded as the challenge has: with five, the
    // fifth new one. std::ssize is signed, so an unknown count of -1 equals no size; against an
    // unsigned size it would turn into a huge number.
    if (std::ssize(userChallenge_.levelChallenges) == lvNum) {
        userChallenge_.isCompleted = true;
        ++(userChallenge_.isCrazyChallenge ? userChallenge_.crazyChallengeCircle
                                           : userChallenge_.normalChallengeCircle);
    }
    StoreChallenge();
}

const LevelChallenge* PlayerData::GetLevelChallenge(int levelID) const {
    return FindById(userChallenge_.levelChallenges, levelID);
}

void PlayerData::ReceivedChallengeRewards() {
    userChallenge_.isReceivedRewards = true;
    StoreChallenge();
}

// A theme already owned changes nothing and causes no write.
void PlayerData::UpdateListOwnedThemes(int value) {
    if (std::ranges::count(listOwnedThemes_, value) > 0) return;
    listOwnedThemes_.push_back(value);
    StoreOwnedThemes();
}

void PlayerData::StoreOwnedThemes() const {
    std::string text;
    // Leaves a comma after the last id too, as in "3,5,", which LoadOwnedThemes accepts.
    for (const int id : listOwnedThemes_) fmt::format_to(std::back_inserter(text), "{},", id);
    Prefs::SetString(prefKeyListOwnedThemes, text);
}

void PlayerData::SetSpinTime(std::int64_t ticks) {
    spinTime_ = ticks;
    Prefs::SetString(prefKeySpinTime, std::to_string(ticks));
}

// Gives the day's spins back once the date has changed. Within the same day the distance is 0 and
// nothing is touched; a stored start of yesterday is a whole day away and resets the count.
void PlayerData::RefreshSpinTime() {
    const std::int64_t today = TimeService::StartOfDay();
    // A distance either way, as the daily gift measures it: a clock that was set ahead and then back must not keep the
    // free spins away until the real date catches up.
    if (std::abs(today - spinTime_) < DateTime::kTicksPerDay) return;
    SetSpinTime(today);
    SetSpinToday(0);
}

int PlayerData::GetMusic() {
    return ReadSwitch(prefKeyIsMusicOn);
}

void PlayerData::SetMusic(int value) {
    Prefs::SetInt(prefKeyIsMusicOn, value);
}

int PlayerData::GetSound() {
    return ReadSwitch(prefKeyIsSfxOn);
}

void PlayerData::SetSound(int value) {
    Prefs::SetInt(prefKeyIsSfxOn, value);
}

int PlayerData::GetVibration() {
    return ReadSwitch(prefKeyIsVibrationOn);
}

void PlayerData::SetVibration(int value) {
    Prefs::SetInt(prefKeyIsVibrationOn, value);
}

void PlayerData::SetValueRate() {
    Prefs::SetInt(prefKeyRateGame, 1);
}

int PlayerData::GetValueRate() {
    return Prefs::GetInt(prefKeyRateGame);
}

// The argument is a command and not the number to store: 1 counts one more, anything else starts
// again from 0.
void PlayerData::SetCountLevelRate(int value) {
    Prefs::SetInt(prefKeyCountLevelRate, value == 1 ? SaturatingAdd(GetCountLevelRate(), 1) : 0);
}

int PlayerData::GetCountLevelRate() {
    // A negative stored number reads as 0, so the next count gives 1.
    return std::max(Prefs::GetInt(prefKeyCountLevelRate), 0);
}

// From here on the calls pass straight to Prefs under any key, without clamping or events. Writing
// the key of a counter held in memory this way leaves the copy in memory as it was.
bool PlayerData::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

int PlayerData::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}

void PlayerData::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}

std::string PlayerData::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

void PlayerData::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}

void PlayerData::RemoveKey(std::string_view key) {
    Prefs::DeleteKey(key);
}

}  // namespace game
