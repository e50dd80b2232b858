#pragma once

/// The registry of popups, and the panel that dims the screen behind them.

#include <array>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class UIPopupBase;

class UIPopupController final : public Component {
public:
    NAMED_MEMBER_ENUM(ShowPopup, None = -1, Stop, Win, Lose, WatchAdsInGame, NotifyInGame, ReceiveRew, ReceiveChestRew,
                      SelectLevel, CrazyChallenge, Shop, NewThemes, DailyGift, ReceiveDailyGiftRew, LuckyDraw,
                      ReceiveLuckyWheelRew, HomeSettings, Policy, Rate, Tutorial, UnlockChallenge);
    static constexpr int kPopupCount = static_cast<int>(ShowPopup::UnlockChallenge) + 1;
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kDimFadeTime = 0.35f;

    [[nodiscard]] static UIPopupController* Instance();

    /// These skip a kind that has no popup.
    void DoShowPopup(ShowPopup kind, bool doFadeIn = true);
    void DoShowPopup(int popupIndex) { DoShowPopup(static_cast<ShowPopup>(popupIndex)); }
    void DoHidePopup(ShowPopup kind, bool doFadeOut = true);
    /// Clears the screen of every popup and of the dim panel, at once. A reward still on offer is credited first.
    void DismissAll();

    [[nodiscard]] UIPopupBase* GetPopup(ShowPopup kind) const;
    template <class T>
    [[nodiscard]] T* GetPopup(ShowPopup kind) const {
        return dynamic_cast<T*>(GetPopup(kind));
    }

    void FadeInPanelBG();
    void FadeOutPanelBG();
    /// Opens the first of the popups that follow a won level.
    void StartWinPopupSequence();

    Ref<SceneObject> panelPopup;
    Ref<Image> panelPopupImg;
    /// By kind.
    std::array<Ref<UIPopupBase>, kPopupCount> uiPopupBases;
    /// The popup last marked as showing. Some popups leave their mark when they hide.
    ShowPopup showPopup = ShowPopup::None;

private:
    void OnCreate() override;
};

using PopupKind = UIPopupController::ShowPopup;

}  // namespace game
