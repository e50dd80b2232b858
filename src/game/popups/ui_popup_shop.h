#pragma once

/// The coin shop, a whole page with a tab for themes and one for boosters.

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "game/data/boosters.h"
#include "game/popups/ui_popup_base.h"
#include "game/popups/ui_shop_theme_item.h"

namespace game {

class UIPopupShop final : public UIPopupBase {
public:
    /// The boosters in the order the tab shows them. An item's position here is its id, for the arrays below and for
    /// analytics.
    static constexpr std::array kItems{InGameBoostType::ChangeImg, InGameBoostType::Magic, InGameBoostType::Shuffle,
                                       InGameBoostType::Hint};
    template <class T>
    using PerItem = std::array<T, kItems.size()>;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;
    void CloseShopBtnClick();
    void TabThemesClick(bool playSound) { ShowTab(Tab::Themes, playSound); }
    void TabShopClick(bool playSound) { ShowTab(Tab::Boosters, playSound); }

    /// Brings the themes up to date and puts the one in use in focus.
    void RefreshUI();
    void RefreshPreviewUI();
    void OnScrollSnapSelected();
    void OnPreviewBuyClick();
    void OnPreviewUseClick();

    void RefreshShopItemsUI();
    void RefreshPreviewItemUI();
    void OnScrollSnapItemSelected();
    void OnBuyItemClick(int id);
    void OnPreviewBuyButtonClick() { OnBuyItemClick(activeItem_); }

    Ref<Text> coinText;
    Ref<SceneObject> tabThemes, tabShop;
    Ref<Button> themesBtn, shopBtn;
    /// A tab's button when it is selected, and when it is not.
    std::array<Sprite, 2> tabThemeSprs, tabShopSprs;

    Template themeItemTemplate;
    Ref<SceneObject> themesContainer;
    Ref<SnapScrollView> scrollSnap;
    Ref<Image> bigPreviewImg;
    Ref<Text> bigPreviewPrice;
    /// The mark of a theme for sale is the buy button.
    ThemeStatusMarks bigPreviewStatus;

    Ref<SnapScrollView> scrollSnapItem;
    PerItem<Ref<Text>> remainingCountTexts, shopItemprices;
    PerItem<Ref<Button>> shopItemButtons;
    PerItem<Sprite> itemSprs;
    Ref<Image> previewImg;
    Ref<Text> previewPrice;
    Ref<Button> previewBuyBtn;
    /// The text that floats up on the boosters tab at each purchase.
    Template previewText;

private:
    enum class Tab { Themes, Boosters };

    void ShowTab(Tab tab, bool playSound);
    Routine SnapToTheme(int index);
    void UseFocusedTheme();
    void FloatPurchaseText();

    std::vector<Ref<UIShopThemeItem>> uIShopThemeItems_;
    /// The theme in focus, and the booster in focus.
    Ref<UIShopThemeItem> activeThemeItem_;
    int activeItem_ = 0;
};

}  // namespace game
