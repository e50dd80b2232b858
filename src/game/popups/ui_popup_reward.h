#pragma once

/// How every reward is revealed: a chest opens, the rewards fly out of it, and the player takes them, once a show.

#include <array>
#include <string_view>
#include <vector>

#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"

namespace game {

/// The row of one kind of reward.
class UIRewItem final : public Component {
public:
    Ref<Text> rewAmount;
};

/// Fill it first, then show it.
class UIPopupReward : public UIPopupBase {
public:
    /// How long the rows take to leave once they are taken.
    static constexpr float effectTime = 0.35f;

    void ShowPopup(bool doFadeIn = true) override;
    void HidePopup(bool doFadeOut = true) override;
    virtual void OnReceiveRewardBtnClick();
    /// Credits the rewards `multi` times over and sends the popup on its way, unless they have been taken already.
    void ReceiveReward(int multi);

    /// By `EnumRewType`.
    std::array<Ref<UIRewItem>, kRewardTypeCount> uIRewItems;
    Ref<CanvasGroup> rewardGroup;
    Ref<SceneObject> rectRewardGroup;
    Vec2 rewardGroupStartPos;
    Vec2 rewardGroupReceivePos;
    /// The chest's mouth, and where the rows fly when there are that many.
    Vec2 startPos;
    std::vector<Vec2> item1Pos, item2Pos, item3Pos, item4Pos, item5Pos;
    Ref<Button> receiveBtn;
    Ref<Skeleton> chestAnim;

protected:
    /// What tells one reveal from another.
    struct Style {
        std::string_view clickEvent;
        std::string_view closedClip = "Before";
        std::string_view openedClip = "After_Idle";
        Dim dim = Dim::Used;
    };

    explicit UIPopupReward(Style style) : style_(style) {}

    void Fill(std::vector<RewardData> rewards);
    /// From a show until the rewards are taken.
    [[nodiscard]] bool IsOnOffer() const { return onOffer_; }
    void PopIn(Button& button, float delay);

    /// Activates the popup, fades it in and then opens the chest.
    virtual void Appear(bool doFadeIn);
    /// The chest stands open.
    virtual void ShowButtons() { PopIn(*receiveBtn, 0); }
    /// The rewards have just been credited: what the taking changes besides the wallet.
    virtual void OnTaken() {}
    /// What follows the taking on the screen.
    virtual void GoOn() {}
    /// Credits the rewards still on offer once, as a take does, but with nothing following on the screen.
    void OnDismiss() override;
    /// The rows have left.
    virtual void Leave() { HidePopup(false); }
    virtual void OnHidden() {}

private:
    void OpenChest();
    void ThrowRows();
    /// False when the rewards have been taken already.
    bool Credit(int multi);

    Style style_;
    std::vector<RewardData> rewardDatas_;
    /// The rows in use, in the order of the rewards.
    std::vector<Ref<UIRewItem>> tmpUIRewItems_;
    /// Owns the animations of one show.
    Scope show_;
    bool onOffer_ = false;
};

/// A reveal that also offers twice the rewards for watching an ad.
class UIPopupDoubleReward : public UIPopupReward {
public:
    void ShowPopup(bool doFadeIn = true) override;
    void OnReceiveRewardBtnClick() override;
    void OnReceiveX2RewardBtnClick();
    void ReceiveX2Reward() { ReceiveReward(2); }

    Ref<Button> receiveX2Btn;

protected:
    UIPopupDoubleReward() : UIPopupReward({.clickEvent = "receive_reward_x1_click"}) {}

private:
    void ShowButtons() override;
};

}  // namespace game
