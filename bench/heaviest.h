#pragma once

/// Where the game has the most to do.

namespace bench {

/// Fills the store as a player who has won every level but the last with three stars, and has had today's gift.
void StoreVeteran();
/// The level with the most tiles. Needs the game's scene.
[[nodiscard]] int FullestLevel();

}  // namespace bench
