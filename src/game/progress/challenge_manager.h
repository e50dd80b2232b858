#pragma once

/// Runs the timed challenge: draws one, counts its window down, keeps its map page, and hands out its chest.

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "game/data/tables.h"
#include "game/flow/singleton.h"

namespace game {

class ControllerUIMainMenu;
class UIMapChallenge;

class ChallengeManager final : public Singleton<ChallengeManager> {
public:
    /// The map pages of each kind, which are used in turn.
    static constexpr int kPagesPerKind = 5;

    /// Goes on with the stored challenge, or starts one when its window is over. A stored id that is not in the table
    /// is logged, and the first challenge of its kind takes over the progress.
    void Init(const LevelDataNewWrapper& levelChallengeWrapper, const ChallengeDataWrapper& challengeDataWrapper,
              const ChallengeChestDataWrapper& challengeChestDataWrapper);
    /// Draws a challenge other than the stored one, where the list has another. A crazy one stays in the old window.
    void SetupNewChallenge(bool isHellModeChallenge, bool isCrazyChallenge);
    void SetupChallengeWhenUnlocked() { SetupNewChallenge(false, false); }
    [[nodiscard]] bool IsChallengeUnlocked() const;
    /// In seconds.
    [[nodiscard]] double RemainingChallengeTime() const { return remainingChallengeTime_; }

    void RefreshMapUI();
    /// Begins a visit to the map: renews a window that is over, or shortly opens the chest or the crazy offer.
    void OpenChallengeMap();
    /// Ends the visit. What it had yet to open waits for the next one.
    void CloseChallengeMap() { visit_.End(); }
    /// Does nothing when the player has left the map.
    void ShowCrazyChallengePopup();
    /// Offers the crazy challenge `delay` seconds later, unless the visit has ended by then.
    void ShowCrazyChallengePopupLater(float delay);

    /// The look-ups give null for what does not exist.
    [[nodiscard]] const ChallengeData* GetChallengeData(int id) const { return FindById(allChallengeDatas_, id); }
    [[nodiscard]] const LevelDataNew* GetChallengeLevelData(int levelID) const;
    [[nodiscard]] const ChallengeChestData* GetChallengeChestData(int chestID) const;
    [[nodiscard]] const ChallengeChestData* GetRandomChallengeChest(bool isCrazyChallenge) const;
    [[nodiscard]] static std::vector<int> GetChallengeLevelIDS(const ChallengeData& challengeData);
    [[nodiscard]] static std::vector<RewardData> GetChestRewardDatas(const ChallengeChestData& chestData);

    /// A level still to win, and a won one.
    std::array<Sprite, 2> mapButtonSprs;
    Ref<SceneObject> avatar;
    Ref<SceneObject> mapArea;
    Ref<SceneObject> crazyMapArea;
    Ref<Text> pageTitle;

private:
    void OnUpdate() override;
    void RestoreChallenge();
    void ReadWindowFromClock();
    void CreateMapView();
    void OfferChest();

    std::vector<ChallengeData> allChallengeDatas_;
    std::vector<ChallengeData> normalChallengeDatas_;
    std::vector<ChallengeData> hellModeChallengeDatas_;
    std::vector<LevelDataNew> challengeLevelDatas_;
    std::vector<ChallengeChestData> challengeChestDatas_;

    ChallengeData currentChallengeData_;
    /// A float this large is too coarse to take a frame's time off.
    double remainingChallengeTime_ = 0;
    bool isInited_ = false;
    Ref<ControllerUIMainMenu> uiMainMenuCtr_;
    Ref<UIMapChallenge> uiMapChallenge_;
    Scope visit_;
};

}  // namespace game
