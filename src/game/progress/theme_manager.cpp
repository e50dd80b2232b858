/*
 * Keeps a copy of the background table and joins it by id with the looks in themeViews. InitThemes
 * takes in the table and mends the player's stored themes to fit; the look-ups by level and
 * RefreshBGInGame then work from that state. Which theme is active or owned lives in PlayerData,
 * not here.
 */
#include "game/progress/theme_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/data/player_data.h"

namespace game {

void ThemeManager::InitThemes(const BackgroundDataWrapper& backgroundDataWrapper) {
    backgroundDatas_ = backgroundDataWrapper.BackgroundDataList;
    listUnlockLevels_.clear();
    for (const BackgroundData& background : backgroundDatas_) {
        // Levels of 1 or less are left out: unlock levels 1, 5 and 10 give the list 5, 10, so
        // IsLevelUnlockThemes(1) is false.
        if (background.lvUnlock > 1) listUnlockLevels_.push_back(background.lvUnlock);
    }

    PlayerData& player = *PlayerData::Instance();
    // Without a table, as when its file is damaged, nothing is dropped: the purchases would be lost for good.
    if (!backgroundDatas_.empty()) {
        player.KeepOwnedThemesThatExist([this](int id) { return GetBackgroundData(id) != nullptr; });
    }
    // The theme in use is set right before it is owned, so that one of no theme is never written back as owned.
    if (!themeViews.empty() && !GetThemeView(player.ActiveTheme())) {
        const int first = themeViews.front().id;
        Log::Warning("The stored theme {} does not exist; using theme {}", player.ActiveTheme(), first);
        player.SetActiveTheme(first);
        player.UpdateListOwnedThemes(first);
    }
    // Covers a valid active theme with an empty list of owned ones, so that at least the theme in
    // use is owned.
    if (player.ListOwnedThemes().empty()) player.UpdateListOwnedThemes(player.ActiveTheme());
}

void ThemeManager::RefreshBGInGame() {
    const ThemeView* view = GetThemeView(PlayerData::Instance()->ActiveTheme());
    if (!view) return;
    const bool isPicture = view->type == ThemeViewType::Image;
    bgLight->SetActive(!isPicture);
    // A plain colour gets an empty sprite, or the last picture would stay under the new tint.
    bgImage->sprite = isPicture ? LoadBackgroundImage(view->imageID) : Sprite();
    bgImage->color = isPicture ? kWhite : view->color;
}

const ThemeView* ThemeManager::GetThemeView(int id) const {
    return FindById(themeViews, id);
}

const ThemeView* ThemeManager::GetThemeViewByUnlockLevel(int level) const {
    // If two themes share a level, the first in the table wins.
    const auto found = std::ranges::find(backgroundDatas_, level, &BackgroundData::lvUnlock);
    return found == backgroundDatas_.end() ? nullptr : GetThemeView(found->id);
}

const BackgroundData* ThemeManager::GetBackgroundData(int id) const {
    return FindById(backgroundDatas_, id);
}

bool ThemeManager::IsThemeOwned(int id) const {
    return std::ranges::count(PlayerData::Instance()->ListOwnedThemes(), id) > 0;
}

bool ThemeManager::IsLevelUnlockThemes(int level) const {
    return std::ranges::count(listUnlockLevels_, level) > 0;
}

Sprite ThemeManager::LoadBackgroundImage(int id) {
    return Sprite::Load(fmt::format("Graphics/Themes/{}", id));
}

}  // namespace game
