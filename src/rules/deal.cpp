/*
 * Deals shuffled picture ids to tiles in groups of four, and draws distinct picture numbers from a
 * pack.
 */
#include "rules/deal.h"

#include <algorithm>
#include <numeric>

namespace rules {
namespace {

constexpr int kGroupSize = 4;
constexpr int kPairSize = 2;

}  // namespace

std::vector<int> DealPictures(int tileCount, int pictureCount, const Chance& chance) {
    if (tileCount <= 0 || pictureCount <= 0) return {};

    const int groups = tileCount / kGroupSize;
    // Holds every picture even when there are fewer groups, so the shuffle chooses which are used:
    // 40 tiles and 15 pictures give 10 different ones.
    std::vector<int> pictures(std::max(groups, pictureCount));
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i] = i % pictureCount;
    Shuffle(pictures, chance);

    std::vector<int> ids;
    ids.reserve(tileCount);
    for (int group = 0; group < groups; ++group) ids.insert(ids.end(), kGroupSize, pictures[group]);
    // A remainder of 2 or 3 adds one pair, so 7 tiles get only 6 ids.
    if (tileCount % kGroupSize >= kPairSize) ids.insert(ids.end(), kPairSize, pictures.front());
    Shuffle(ids, chance);
    return ids;
}

std::vector<int> DrawPictureNumbers(int packSize, int count, const Chance& chance) {
    std::vector<int> remaining(std::max(packSize, 0));
    std::iota(remaining.begin(), remaining.end(), 1);

    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !remaining.empty()) {
        // Needs chance(n) to lie from 0 to n - 1.
        const auto number = remaining.begin() + chance(static_cast<int>(remaining.size()));
        drawn.push_back(*number);
        remaining.erase(number);
    }
    return drawn;
}

}  // namespace rules
