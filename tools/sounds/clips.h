#pragma once

#include <string_view>
#include <vector>

#include "sounds/track.h"

namespace sounds {

/// A finished sound, named after its `TypeAudio` member.
struct Clip {
    std::string_view name;
    Track track;
};

/// The background loop.
[[nodiscard]] Clip MakeMusic();

/// Every sound that plays once.
[[nodiscard]] std::vector<Clip> MakeEffects();

}  // namespace sounds
