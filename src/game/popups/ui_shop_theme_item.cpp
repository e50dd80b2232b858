/*
 * Shows a theme's picture, price and status, with one mark active at a time.
 */
#include "game/popups/ui_shop_theme_item.h"

#include "engine/ui/widgets.h"

namespace game {

void ShowOnly(const ThemeStatusMarks& marks, ThemeStatus status) {
    // A mark's position is read as a status value, so the array has to follow the order of the
    // enum.
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<ThemeStatus>(i) == status);
}

void UIShopThemeItem::Init(const ThemeView& view, ThemeStatus newStatus) {
    // The view is stored first because Price looks up its id.
    themeView = view;
    themePrice->text = std::to_string(Price());
    themePreview->sprite = view.previewImg;
    RefreshUI(newStatus);
}

void UIShopThemeItem::RefreshUI(ThemeStatus newStatus) {
    statusIndex = newStatus;
    ShowOnly(status, newStatus);
}

int UIShopThemeItem::Price() const {
    const BackgroundData* record = ThemeManager::Instance()->GetBackgroundData(themeView.id);
    // A theme without a record costs 0.
    return record ? record->buyUnlock : 0;
}

}  // namespace game
