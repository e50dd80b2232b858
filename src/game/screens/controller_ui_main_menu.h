#pragma once

/// The home screen: the next level and its land, the coins, the challenge's countdown, and the ways to all the rest.

#include "game/flow/singleton.h"

namespace game {

class ControllerUIMainMenu final : public Singleton<ControllerUIMainMenu> {
public:
    void RefreshHomeUI();
    /// In seconds.
    void UpdateChallengeTime(double remainingTime);

    void ButtonPlayClickHandler();
    void ButtonMapClickHandler();
    void ButtonCloseMapClickHandler();
    void ButtonChallengeMapClickHandler();
    void ButtonCloseChallengeMapCLickHandler();
    void ButtonShopClickHandler();
    void ButtonLuckyDrawClickHandler();
    void ButtonSettingsClickHandler();

    Ref<Button> ButtonPlay, ButtonSettings, ButtonShop, ButtonLuckyDraw;
    Ref<Button> ButtonMap, ButtonCloseMap, ButtonChallengeMap, ButtonCloseChallengeMap;
    /// Calls for attention while there are spins left.
    Ref<Animator> luckyDrawBtnAnim;
    Ref<Text> TextUserCoin, TextChallengeTime, currentLevel, currentLandName;
    Ref<Image> currentLandImg;
    /// The timer mode at the moment the home screen was opened as a pause.
    bool isArcadeModeOnWhenPaused = false;

private:
    void OnCreate() override;
    void ShowCoins();
};

}  // namespace game
