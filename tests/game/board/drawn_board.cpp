/*
 * Turns drawn rows into a running board and reads the board back in the same notation. Deal passes
 * the tiles and the places of special ones as a saved level, has the board built from it and then
 * clears that data. Match and ExpectTilesOnTheirCells work on whatever board is in play.
 */
#include "drawn_board.h"

#include "game/popups/ui_popup_base.h"

namespace game {

using rules::Grid;

void DrawnBoard::Deal(const Rows& rows, const LevelDataNew& level, CurrentLevelData specials, int pictures) {
    if (!IsRunning()) StartLevel(kPlainLevel);
    specials.hasData = true;
    specials.bombCardCount = level.boom;
    specials.hammerPropCount = level.props.empty() ? 0 : level.props[2];
    for (const std::string& row : rows) {
        for (const char mark : row) {
            // The letters count from 0, so A becomes 0 and C becomes 2.
            specials.datas.push_back(mark == '.' ? Grid::kEmpty : mark == '#' ? Grid::kBrick : mark - 'A');
        }
    }
    Player().SetCurrentUserLevel(specials);
    FactoryImage& holder = ControllerFactory::Instance()->CreateFactory();
    holder.LoadSpritesToList(AtlasData{.packid = {1}, .count = {pictures}});
    // `row` takes the length of a row and `col` the number of rows: ABC over BAC gives 3 and 2. At
    // least one row is needed.
    const ShapeData shape{.row = static_cast<int>(rows[0].size()), .col = static_cast<int>(rows.size())};
    Board().CreateLevel(kPlainLevel, holder, level, shape);
    Board().ClearCurrentLevelData();
    Step();
}

DrawnBoard::Rows DrawnBoard::Drawing() {
    const Grid grid = support::Bot::Look();
    Rows rows(grid.Rows());
    for (int slot = 0; const int value : grid.Values()) {
        rows[grid.CellOf(slot++).y] += value == Grid::kEmpty   ? '.'
                                       : value == Grid::kBrick ? '#'
                                                               : static_cast<char>('A' + value);
    }
    return rows;
}

void DrawnBoard::Match(rules::Cell first, rules::Cell second) {
    // A failure here ends Match without a tap, but not the test that called it.
    ASSERT_TRUE(bot.WaitForTurn());
    bot.Tap({first, second});
}

void DrawnBoard::ExpectTilesOnTheirCells() {
    // Catches a tile known to the map or to the screen alone, which the loop could miss.
    EXPECT_EQ(std::ssize(Board().Map().Tiles()), TileCount());
    for (const auto& item : Board().ItemList()) {
        EXPECT_EQ(Board().ItemAt(item->Cell()), item.Get());
        EXPECT_LT(Distance(item->Object().Position(), Board().CentreOf(item->Cell())), 0.001f) << item->Object().Name();
    }
}

bool DrawnBoard::IsOpen(std::string_view popup) {
    const SceneObject* object = Find(popup);
    return object && object->Get<UIPopupBase>()->IsOpen();
}

}  // namespace game
