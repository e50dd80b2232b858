#pragma once

#include "art/files.h"

namespace art {

/// The thirty butterflies: a tile picture each, and the wing that the butterfly rig flaps.
void MakeButterflies(Files& files);

/// The locked and the unlocked picture of every land of the star map.
void MakeLands(Files& files);

/// A framed portrait of every theme in Graphics/Themes/themes.json.
void MakeThemePreviews(Files& files);

}  // namespace art
