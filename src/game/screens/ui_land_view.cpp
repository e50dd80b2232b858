/*
 * Keeps a land of the map in step with the player's progress. `Init` stores the record and wires
 * the button, then leaves the rest to `RefreshUI`, which can be called again as progress grows.
 * The first refresh that finds the land reached unlocks it and spawns its labels; later ones reuse
 * them. Nothing here locks a land again.
 */
#include "game/screens/ui_land_view.h"

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "game/data/game_define.h"
#include "game/data/player_data.h"
#include "game/popups/ui_select_level_popup.h"
#include "game/screens/map_manager.h"
#include "game/screens/star_marks.h"
#include "game/sound/sound_manager.h"
#include "game/tracking/screen_events.h"

namespace game {
namespace {

constexpr float kLevelLabelRise = 98;
constexpr float kStarLabelRise = 50;

}  // namespace

bool IsLevelReached(int levelID) {
    return GameDefine::UNLOCK_ALL_LEVELS || levelID <= PlayerData::Instance()->FrontierLevelID();
}

std::string LandStarsText(const StarMapData& land) {
    // Both ends of the range count, so levels 1 to 20 offer 20 * 3 = 60 stars.
    const int offered = (land.max - land.min + 1) * kStarsPerLevel;
    return fmt::format("{}/{}", PlayerData::Instance()->GetLandTotalStars(land), offered);
}

void UILandView::Init(const StarMapData& data) {
    starMap_ = data;
    landName->text = data.name;
    landButton_ = Object().Get<Button>();
    landButton_->onClick.Wire(*this, &UILandView::OnLandButtonClick);
    RefreshUI();
}

void UILandView::RefreshUI() {
    // The land opens as soon as its first level is reached. Testing the flag first keeps the
    // labels from being spawned twice.
    if (!isUnlocked_ && IsLevelReached(starMap_.min)) Unlock();
    pathObj->SetActive(isUnlocked_);
    landButton_->SetInteractable(isUnlocked_);
    // The labels exist only after `Unlock`, so a locked land has to leave before they are used.
    if (!isUnlocked_) return;
    levelUIElement_->elementText->text = fmt::format("Lv.{}~{}", starMap_.min, starMap_.max);
    starUIElement_->elementText->text = LandStarsText(starMap_);
}

void UILandView::Unlock() {
    isUnlocked_ = true;
    landImg->sprite = MapManager::LoadLandSprite(starMap_.id, true);
    levelUIElement_ = SpawnLabel(levelLabelTemplate, kLevelLabelRise);
    starUIElement_ = SpawnLabel(starLabelTemplate, kStarLabelRise);
}

UILandElement* UILandView::SpawnLabel(const Template& label, float aboveName) {
    SceneObject& object = Pool::Spawn(label, {}, &Object());
    object.SetLocalPosition(landName->Object().LocalPosition() + Vec2(0, aboveName));
    return object.Get<UILandElement>();
}

void UILandView::OnLandButtonClick() {
    UIPopupController& popups = *UIPopupController::Instance();
    // The popup is told which land was tapped before it is shown, since the same kind of popup
    // serves them all.
    popups.GetPopup<UISelectLevelPopup>(PopupKind::SelectLevel)->InitPopupLevelData(starMap_);
    PlaySound(TypeAudio::Eff_Button);
    popups.DoShowPopup(PopupKind::SelectLevel, true);
    TrackEvent("level_select_popup_click");
}

}  // namespace game
