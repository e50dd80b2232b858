#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/popups/reward_popups.h"
#include "game/popups/ui_select_level_popup.h"
#include "game/progress/daily_gift_manager.h"
#include "support/rewarding.h"

namespace game {
namespace {

using enum UIPopupController::ShowPopup;

/// The parameter is the window's size.
class PopupFit : public support::Rewarding, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void Show(PopupKind kind) {
        // The level with a dialog and the fullest reward, so that every popup has something to show.
        StartLevel(kind == Tutorial ? 7 : 20);
        UIPopupController& popups = *UIPopupController::Instance();
        Popup<UISelectLevelPopup>(SelectLevel).InitPopupLevelData(*Game().GetStarMapData(1));
        using enum EnumRewType;
        Popup<UIPopupReceiveLuckyWheelRew>(ReceiveLuckyWheelRew)
            .InitRewardUI({{Coin, 1}, {Hint, 1}, {Shuffle, 1}, {Magic, 1}, {ChangeImg, 1}});
        Popup<UIPopupReceiveDailyGiftRew>(ReceiveDailyGiftRew).InitRewardUI(1, {{Coin, 1}});
        DailyGiftManager::Instance()->CheckRewards();
        if (kind != Tutorial) popups.DoShowPopup(kind);
        // The cat leaves by itself.
        Wait(kind == NotifyInGame ? 2 : 4);
    }

    /// The texts and buttons, but for those that scroll. Decoration may run off the screen.
    [[nodiscard]] static std::vector<const SceneObject*> PartsOf(const UIPopupBase& popup) {
        std::vector<const SceneObject*> parts;
        for (const Component* part : popup.Object().GetAllInChildren<Component>()) {
            const SceneObject& object = part->Object();
            const bool matters = dynamic_cast<const Text*>(part) || dynamic_cast<const Button*>(part);
            if (matters && object.IsActiveInHierarchy() && !object.GetInParents<ScrollView>()) parts.push_back(&object);
        }
        return parts;
    }
};

TEST_P(PopupFit, EachIsWhollyOnScreenWhenShownAndWhollyOffWhenHidden) {
    for (int index = 0; index < UIPopupController::kPopupCount; ++index) {
        // Afresh for each, because a popup that hides may lead on to another.
        if (IsRunning()) LaunchGame();
        StartLevel(20);
        Resize(GetParam().first, GetParam().second);
        const auto kind = static_cast<PopupKind>(index);
        Show(kind);
        UIPopupBase& popup = *UIPopupController::Instance()->GetPopup(kind);
        ASSERT_TRUE(popup.IsOpen()) << popup.Object().Name();

        const Rect screen{{-0.5f, -0.5f}, Screen::Size() + 0.5f};
        EXPECT_THAT(PartsOf(popup), testing::Not(testing::IsEmpty())) << popup.Object().Name();
        for (const SceneObject* part : PartsOf(popup)) {
            EXPECT_TRUE(screen.Contains(part->WorldRect().min) && screen.Contains(part->WorldRect().max))
                << part->Path();
        }

        popup.HidePopup(true);
        Wait(popup.timeHidePopup + 0.05);
        for (const SceneObject* part : PartsOf(popup)) EXPECT_FALSE(screen.Overlaps(part->WorldRect())) << part->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupFit,
                         testing::Values(std::pair(540, 960), std::pair(540, 1170), std::pair(768, 1024)));

}  // namespace
}  // namespace game
