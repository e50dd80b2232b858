#pragma once

/// The level select: a scrolling grid of one land's levels with their stars.

#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/data/tables.h"
#include "game/popups/ui_popup_base.h"
#include "game/screens/star_marks.h"

namespace game {

struct LevelDataView {
    int levelID = 0;
};

/// A level's button.
class UISelectLevelItem final : public Component {
public:
    /// Null hides the button.
    void Init(const LevelDataView* levelDataView);
    void OnButtonClick();

    Ref<Text> levelTxt;
    Ref<SceneObject> lockIcon;
    StarMarks starsActive;

private:
    int levelID_ = 0;
};

/// A row of the grid.
class UISelectLevelCell final : public Component {
public:
    void Init(const std::vector<LevelDataView>& data, int startingIndex);

    std::vector<Ref<UISelectLevelItem>> uISelectLevelItems;
};

class UISelectLevelPopup final : public UIPopupBase, public ListDataSource {
public:
    static constexpr int numberOfCellsPerRow = 5;
    static constexpr float kRowHeight = 200;

    void InitPopupLevelData(const StarMapData& data);
    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;
    void ClosePopupClick();
    /// Hides the popup and then starts the level.
    void ChooseLevel(int levelID);

    [[nodiscard]] int GetNumberOfCells(RecyclingList& list) override;
    [[nodiscard]] float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return kRowHeight; }
    SceneObject& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

    Ref<RecyclingList> scroller;
    Template levelItemCellView;
    Ref<Text> starCountTxt;

private:
    std::vector<LevelDataView> levelDatasView_;
};

}  // namespace game
