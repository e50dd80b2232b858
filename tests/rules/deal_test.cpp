/*
 * Tests shuffling, dealing and drawing of pictures with scripted random sources in place of
 * chance, so that each result can be worked out by hand.
 */
#include "rules/deal.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

// Picks the last allowed index, so a shuffle swaps each element with itself and changes nothing.
int KeepOrder(int exclusiveMax) {
    return exclusiveMax - 1;
}

TEST(Deal, ShufflesFromTheEnd) {
    std::vector<int> asked;
    std::vector list{1, 2, 3, 4};
    Shuffle(list, [&](int exclusiveMax) {
        asked.push_back(exclusiveMax);
        return 0;
    });
    EXPECT_EQ(asked, (std::vector{4, 3, 2}));
    // Swapping with index 0 from the end gives 4 2 3 1, then 3 2 4 1, then 2 3 4 1.
    EXPECT_EQ(list, (std::vector{2, 3, 4, 1}));
}

TEST(Deal, PicturesComeInFoursAndGoRoundWhenTooFew) {
    const struct {
        int tiles;
        std::vector<int> tilesPerPicture;
    } cases[] = {{2, {2, 0}}, {6, {6, 0, 0}}, {8, {4, 4, 0}}, {20, {8, 8, 4}}, {30, {18, 12}}};
    for (const auto& [tiles, expected] : cases) {
        std::vector<int> counts(expected.size());
        for (const int id : DealPictures(tiles, static_cast<int>(expected.size()), KeepOrder)) ++counts.at(id);
        EXPECT_EQ(counts, expected) << tiles << " tiles";
    }
    EXPECT_TRUE(DealPictures(8, 0, KeepOrder).empty());
}

TEST(Deal, APackGivesNoPictureTwice) {
    EXPECT_EQ(DrawPictureNumbers(30, 3, KeepOrder), (std::vector{30, 29, 28}));
    // Asked for five out of two, it returns just the two.
    EXPECT_EQ(DrawPictureNumbers(2, 5, [](int) { return 0; }), (std::vector{1, 2}));
}

}  // namespace
}  // namespace rules
