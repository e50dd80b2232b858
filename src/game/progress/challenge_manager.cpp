/*
 * Keeps the running challenge in step with what `PlayerData` stores. `Init` copies the tables and
 * then restores the stored challenge or draws a new one; both paths set `isInited_`, without which
 * the countdown and the map refresh do nothing. From then on each update takes the frame's time
 * off the window, and `OpenChallengeMap` decides what a visit brings: a new challenge, the chest,
 * or the crazy offer. Delayed popups hang on `visit_`, so ending the visit drops those still
 * waiting.
 */
#include "game/progress/challenge_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/text.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/data/time_service.h"
#include "game/flow/manager.h"
#include "game/flow/utilities.h"
#include "game/popups/reward_popups.h"
#include "game/progress/rewards.h"
#include "game/screens/controller_ui_main_menu.h"
#include "game/screens/ui_map_challenge.h"
#include "game/tracking/screen_events.h"
#include "rules/reward_text.h"

namespace game {
namespace {

constexpr int kNoChallenge = -1;
/// Lets the player see the finished map before a popup covers it.
constexpr float kPopupDelay = 0.5f;

const UserChallenge& Stored() {
    return PlayerData::Instance()->GetUserChallengeData();
}

bool IsOnChallengeMap() {
    return Manager::Instance()->State() == Manager::GameState::ChallengeMap;
}

/// One of the records that `fits`, each as likely as the next; null when none does.
template <class Record, class Predicate>
const Record* DrawFrom(const std::vector<Record>& records, Predicate fits) {
    // Holds pointers and not copies, so the result points into `records` and is good only while
    // that vector is left unchanged.
    std::vector<const Record*> candidates;
    for (const Record& record : records) {
        if (fits(record)) candidates.push_back(&record);
    }
    return candidates.empty() ? nullptr : RandomEntry(candidates);
}

}  // namespace

void ChallengeManager::Init(const LevelDataNewWrapper& levelChallengeWrapper,
                            const ChallengeDataWrapper& challengeDataWrapper,
                            const ChallengeChestDataWrapper& challengeChestDataWrapper) {
    // Fetched before anything can set `isInited_`, because `OnUpdate` uses it without a check from
    // then on.
    uiMainMenuCtr_ = ControllerUIMainMenu::Instance();
    challengeLevelDatas_ = levelChallengeWrapper.LevelDataList;
    challengeChestDatas_ = challengeChestDataWrapper.ChallengeChestDataList;
    allChallengeDatas_ = challengeDataWrapper.ChallengeDataList;
    // The two lists are appended to below, so a second `Init` would double them without this.
    normalChallengeDatas_.clear();
    hellModeChallengeDatas_.clear();
    for (const ChallengeData& challenge : allChallengeDatas_) {
        (challenge.isHellMode == 1 ? hellModeChallengeDatas_ : normalChallengeDatas_).push_back(challenge);
    }

    // With no stored challenge and too few levels finished, neither branch runs. `isInited_` then
    // stays as it was, and on a first start the refresh below returns at once.
    if (Stored().id != kNoChallenge) {
        RestoreChallenge();
    } else if (IsChallengeUnlocked()) {
        SetupNewChallenge(false, false);
    }
    RefreshMapUI();
}

void ChallengeManager::RestoreChallenge() {
    const ChallengeData* challenge = GetChallengeData(Stored().id);
    if (!challenge) {
        Log::Warning("The stored challenge {} does not exist; using the first of its kind", Stored().id);
        challenge = EntryAt(Stored().isCrazyChallenge ? hellModeChallengeDatas_ : normalChallengeDatas_, 0);
        // The stored progress moves over to the substitute's id and levels, so the next start
        // finds a challenge that exists.
        if (challenge) PlayerData::Instance()->TransferChallenge(challenge->id, GetChallengeLevelIDS(*challenge));
    }
    ReadWindowFromClock();
    // Covers an empty list as well as a window that is over. A crazy challenge whose window has
    // closed is also followed by a normal one.
    if (!challenge || remainingChallengeTime_ <= 0) return SetupNewChallenge(false, false);
    currentChallengeData_ = *challenge;
    isInited_ = true;
}

void ChallengeManager::SetupNewChallenge(bool isHellModeChallenge, bool isCrazyChallenge) {
    const auto& list = isHellModeChallenge ? hellModeChallengeDatas_ : normalChallengeDatas_;
    if (list.empty()) return Log::Error("There is no {} challenge", isHellModeChallenge ? "crazy" : "normal");
    // Must be drawn before the new challenge is stored, while `Stored().id` still names the old
    // one. With a single entry in the list nothing else fits, and that entry is used again.
    const ChallengeData* other = DrawFrom(list, [](const ChallengeData& entry) { return entry.id != Stored().id; });

    currentChallengeData_ = other ? *other : list.front();
    PlayerData::Instance()->SetupNewChallenge(currentChallengeData_, isCrazyChallenge);
    isInited_ = true;
    // Reads the stored start, so it has to follow the call that stores the challenge. A crazy
    // challenge skips it and the countdown simply runs on.
    if (!isCrazyChallenge) ReadWindowFromClock();
    RefreshMapUI();
}

void ChallengeManager::ReadWindowFromClock() {
    // The start is a UTC midnight and the clock is local, so the window closes at a local midnight.
    const double elapsedTicks = static_cast<double>(TimeService::Now().ticks) - static_cast<double>(Stored().startTime);
    // A start 3600 seconds ago leaves `CHALLENGE_TIME` less 3600. The result is negative once the
    // window is over, so callers test for `<= 0` and not for zero.
    remainingChallengeTime_ = GameDefine::CHALLENGE_TIME - elapsedTicks / DateTime::kTicksPerSecond;
}

bool ChallengeManager::IsChallengeUnlocked() const {
    return PlayerData::Instance()->BestLevelFinishID() >= GameDefine::LEVEL_UNLOCK_CHALLENGE;
}

void ChallengeManager::OnUpdate() {
    if (!isInited_) return;
    // Stops at zero and starts nothing new by itself; the renewal waits for the next
    // `OpenChallengeMap` or `Init`.
    remainingChallengeTime_ = std::max(0.0, remainingChallengeTime_ - Time::DeltaTime());
    uiMainMenuCtr_->UpdateChallengeTime(remainingChallengeTime_);
}

void ChallengeManager::RefreshMapUI() {
    if (!isInited_) return;
    // The avatar stands on a button of the page, and would be destroyed with it.
    avatar->SetParent(Manager::Instance()->PanelChallenge.Get(), Keep::LocalPlacement);
    // A page is kept as long as its challenge stays the same. The reference is cleared in the same
    // step that destroys the page, so the next line sees that a new one is needed.
    if (uiMapChallenge_ && uiMapChallenge_->id != currentChallengeData_.id) {
        std::exchange(uiMapChallenge_, nullptr)->Object().Destroy();
    }
    if (!uiMapChallenge_) CreateMapView();

    const bool isCrazy = Stored().isCrazyChallenge;
    crazyMapArea->SetActive(isCrazy);
    mapArea->SetActive(!isCrazy);
    if (uiMapChallenge_) uiMapChallenge_->UpdateUI(currentChallengeData_.id, Stored(), *avatar);
    pageTitle->text = isCrazy ? "Crazy Challenge" : "Challenge";
}

void ChallengeManager::CreateMapView() {
    const bool isCrazy = Stored().isCrazyChallenge;
    // The count of finished rounds picks the page, and a negative count is taken as 0. With five
    // pages a kind, a normal count of 7 loads `NormalMapBG_2`.
    const int circles = std::max(0, isCrazy ? Stored().crazyChallengeCircle : Stored().normalChallengeCircle);
    const Template page = Template::Load(
        fmt::format("Graphics/ChallengeMap/Prefabs/{}MapBG_{}", isCrazy ? "Crazy" : "Normal", circles % kPagesPerKind));
    // If the page cannot be loaded, `uiMapChallenge_` stays null; the refresh goes on without it
    // and the next one tries again.
    if (page) uiMapChallenge_ = page.Instantiate((isCrazy ? crazyMapArea : mapArea).Get()).Get<UIMapChallenge>();
}

void ChallengeManager::OpenChallengeMap() {
    // Drops what an earlier visit still had waiting, so that two popups are not due at once.
    visit_.End();
    if (remainingChallengeTime_ <= 0) return SetupNewChallenge(false, false);
    if (!Stored().isCompleted) return;
    // The chest goes first, and the crazy offer is made only on a visit that finds the chest
    // already received. A finished crazy challenge with its chest received opens nothing.
    if (!Stored().isReceivedRewards) {
        OfferChest();
    } else if (!Stored().isCrazyChallenge) {
        ShowCrazyChallengePopupLater(kPopupDelay);
    }
}

void ChallengeManager::ShowCrazyChallengePopupLater(float delay) {
    DelayedCall(visit_, delay, [this] { ShowCrazyChallengePopup(); });
}

void ChallengeManager::OfferChest() {
    const ChallengeChestData* chest = GetRandomChallengeChest(Stored().isCrazyChallenge);
    if (!chest) return Log::Error("There is no chest for this kind of challenge");
    UIPopupController& popups = *UIPopupController::Instance();
    // The popup is filled now and shown after the delay. The chest is drawn anew on each visit
    // until its rewards are received.
    popups.GetPopup<UIPopupReceiveChestRew>(PopupKind::ReceiveChestRew)
        ->InitRewardChallengeUI(GetChestRewardDatas(*chest));
    // `popups` refers to the controller itself, not to a local object, so the capture still holds
    // when this method has returned.
    DelayedCall(visit_, kPopupDelay, [&popups] {
        if (IsOnChallengeMap()) popups.DoShowPopup(PopupKind::ReceiveChestRew, false);
    });
}

void ChallengeManager::ShowCrazyChallengePopup() {
    if (!IsOnChallengeMap()) return;
    TrackEvent("show_crazy_challenge_popup");
    UIPopupController::Instance()->DoShowPopup(PopupKind::CrazyChallenge, true);
}

const LevelDataNew* ChallengeManager::GetChallengeLevelData(int levelID) const {
    return FindById(challengeLevelDatas_, levelID);
}

const ChallengeChestData* ChallengeManager::GetChallengeChestData(int chestID) const {
    return FindById(challengeChestDatas_, chestID);
}

const ChallengeChestData* ChallengeManager::GetRandomChallengeChest(bool isCrazyChallenge) const {
    // The table writes the kind as a number, so the flag is turned into 1 or 0 to compare with it.
    const int kind = isCrazyChallenge ? 1 : 0;
    return DrawFrom(challengeChestDatas_, [kind](const ChallengeChestData& chest) { return chest.isHellMode == kind; });
}

std::vector<int> ChallengeManager::GetChallengeLevelIDS(const ChallengeData& challengeData) {
    const auto ids = rules::ParseIds(challengeData.lvIds);
    if (!ids) Log::Error("The levels of challenge {} cannot be read", challengeData.id);
    // A text that cannot be read gives an empty list, which callers cannot tell from a challenge
    // without levels except by the log.
    return ids.value_or(std::vector<int>());
}

std::vector<RewardData> ChallengeManager::GetChestRewardDatas(const ChallengeChestData& chestData) {
    return ReadRewards(chestData.rews);
}

}  // namespace game
