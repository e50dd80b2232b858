#pragma once

/// A page of the challenge map: a button for each level in reach, and the avatar on the one to play.

#include <vector>

#include "game/data/saved_records.h"
#include "game/screens/star_marks.h"

namespace game {

class UILevelChallenge final : public Component {
public:
    void UpdateUI(int levelID, int star, bool isCompleted);
    void OnButtonClick();

    StarMarks starsActive;
    Ref<Button> button;

private:
    int levelID_ = 0;
};

class UIMapChallenge final : public Component {
public:
    void UpdateUI(int challengeID, const UserChallenge& userChallenge, SceneObject& avatar);
    static void UpdateAvatarPos(SceneObject& avatar, SceneObject& button);

    /// In the order of play.
    std::vector<Ref<UILevelChallenge>> uiLevelChallenges;
    /// What stands in for each button while its level is out of reach.
    std::vector<Ref<SceneObject>> levelTexts;
    /// The challenge shown.
    int id = 0;
};

}  // namespace game
