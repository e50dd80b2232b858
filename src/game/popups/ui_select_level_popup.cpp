/*
 * Lays out a land's levels as rows of five in a recycling list. InitPopupLevelData builds the flat
 * list of levels, the scroller asks this popup for the row count and the rows, and each row hands
 * its buttons their entries. A tap travels from the button up to the popup, which hides and then
 * starts the level.
 */
#include "game/popups/ui_select_level_popup.h"

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "game/data/player_data.h"
#include "game/flow/manager.h"
#include "game/screens/ui_land_view.h"
#include "game/sound/sound_manager.h"

namespace game {

void UISelectLevelItem::Init(const LevelDataView* levelDataView) {
    // The object is switched both ways, because a recycled row may have hidden this button during
    // its last use.
    Object().SetActive(levelDataView != nullptr);
    if (!levelDataView) return;
    levelID_ = levelDataView->levelID;
    const LevelStar* record = PlayerData::Instance()->GetLevelStar(levelID_);
    // A level without a record shows no stars.
    ShowStars(starsActive, record ? record->star : 0);

    const bool isReached = IsLevelReached(levelID_);
    levelTxt->text = std::to_string(levelID_);
    levelTxt->Object().SetActive(isReached);
    lockIcon->SetActive(!isReached);
    Object().Get<Button>()->SetInteractable(isReached);
}

void UISelectLevelItem::OnButtonClick() {
    if (IsLevelReached(levelID_)) Object().GetInParents<UISelectLevelPopup>()->ChooseLevel(levelID_);
}

void UISelectLevelCell::Init(const std::vector<LevelDataView>& data, int startingIndex) {
    int index = startingIndex;
    // The index moves on even past the end of the data, where the lookup gives null and the button
    // hides. With 12 levels, the row starting at 10 shows two buttons and hides three.
    for (const auto& item : uISelectLevelItems) item->Init(EntryAt(data, index++));
}

void UISelectLevelPopup::InitPopupLevelData(const StarMapData& data) {
    starCountTxt->text = LandStarsText(data);
    levelDatasView_.clear();
    // Both ends are included: min 11 and max 20 give ten entries.
    for (int level = data.min; level <= data.max; ++level) levelDatasView_.push_back({level});
    // The reload comes after the list is rebuilt, since the scroller's row count is computed from
    // it.
    scroller->ReloadData();
}

void UISelectLevelPopup::ShowPopup(bool doFadeIn) {
    scroller->SetDataSource(this, *this);
    SlideIn(doFadeIn);
}

void UISelectLevelPopup::HidePopup(bool doFadeOut) {
    SlideOut(doFadeOut, [this] { ClearMark(); });
}

void UISelectLevelPopup::ClosePopupClick() {
    PlaySound(TypeAudio::Eff_Button);
    HidePopup(true);
}

void UISelectLevelPopup::ChooseLevel(int levelID) {
    PlaySound(TypeAudio::Eff_Button);
    HideThen(true, [levelID] { Manager::Instance()->StartLevel(levelID); });
}

int UISelectLevelPopup::GetNumberOfCells(RecyclingList& /*list*/) {
    // Rounds up so that a partly filled row counts: 12 levels give 16 / 5 = 3 rows, 10 give 14 / 5
    // = 2, and none give 4 / 5 = 0.
    return (static_cast<int>(levelDatasView_.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

SceneObject& UISelectLevelPopup::GetCellView(RecyclingList& list, int dataIndex, int /*cellIndex*/) {
    // dataIndex counts rows, not levels: row 2 starts at entry 10.
    const int first = dataIndex * numberOfCellsPerRow;
    SceneObject& row = list.GetCellView(levelItemCellView);
    row.SetName(fmt::format("LevelItem_{} to {}", first, first + numberOfCellsPerRow - 1));
    row.Get<UISelectLevelCell>()->Init(levelDatasView_, first);
    return row;
}

}  // namespace game
