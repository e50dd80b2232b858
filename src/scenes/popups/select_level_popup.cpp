/// The level select: a land's stars over a scrolling grid of its levels.

#include "game/popups/ui_select_level_popup.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::UISelectLevelPopup;

// Items are 138 wide, so neighbours stand 14 apart.
constexpr float kColumnPitch = 152;

game::UISelectLevelItem& AddLevelItem(SceneObject& row, int column) {
    // Centres the row whatever the number of columns. Five columns, for example, would stand at
    // -304, -152, 0, 152 and 304. Casting before the halving keeps the half pitch that an even
    // number needs.
    const float x = static_cast<float>(2 * column + 1 - UISelectLevelPopup::numberOfCellsPerRow) / 2 * kColumnPitch;
    Button& button = TextButton(row, "Item" + std::to_string(column + 1), "", Tone::Second, At({x, 16}, {138, 144}));
    auto& item = button.Object().Add<game::UISelectLevelItem>();
    button.onClick.Wire(item, &game::UISelectLevelItem::OnButtonClick);

    // The button was made with an empty label, which is picked up here before other children join
    // it. It is then placed anew with 24 free at the bottom, where the stars go.
    item.levelTxt = button.Object().GetInChildren<Text>();
    Put(item.levelTxt->Object(), Filling(12, 0, 12, 24));
    item.lockIcon = Picture(button.Object(), "Lock", Symbol(Glyph::Lock), At({0, 14}, {68, 68})).Object();
    item.starsActive = AddStarMarks(button.Object(), {0, -68}, 48);
    return item;
}

// Items are appended from left to right, so an item's index in the cell is its column. The loop
// and the centring in AddLevelItem use the same constant and must go on doing so.
void BuildRow(SceneObject& row) {
    auto& cell = row.Add<game::UISelectLevelCell>();
    for (int column = 0; column < UISelectLevelPopup::numberOfCellsPerRow; ++column) {
        cell.uISelectLevelItems.emplace_back(AddLevelItem(row, column));
    }
}

}  // namespace

void BuildSelectLevelPopup(game::UIPopupController& popups) {
    auto& popup = AddSlidingPopup<UISelectLevelPopup>(popups, game::PopupKind::SelectLevel, "SelectLevelPopup",
                                                      "Levels", {kPopupWidth, 1190});
    SceneObject& card = *popup.popupContent;
    CloseButton(card).onClick.Wire(popup, &UISelectLevelPopup::ClosePopupClick);
    popup.starCountTxt = Counter(card, "StarCount", Sprite::Load("Graphics/UI/star"), At({0, -156}, {310, 80}, kTop));

    // Four and a half rows high: the half row shows that there is more.
    Image& well = Picture(card, "Well", Rounded(36), Filling(48, 220, 48, 54), kCardWell.WithAlpha(0.5f));
    // The card's 1190 less 220 and 54 leaves 916 for the well, and the margins of 8 leave 900 for
    // the list.
    popup.scroller = Group(well.Object(), "Levels", Filling(0, 8, 0, 8)).Add<RecyclingList>();
    PrepareScrolling(*popup.scroller, 0);
    // Rows are not built here: the list gets a template whose builder is BuildRow.
    popup.levelItemCellView = Template("LevelItem", BuildRow);
}

}  // namespace scenes
