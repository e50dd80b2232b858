#pragma once

/// The bars around the board: level, score, countdown and pause above it, and the four boosters below.

#include <array>

#include "engine/render/sprite.h"
#include "engine/render/text_style.h"
#include "game/flow/manager.h"

namespace game {

class ControllerUIGamePlay final : public Singleton<ControllerUIGamePlay> {
public:
    using Booster = ControllerLevel::InGameBoostType;

    /// The pictures that the crazy challenge swaps.
    struct ModeSprites {
        Sprite topBar;
        Sprite bottomBar;
        Sprite pauseButton;
        Sprite levelLabel;
    };
    struct BoosterSprites {
        Sprite enabled;
        Sprite disabled;
    };

    // The top bar: controller_ui_game_play.cpp.
    void InitTopUI(Manager::GameMode gMode, Manager::ChallengeMode cMode);
    void ResetUI();
    void ShowLevelNumber(int levelID);
    void EnableTimeUI(bool active);
    void UpdateTime(float timeCounter);
    void UpdateTextScore(int score);
    void UpdateTextTarget(int value, Manager::GameMode gMode);
    void UpdateStarBar();
    /// Turns the time left into score. Returns how long that takes.
    float StartStarEndGameEffect(float timeRemaining);
    void PauseClick();

    // The boosters: controller_ui_game_play_boosters.cpp.
    void BoosterClick(Booster booster);
    /// Shows each booster's count, or the badge that offers more.
    void RefreshBottomUI();
    void ActiveMagicButton(bool active);
    void ActiveHintButton(bool active);
    /// These two are false when there was nothing to do.
    bool HintProcess();
    bool MagicProcess();
    void OpenAutoShufflePanel();
    void ShowSuggestBoosterHint() { Suggest(*animHint); }
    void ShowSuggestBoosterShuffle() { Suggest(*animShuffle); }
    void ShowSuggestBoosterMagic() { Suggest(*animMagic); }
    void ShowSuggestBoosterChangeImg() { Suggest(*animChangeImg); }

    Ref<Canvas> uiInGameCanvas;
    Ref<SceneObject> panelTop;
    Ref<SceneObject> panelBottom;
    /// Stops the pointer around a shuffle and a use of magic.
    Ref<SceneObject> PanelGlass;

    Ref<Button> ButtonHint, ButtonShuffle, ButtonMagic, ButtonChangeImages, ButtonPause;
    Ref<SceneObject> FreeHintIcon, FreeShuffleIcon, FreeMagicIcon, FreeChangeImgIcon;
    /// Each stands on a badge, its parent, which is shown and hidden with it.
    Ref<Text> TextHint, TextShuffle, TextMagic, TextChangeImg;
    Ref<Animator> animHint, animShuffle, animMagic, animChangeImg;

    Ref<Image> TopBarImg, BottomBarImg, PauseButtonImg, LevelLabel;
    ModeSprites normalModeSprs, crazyModeSprs;
    BoosterSprites normalBoosterBtnSprs, crazyBoosterBtnSprs;
    /// "LEVEL 12", which the win and lose popups copy, and the number alone.
    Ref<Text> TextLevel2, TextLevel3;
    /// Normal, crazy.
    std::array<TextStyle, 2> LevelFonts;

    Ref<SceneObject> TimeUI2;
    Ref<Text> TextTime2;
    /// With time to spare, and nearly out of it.
    std::array<Color, 2> TextTimeColors;

    Ref<SceneObject> TopScoreNormal, ScoreArea;
    Ref<Text> TextScore2;
    Ref<Image> ImageScoreFill;
    std::array<Ref<SceneObject>, 3> RectStars, starsActive2;
    std::array<Ref<Skeleton>, 3> starEffects2;
    Template PrefabStar;

    Ref<SceneObject> BorderScore, BorderTime, BorderLevel;
    /// In the normal mode, and in a challenge.
    std::array<Vec2, 2> borderScorePos, borderTimePos, borderLevelPos;
    Ref<SceneObject> ChallengeTarget;
    Ref<Image> ChallengeTargetIcon;
    Ref<Text> ChallengeTextTarget;
    std::array<Sprite, 3> challengeIcons;

private:
    void OnCreate() override;
    void ResetScoreAndTime();
    [[nodiscard]] Color TimeColor(float timeCounter) const;
    Routine FillStarBar();
    void LightStar(int index);
    void FlyTimeStar();

    void WireBoosters();
    void InitBoosters(Manager::ChallengeMode cMode);
    void SetUsable(Button& button, bool usable);
    void ShowCounts();
    /// False when the booster had nothing to do, which costs nothing.
    bool Perform(Booster booster);
    void Offer(Booster booster);
    void ShowGlass();
    static void Suggest(Animator& animation);

    BoosterSprites boosterBtnSprs_;
    bool boostersDisabled_ = false;
    RoutineHandle updatingStarBar_;
    Scope glass_;
};

}  // namespace game
