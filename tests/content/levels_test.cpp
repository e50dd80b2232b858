/*
 * Checks the level, atlas and shape data against the rules that play depends on: sound records,
 * boards that can be joined up, fair time limits, packs with enough pictures, and well mixed
 * challenges. The Levels fixture reads the three tables afresh for each test and loads shapes on
 * demand into a cache, which the tests reach through a level record. Path finding and star scoring
 * come from the game's own rules code, so the tutorial is played through here as real moves.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "content/tables.h"
#include "rules/path_search.h"
#include "rules/reward_text.h"
#include "rules/stars.h"

namespace content {
namespace {

using rules::Cell;
using rules::Grid;

// This pack is held to 6 drawn pictures where the others may give 30, so an atlas can list it only
// at a position with small counts.
constexpr int kButterflyPack = 34;

Grid LoadShape(int id) {
    const json shape = Load("Shapes/Shape" + std::to_string(id));
    std::vector<int> cells = Ints(shape, "datas");
    EXPECT_EQ(std::ssize(cells), Int(shape, "row") * Int(shape, "col")) << "shape " << id;
    for (int& code : cells) {
        // Shape 1 keeps its codes as fixed pictures, with 0 for an empty cell. In the other shapes
        // 0 is a tile still without a picture, 1 is empty and 2 is a brick; any other code makes
        // at() throw, which fails the test.
        code = id == 1 ? (code == 0 ? Grid::kEmpty : code) : std::array{0, Grid::kEmpty, Grid::kBrick}.at(code);
    }
    return {Int(shape, "row"), Int(shape, "col"), cells};
}

bool Shifts(const json& level) {
    return level.value("up", false) || level.value("down", false) || level.value("left", false) ||
           level.value("right", false);
}

bool SharesAPack(const json& atlas, const json& other) {
    const json& packs = atlas.at("packid");
    return std::ranges::any_of(other.at("packid"),
                               [&](const json& pack) { return std::count(packs.begin(), packs.end(), pack) > 0; });
}

class Levels : public testing::Test {
protected:
    // The reference stays valid while further shapes are loaded, since a std::map does not move
    // its elements. Callers may therefore hold one shape while they ask for another.
    const Grid& ShapeOf(const json& level) {
        const int id = Int(level, "shapeid");
        if (!shapes.contains(id)) shapes[id] = LoadShape(id);
        return shapes[id];
    }
    int Tiles(const json& level) { return static_cast<int>(ShapeOf(level).Tiles().size()); }
    const json& AtlasOf(const json& level) { return atlases.at(Int(level, "atlasid")); }

    template <typename Predicate>
    int FirstLevelWith(Predicate predicate) {
        // The result counts from one, like the level ids. When nothing matches it is one more than
        // the number of levels.
        return static_cast<int>(std::find_if(normal.begin(), normal.end(), predicate) - normal.begin()) + 1;
    }

    const json normal = Table("cfgLevels", "LevelDataList");
    const json challenge = Table("cfgChallengeLevels", "LevelDataList");
    const json atlases = Table("cfgAtlas", "AtlasDataList");
    std::map<int, Grid> shapes;
};

TEST_F(Levels, EveryRecordIsSound) {
    ASSERT_EQ(normal.size(), kLevelCount);
    for (const json* table : {&normal, &challenge}) {
        int id = 0;
        for (const json& level : *table) {
            SCOPED_TRACE(level.dump());
            const Grid& shape = ShapeOf(level);
            const std::vector<int> counts = Ints(AtlasOf(level), "count");
            const int pictures = std::reduce(counts.begin(), counts.end());
            // Ids run 1, 2, 3 without gaps in both tables, which is what lets other tests find a
            // challenge level at id - 1.
            ASSERT_EQ(Int(level, "id"), ++id);
            // Only the first normal level may use shape 1, the one with fixed pictures. Comparing
            // addresses also rules that shape out for each challenge level.
            ASSERT_EQ(Int(level, "shapeid") == 1, &level == &normal.front());
            ASSERT_TRUE(shape.Columns() >= 2 && shape.Columns() <= 8 && shape.Rows() <= 12);
            ASSERT_TRUE(Tiles(level) >= 12 && Tiles(level) % 2 == 0);
            // On average a picture may cover at most 8 tiles: 50 tiles need 7 pictures, as 6 would
            // reach only 48.
            ASSERT_TRUE(pictures >= 2 && pictures * 8 >= Tiles(level));
            ASSERT_GT(Int(level, "score"), 0);
            // A missing difficulty counts as 8. Anything lower would make the bomb fuse zero,
            // because it is worked out with a whole division by 8.
            ASSERT_GE(level.value("difficulty", 8), 8);
            ASSERT_EQ(Shifts(level), Int(level, "movement") != 0);
            ASSERT_TRUE(!level.contains("props") || level["props"].size() == 3);
            ASSERT_TRUE(!level.contains("recover") || level["recover"].size() == 2);
        }
    }
}

TEST_F(Levels, BricksNeverKeepTwoCellsApart) {
    // Shifts and waves can bring a tile to any cell, so every shape is held to the stricter rule.
    for (const json* table : {&normal, &challenge}) {
        // Called only to fill the cache, so that the loop below checks each shape once however
        // many levels share it.
        for (const json& level : *table) ShapeOf(level);
    }
    // The board is a copy, so emptying it leaves the cached shape as it was.
    for (auto [id, board] : shapes) {
        for (const Cell tile : board.Tiles()) board.Set(tile, Grid::kEmpty);
        const std::vector<Cell> cells = board.EmptyCells();
        for (auto first = cells.begin(); first != cells.end(); ++first) {
            // The target has to be occupied while paths to it are sought, and is emptied again
            // before the next one. Each pair is tried once: an open board of 96 cells gives 4560
            // searches.
            board.Set(*first, 0);
            for (auto second = first + 1; second != cells.end(); ++second) {
                ASSERT_TRUE(rules::FindPath(rules::GridProbe(board), *second, *first)) << "shape " << id;
            }
            board.Set(*first, Grid::kEmpty);
        }
    }
}

TEST_F(Levels, TheFirstPlaysAsItsTutorialTeaches) {
    Grid board = ShapeOf(normal[0]);
    // The fixed codes serve as picture numbers in the first pack, so the highest must be below
    // that pack's count.
    EXPECT_LT(std::ranges::max(board.Values()), Ints(AtlasOf(normal[0]), "count").at(0));

    // Slots are listed in the order of play, and 0 segments means that no path may exist yet.
    // Slots 1 and 7 are refused at first, then joined with two segments once 2 and 3 are gone. The
    // six pairs that do match clear the board.
    const struct {
        int first;
        int second;
        int segments;
    } steps[] = {{11, 13, 1}, {8, 19, 2}, {0, 4, 3}, {1, 7, 0}, {2, 3, 1}, {1, 7, 2}, {6, 15, 2}};
    int score = 0;
    for (const auto& step : steps) {
        const Cell first = board.CellOf(step.first);
        const Cell second = board.CellOf(step.second);
        ASSERT_EQ(board.At(first), board.At(second));
        const auto path = rules::FindPath(rules::GridProbe(board), second, first);
        ASSERT_EQ(path ? path->numberLine : 0, step.segments) << "slot " << step.first;
        if (!path) continue;
        score += path->CellCount();
        board.Set(first, Grid::kEmpty);
        board.Set(second, Grid::kEmpty);
    }
    EXPECT_TRUE(board.Tiles().empty());
    EXPECT_EQ(rules::StarsFor(score, rules::ThresholdsFor(Int(normal[0], "score"))), 3);
}

TEST_F(Levels, EachFeatureArrivesWithItsTutorial) {
    EXPECT_EQ(
        FirstLevelWith([&](const json& level) { return std::ranges::count(ShapeOf(level).Values(), Grid::kBrick); }),
        5);
    EXPECT_EQ(FirstLevelWith(Shifts), 7);
    EXPECT_EQ(FirstLevelWith([](const json& level) { return Int(level, "boom") > 0; }), 9);
    EXPECT_EQ(FirstLevelWith([](const json& level) { return level.contains("props"); }), 12);
    for (const int pack : {11, 13, kButterflyPack}) {
        EXPECT_LE(FirstLevelWith([&](const json& level) {
                      // The braces build a small atlas record holding just this pack, so that the
                      // same comparison can be used.
                      return SharesAPack(AtlasOf(level), {{"packid", {pack}}});
                  }),
                  30);
    }
    for (int movement = 0; movement <= 6; ++movement) {
        EXPECT_LE(FirstLevelWith([&](const json& level) { return Int(level, "movement") == movement; }), 30);
    }
}

TEST_F(Levels, NeighboursDifferAndShapesAreMany) {
    // The column count is part of the key because equal cell lists can be different drawings: 12
    // cells may be 3 by 4 or 2 by 6. Two shape ids with the same drawing count once.
    std::set<std::pair<int, std::vector<int>>> drawings;
    for (std::size_t i = 1; i < normal.size(); ++i) {
        ASSERT_NE(Int(normal[i], "shapeid"), Int(normal[i - 1], "shapeid")) << normal[i];
        ASSERT_FALSE(SharesAPack(AtlasOf(normal[i]), AtlasOf(normal[i - 1]))) << normal[i];
        drawings.emplace(ShapeOf(normal[i]).Columns(), ShapeOf(normal[i]).Values());
    }
    EXPECT_GE(drawings.size(), 150);
}

TEST_F(Levels, ThreeSecondsAPairBeatTheClockAndTheBombs) {
    for (const json& level : normal) {
        const int pairs = Tiles(level) / 2;
        // With 30 pairs and a movenum of 3 this gives 22 shifts, so the level takes 3.0 * 29.5 +
        // 1.3 * 22 = 117.1 seconds and its time must be above 127.1.
        const int shifts = Shifts(level) ? std::max(pairs - 5 - std::max(Int(level, "movenum"), 1), 0) : 0;
        // The first pick starts the clock, and a shift holds the board for about 1.3 s.
        const double seconds = 3.0 * (pairs - 0.5) + 1.3 * shifts;
        ASSERT_GT(Int(level, "time"), seconds + 10) << level;
        if (Int(level, "boom") == 0) continue;
        // The division drops the remainder: difficulties 8 to 15 give 90 seconds and 16 gives 180.
        // The fuse has to outlast the estimated play yet end before the level's time does.
        const int fuse = level.value("difficulty", 8) / 8 * 90;
        ASSERT_TRUE(seconds < fuse && fuse < Int(level, "time")) << level;
    }
}

TEST_F(Levels, EveryAtlasCanBeDrawnAndChanged) {
    std::map<int, json> packs;
    for (const json& atlas : atlases) {
        ASSERT_EQ(atlas.at("packid").size(), atlas.at("count").size()) << atlas;
        for (const int id : Ints(atlas, "packid")) {
            if (!packs.contains(id)) packs[id] = Load("Items/image" + std::to_string(id)).at("pictures");
        }
    }
    EXPECT_GE(packs.size(), 16);
    std::set<std::string> pictures;
    for (const auto& [id, pack] : packs) {
        EXPECT_EQ(pack.size(), 30) << "pack " << id;
        for (const json& entry : pack) {
            std::string picture = entry.get<std::string>();
            // A mirrored emoji still counts as that emoji.
            if (picture.starts_with("Graphics/Tiles/")) picture = Load(picture).at("layers").at(0).at("picture");
            // The set spans all packs, so a picture may not turn up twice even in different ones.
            EXPECT_TRUE(pictures.insert(picture).second) << picture;
        }
    }

    // Changing images draws an atlas's counts from the packs of any other with as many.
    std::map<std::pair<std::size_t, std::size_t>, int> mostDrawn;
    for (const json& atlas : atlases) {
        const std::vector<int> counts = Ints(atlas, "count");
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Counts are compared by position among atlases with equally many packs. From {10, 4}
            // and {6, 8} the maxima are 10 and 8, and the packs of both must be able to supply
            // those. The maxima must be complete before the next loop uses them.
            int& most = mostDrawn[{counts.size(), i}];
            most = std::max(most, counts[i]);
        }
    }
    for (const json& atlas : atlases) {
        const std::vector<int> ids = Ints(atlas, "packid");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ASSERT_LE(mostDrawn.at({ids.size(), i}), ids[i] == kButterflyPack ? 6 : 30) << atlas;
        }
        const auto isAlternative = [&](const json& other) {
            // An atlas shares its packs with itself, so it can't pass as its own alternative.
            return other.at("packid").size() == ids.size() && !SharesAPack(atlas, other);
        };
        ASSERT_TRUE(std::any_of(atlases.begin(), atlases.end(), isAlternative)) << atlas;
    }
}

TEST_F(Levels, ChallengesMixTheThreeModes) {
    const auto modesOf = [](const json& level) {
        return std::array{level.contains("multilayer"), Int(level, "time") <= 50, level.contains("recover")};
    };
    for (const json& level : challenge) {
        EXPECT_EQ(std::ranges::count(modesOf(level), true), 1) << level;
        // These positions count from zero, while the lvIds further down count from one. A layer
        // may not have layers of its own.
        for (const int position : Ints(level, "multilayer"))
            EXPECT_FALSE(challenge.at(position).contains("multilayer"));
    }

    std::array<int, 2> ofKind{};
    std::set<int> challengeIds;
    for (const json& record : Table("cfbt_Challenge", "ChallengeDataList")) {
        // The kind is used as an index, so any value but 0 or 1 throws.
        ++ofKind.at(Int(record, "isHellMode"));
        EXPECT_TRUE(challengeIds.insert(Int(record, "id")).second) << record;
        const std::vector<int> ids = rules::ParseIds(record.value("lvIds", "")).value();
        std::set<std::array<bool, 3>> modes;
        // Each level has exactly one mode set, so three different entries mean that all three
        // modes occur among the five levels.
        for (const int id : ids) modes.insert(modesOf(challenge.at(id - 1)));
        EXPECT_EQ(Int(record, "lvNum"), 5) << record;
        EXPECT_TRUE(ids.size() == 5 && std::set(ids.begin(), ids.end()).size() == 5) << record;
        EXPECT_EQ(modes.size(), 3) << record;
    }
    EXPECT_GE(std::ranges::min(ofKind), 8);
}

}  // namespace
}  // namespace content
