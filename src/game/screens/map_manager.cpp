/*
 * Shows the campaign map: Init hands each land to its view, RefreshMapUI scrolls to the land of
 * the best finished level and updates the views, and OpenMapSelect fades the locked lands in one
 * after another.
 */
#include "game/screens/map_manager.h"

#include <fmt/core.h>

#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/screens/scroll_rect_ensure_visible.h"
#include "game/screens/ui_land_view.h"

namespace game {
namespace {

constexpr float kRevealTime = 0.35f;
constexpr float kRevealInterval = 0.075f;

}  // namespace

void MapManager::Init(const StarMapDataWrapper& starMapDataWrapper) {
    UpdateTopUI();
    scrollRectMap->Init();
    const std::vector<StarMapData>& lands = starMapDataWrapper.StarMapDataList;
    // Paired by position; the shorter list sets the limit.
    for (std::size_t i = 0; i < std::min(uILandViews.size(), lands.size()); ++i) uILandViews[i]->Init(lands[i]);
}

void MapManager::RefreshMapUI() {
    const StarMapData* land = Manager::Instance()->GetStarMapData(PlayerData::Instance()->BestLevelFinishID());
    // Land ids count from 1, so land 3 is the view at index 2. With no land found, the scroll
    // stays put.
    if (const auto* view = land ? EntryAt(uILandViews, SaturatingAdd(land->id, -1)) : nullptr) {
        scrollRectMap->CenterOnItem((*view)->Object());
    }
    UpdateTopUI();
    for (const auto& view : uILandViews) view->RefreshUI();
}

void MapManager::UpdateTopUI() {
    const PlayerData& player = *PlayerData::Instance();
    coinTxt->text = std::to_string(player.UserCoin());
    highestLevel->text = std::to_string(player.FrontierLevelID());
}

void MapManager::OpenMapSelect() {
    // Stops a reveal still running, whose fades would fight the alphas set below.
    openMapEffect_.End();
    for (const auto& view : uILandViews) view->canvasGroup->SetAlpha(view->IsUnlocked() ? 1 : 0);
    StartRoutine(openMapEffect_, RevealLockedLands());
}

Routine MapManager::RevealLockedLands() {
    for (const auto& view : uILandViews) {
        if (view->IsUnlocked()) continue;
        TweenFade(openMapEffect_, *view->canvasGroup, 1, kRevealTime);
        // Only locked lands wait: the third starts after 0.15 seconds and is done at 0.5.
        co_await Seconds(kRevealInterval);
    }
}

Sprite MapManager::LoadLandSprite(int landID, bool isUnlocked) {
    return Sprite::Load(fmt::format("Graphics/Map/{}_{}", landID, isUnlocked ? 2 : 1));
}

}  // namespace game
