#pragma once

/// Components that scenes may still refer to, but whose work has moved elsewhere: ads to `game::ads`, and texts to the
/// screens that show them.

#include <string>

#include "engine/core/enum_names.h"
#include "game/flow/singleton.h"

namespace game {

class ControllerPlugin final : public Singleton<ControllerPlugin> {
public:
    NAMED_MEMBER_ENUM(EnumRewardedType, None, Hint, Shuffle, ExtraTime, Bomb, ChangeImage);

    void Initialize() {}
    void FacebookActivate() {}
    void ShowInterstitial() {}
    void ShowRewarded() {}
    void ShowBanner() {}
    void HideBanner() {}

    int InterstitialImpressionFactor = 0;
    EnumRewardedType RewardedType = EnumRewardedType::None;
    bool isProcessed = true;
    bool isRewarded = false;

private:
    void OnStart() override { StartRoutine(ShowBannerLater()); }
    Routine ShowBannerLater();
};

class ControllerLocalization final : public Component {
public:
    /// Fills the texts below from a file among the assets that starts with a byte-order mark.
    void ReadFromFile(const std::string& fileName);

    static inline Static<std::string> gofTime21;
    Ref<Text> GameOverFailBomb1, GameOverFailBomb2, GameOverTime1, GameOverTime21;

private:
    void OnCreate() override;

    std::string systemLanguage_;
};

class Tovik final : public Component {
public:
    void SetActive() {}
    void ShowInterstital() {}

private:
    void OnCreate() override;

    Ref<Animator> animator_;
};

}  // namespace game
