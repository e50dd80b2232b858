/// Draws the difficulty curve for the documentation.
#pragma once

#include <string>
#include <vector>

#include "levels/level.h"

namespace levels {

/// An SVG of the first levels one by one, and of the whole campaign in means.
[[nodiscard]] std::string PlotDifficulty(const std::vector<Level>& levels);

}  // namespace levels
