/*
 * Turns a shape's codes into a grid of pictures, bricks and empty cells, and looks for faults in
 * shapes, atlases and saved levels. Under `Codes` this takes two passes: tiles are first entered
 * as picture 0, then `Deal` writes the real pictures over them. The `FaultOf` overloads return the
 * first fault found, and the one for saved levels begins with the check of the shape.
 */
#include "game/board/board_plan.h"

#include "engine/core/log.h"
#include "game/board/factory_image.h"
#include "game/flow/utilities.h"

namespace game {
namespace {

using rules::Grid;

/// The farthest that the path search looks.
constexpr int kLongestSide = 20;

// The remainder keeps a picture id inside the list: with 10 pictures, code 13 gives 3 and code 10
// gives 0. Without pictures the cell stays empty, which also avoids a division by zero.
int CellValue(int code, ShapeReading reading, int pictureCount) {
    if (reading == ShapeReading::Pictures) return code > 0 && pictureCount > 0 ? code % pictureCount : Grid::kEmpty;
    if (code == ShapeData::kTile) return 0;
    return code == ShapeData::kBrick ? Grid::kBrick : Grid::kEmpty;
}

// If fewer pictures than tiles are dealt, the tiles left over become empty cells.
void Deal(Grid& grid, int pictureCount) {
    const auto tiles = grid.Tiles();
    const auto pictures = rules::DealPictures(static_cast<int>(tiles.size()), pictureCount, MyUtility::Chance());
    for (std::size_t i = 0; i < tiles.size(); ++i) grid.Set(tiles[i], i < pictures.size() ? pictures[i] : Grid::kEmpty);
}

// `sID` counts from 1, so a value equal to the pack's count is still valid.
bool Exists(const SpriteSaveData& picture) {
    const auto pack = FactoryImage::GetSpriteAtlas(picture.pID);
    return pack && picture.sID >= 1 && picture.sID <= pack->Count();
}

}  // namespace

Grid PlanBoard(const ShapeData& shape, ShapeReading reading, int pictureCount) {
    Grid grid(shape.row, shape.col);
    for (int slot = 0; slot < std::ssize(grid.Values()); ++slot) {
        if (const int* code = EntryAt(shape.datas, slot)) {
            grid.Set(grid.CellOf(slot), CellValue(*code, reading, pictureCount));
        } else {
            Log::Info("Level error!!!");
        }
    }
    // Dealing has to wait for the whole grid, because it needs the final number of tiles.
    if (reading == ShapeReading::Codes) Deal(grid, pictureCount);
    return grid;
}

std::optional<std::string> FaultOf(const ShapeData& shape) {
    if (shape.row < 2 || shape.col < 1 || std::max(shape.row, shape.col) > kLongestSide) {
        return fmt::format("its shape is {} by {}", shape.row, shape.col);
    }
    if (std::ranges::count(shape.datas, ShapeData::kTile) < 2) return "its shape has no pair of tiles";
    return std::nullopt;
}

std::optional<std::string> FaultOf(const AtlasData& atlas) {
    if (atlas.packid.empty() || atlas.packid.size() != atlas.count.size()) return "its atlas lacks packs or counts";
    for (std::size_t i = 0; i < atlas.packid.size(); ++i) {
        // Asking for picture 1 tests both that the pack exists and that it is not empty.
        if (atlas.count[i] < 1 || !Exists({.sID = 1, .pID = atlas.packid[i]})) {
            return fmt::format("its atlas gets no picture from pack {}", atlas.packid[i]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FaultOf(const CurrentLevelData& saved, const ShapeData& shape) {
    // The shape is checked first, which keeps the product below small and positive.
    if (FaultOf(shape) || std::ssize(saved.datas) != shape.row * shape.col) return "it is of the wrong size";
    if (!std::ranges::all_of(saved.spriteSaveList, Exists)) return "it lists an unknown picture";

    std::vector<int> tilesByPicture(saved.spriteSaveList.size());
    for (const int value : saved.datas) {
        if (value == Grid::kEmpty || value == Grid::kBrick) continue;
        int* tiles = EntryAt(tilesByPicture, value);
        if (!tiles) return "a tile shows an unknown picture";
        ++*tiles;
    }
    // Tiles leave in pairs, so values 0, 0, 1, 1, 1 are refused: picture 1 has three tiles.
    if (std::ranges::any_of(tilesByPicture, [](int tiles) { return tiles % 2 != 0; })) return "a tile has no partner";
    if (std::ranges::all_of(tilesByPicture, [](int tiles) { return tiles == 0; })) return "it has no tiles";
    return std::nullopt;
}

}  // namespace game
