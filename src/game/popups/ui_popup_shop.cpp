/*
 * Runs a shop in which themes and boosters are paid for with the same coins. Opening it selects
 * the themes tab and refreshes both tabs. The theme items are built on the first refresh and then
 * reused, while their statuses are read again from the player data and the theme manager.
 * Scrolling a list moves the focus, and the preview and its buy button follow the focus. A
 * purchase goes through Pay before anything is granted, and then both tabs are refreshed, since
 * the new balance decides which buttons can be pressed.
 */
#include "game/popups/ui_popup_shop.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/screens/controller_ui_game_play.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

constexpr float kFloatHeight = 80;
constexpr float kFloatTime = 0.425f;

bool CanAfford(int price) {
    return PlayerData::Instance()->UserCoin() >= price;
}

/// False, with nothing spent, when the coins do not suffice.
bool Pay(int price) {
    // The check comes before the deduction, so a purchase cannot take the balance below zero: 100
    // coins pay a price of 100 and leave 0, while a price of 101 returns false with the coins
    // untouched.
    if (!CanAfford(price)) return false;
    PlayerData::Instance()->AddAmount(EnumRewType::Coin, -price);
    PlaySound(TypeAudio::Eff_Coin);
    return true;
}

ThemeStatus StatusOf(const ThemeView& theme) {
    // Being in use is tested before ownership, so the active theme reports InUse and not Owned.
    if (theme.id == PlayerData::Instance()->ActiveTheme()) return ThemeStatus::InUse;
    return ThemeManager::Instance()->IsThemeOwned(theme.id) ? ThemeStatus::Owned : ThemeStatus::ForSale;
}

}  // namespace

void UIPopupShop::ShowPopup(bool /*doFadeIn*/) {
    // The tab is chosen without its click sound, because opening the shop plays a sound of its
    // own.
    TabThemesClick(false);
    Open();
    PlaySound(TypeAudio::Eff_Cat);
    RefreshUI();
    RefreshShopItemsUI();
}

void UIPopupShop::HidePopup(bool doFadeOut) {
    UIPopupBase::HidePopup(doFadeOut);
    // During a level the shop lies over the pause popup.
    const bool isInLevel = Manager::Instance()->State() == Manager::GameState::InGame;
    // The mark is set after the base class has hidden the popup, so this value is the one that
    // stands.
    Popups().showPopup = isInLevel ? PopupKind::Stop : PopupKind::None;
    Object().SetActive(false);
}

void UIPopupShop::CloseShopBtnClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup(false);
}

void UIPopupShop::ShowTab(Tab tab, bool playSound) {
    if (playSound) PlaySound(TypeAudio::Eff_Button);
    const bool isThemes = tab == Tab::Themes;
    tabThemes->SetActive(isThemes);
    tabShop->SetActive(!isThemes);
    // Index 0 is the selected look in both arrays, hence the mirrored conditions: on the themes
    // tab themesBtn takes sprite 0 and shopBtn takes sprite 1.
    themesBtn->image->sprite = tabThemeSprs[isThemes ? 0 : 1];
    shopBtn->image->sprite = tabShopSprs[isThemes ? 1 : 0];
}

void UIPopupShop::RefreshUI() {
    // Items are created only while the list is empty. Later calls keep them and just update their
    // statuses below.
    if (uIShopThemeItems_.empty()) {
        for (const ThemeView& theme : ThemeManager::Instance()->themeViews) {
            auto* item = themeItemTemplate.Instantiate(themesContainer.Get()).Get<UIShopThemeItem>();
            item->Init(theme, StatusOf(theme));
            uIShopThemeItems_.emplace_back(item);
        }
    }
    // The first theme is the fallback focus when none is in use. With no themes at all the focus
    // is null, and the snap and the preview are skipped.
    activeThemeItem_ = uIShopThemeItems_.empty() ? nullptr : uIShopThemeItems_.front();
    for (const auto& item : uIShopThemeItems_) {
        item->RefreshUI(StatusOf(item->themeView));
        if (item->statusIndex == ThemeStatus::InUse) activeThemeItem_ = item;
    }
    if (activeThemeItem_) StartRoutine(SnapToTheme(activeThemeItem_->Object().SiblingIndex()));
    RefreshPreviewUI();
}

Routine UIPopupShop::SnapToTheme(int index) {
    // The jump waits for the end of the frame, since the items may have been created earlier in
    // the same frame.
    co_await EndOfFrame();
    scrollSnap->GoToPanel(index);
}

void UIPopupShop::RefreshPreviewUI() {
    if (!activeThemeItem_) return;
    const int price = activeThemeItem_->Price();
    bigPreviewImg->sprite = activeThemeItem_->themeView.previewImg;
    bigPreviewPrice->text = std::to_string(price);
    ShowOnly(bigPreviewStatus, activeThemeItem_->statusIndex);
    bigPreviewStatus[static_cast<int>(ThemeStatus::ForSale)]->Get<Button>()->SetInteractable(CanAfford(price));
}

void UIPopupShop::OnScrollSnapSelected() {
    // When no item matches the selected panel, the focus stays on the previous theme.
    if (const auto* item = EntryAt(uIShopThemeItems_, scrollSnap->SelectedPanel())) activeThemeItem_ = *item;
    RefreshPreviewUI();
}

void UIPopupShop::OnPreviewBuyClick() {
    if (!Pay(activeThemeItem_->Price())) return;
    const int id = activeThemeItem_->themeView.id;
    // Ownership is recorded before the theme is put to use, and both come only after the payment
    // has gone through.
    PlayerData::Instance()->UpdateListOwnedThemes(id);
    UseFocusedTheme();
    // Both tabs spend from one purse.
    RefreshShopItemsUI();
    TrackEvent("buy_theme_click", "theme_id", id);
}

void UIPopupShop::OnPreviewUseClick() {
    UseFocusedTheme();
    PlaySound(TypeAudio::Eff_Button_Rew);
    TrackEvent("use_theme_click", "theme_id", activeThemeItem_->themeView.id);
}

void UIPopupShop::UseFocusedTheme() {
    // The active theme is set first because StatusOf compares against it. Every item is then
    // refreshed, not just the focused one, as the theme used before has to give up its InUse mark.
    PlayerData::Instance()->SetActiveTheme(activeThemeItem_->themeView.id);
    for (const auto& item : uIShopThemeItems_) item->RefreshUI(StatusOf(item->themeView));
    RefreshPreviewUI();
    ThemeManager::Instance()->RefreshBGInGame();
}

void UIPopupShop::RefreshShopItemsUI() {
    const PlayerData& player = *PlayerData::Instance();
    for (std::size_t id = 0; id < kItems.size(); ++id) {
        const BoosterFacts& facts = FactsOf(kItems[id]);
        remainingCountTexts[id]->text = std::to_string(player.Amount(facts.reward));
        shopItemprices[id]->text = std::to_string(facts.price);
        shopItemButtons[id]->SetInteractable(CanAfford(facts.price));
    }
    coinText->text = std::to_string(player.UserCoin());
    RefreshPreviewItemUI();
}

void UIPopupShop::RefreshPreviewItemUI() {
    // activeItem_ indexes kItems and itemSprs directly, so it has to stay within 0 to 3.
    const int price = FactsOf(kItems[activeItem_]).price;
    previewImg->sprite = itemSprs[activeItem_];
    previewPrice->text = std::to_string(price);
    previewBuyBtn->SetInteractable(CanAfford(price));
}

void UIPopupShop::OnScrollSnapItemSelected() {
    activeItem_ = scrollSnapItem->SelectedPanel();
    RefreshPreviewItemUI();
}

void UIPopupShop::OnBuyItemClick(int id) {
    // The lookup guards the payment: an id outside kItems gives null, and Pay is then not reached.
    // The booster is added only once the coins are gone.
    if (const InGameBoostType* item = EntryAt(kItems, id); item && Pay(FactsOf(*item).price)) {
        PlayerData::Instance()->AddAmount(RewardTypeOf(*item), 1);
    }
    FloatPurchaseText();
    RefreshShopItemsUI();
    // The coins spent on a booster can put the focused theme out of reach, so its buy button is
    // checked again.
    RefreshPreviewUI();
    ControllerUIGamePlay::Instance()->RefreshBottomUI();
    TrackEvent("buy_item_click", "item_id", id);
}

void UIPopupShop::FloatPurchaseText() {
    // Each call floats its own copy, so texts from quick taps overlap instead of restarting one
    // another. The move and the fade take the same time, and the copy destroys itself when the
    // fade ends.
    SceneObject& text = previewText.Instantiate(tabShop.Get());
    TweenAnchoredMove(text, text, text.AnchoredPosition() + Vec2(0, kFloatHeight), kFloatTime);
    TweenFade(text, *text.GetInChildren<Text>(), 0, kFloatTime).OnComplete([&text] { text.Destroy(); });
}

}  // namespace game
