#include "game/screens/ui_map_challenge.h"

#include <algorithm>

#include "engine/ui/widgets.h"
#include "game/flow/manager.h"
#include "game/progress/challenge_manager.h"

namespace game {
namespace {

constexpr Vec2 kAvatarPosition{0, 115};

}  // namespace

void UILevelChallenge::UpdateUI(int levelID, int star, bool isCompleted) {
    levelID_ = levelID;
    ShowStars(starsActive, star);
    button->image->sprite = ChallengeManager::Instance()->mapButtonSprs[isCompleted ? 1 : 0];
    // The page can be updated repeatedly, and handlers left from earlier updates would start the
    // level more than once.
    button->onClick.Clear();
    button->onClick.Wire(*this, &UILevelChallenge::OnButtonClick);
}

void UILevelChallenge::OnButtonClick() {
    Manager::Instance()->StartLevelChallenge(levelID_);
}

void UIMapChallenge::UpdateUI(int challengeID, const UserChallenge& userChallenge, SceneObject& avatar) {
    id = challengeID;
    const ChallengeData* challenge = ChallengeManager::Instance()->GetChallengeData(id);
    if (!challenge) return;
    const std::vector<int> levelIDs = ChallengeManager::GetChallengeLevelIDS(*challenge);
    const std::vector<LevelChallenge>& won = userChallenge.levelChallenges;
    // One more than the wins, capped by the levels and buttons there are: of 10 levels, 4 wins put
    // 5 in reach and 10 wins still 10. The cap also keeps the indexes below within both lists.
    const std::size_t inReach = std::min({won.size() + 1, levelIDs.size(), uiLevelChallenges.size()});

    for (std::size_t i = 0; i < uiLevelChallenges.size(); ++i) {
        UILevelChallenge& level = *uiLevelChallenges[i];
        level.Object().SetActive(i < inReach);
        levelTexts[i]->SetActive(i >= inReach);
        // The level after the last win is in reach but has no record yet, so it shows no stars.
        const bool isWon = i < won.size();
        if (i < inReach) level.UpdateUI(levelIDs[i], isWon ? won[i].star : 0, isWon);
    }
    if (inReach > 0) UpdateAvatarPos(avatar, uiLevelChallenges[inReach - 1]->Object());
}

void UIMapChallenge::UpdateAvatarPos(SceneObject& avatar, SceneObject& button) {
    avatar.SetParent(&button, Keep::LocalPlacement);
    avatar.SetAnchoredPosition(kAvatarPosition);
}

}  // namespace game
