/// Shuffling, and dealing pictures to a board's tiles.
#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace rules {

/// Draws uniformly from 0 to `exclusiveMax` - 1.
using Chance = std::function<int(int exclusiveMax)>;

/// Fisher-Yates from the end of any indexable list.
template <typename List>
void Shuffle(List& list, const Chance& chance) {
    using std::swap;
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) swap(list[chance(count)], list[count - 1]);
}

/// One picture id below `pictureCount` for each tile, shuffled. Pictures come in fours, and the first drawn takes a
/// pair left over; with too few pictures the ids go round again. An odd tile gets none, nor does any without pictures.
[[nodiscard]] std::vector<int> DealPictures(int tileCount, int pictureCount, const Chance& chance);

/// `count` different picture numbers from 1 to `packSize`, in the order drawn; all of them when the pack is too small.
[[nodiscard]] std::vector<int> DrawPictureNumbers(int packSize, int count, const Chance& chance);

}  // namespace rules
