/// Sets times, scores and bomb fuses from simulated play, and measures how they turn out.
#pragma once

#include <string>
#include <vector>

#include "levels/level.h"

namespace levels {

/// Fills in `time`, `score` and `difficulty`, and drops bombs that could never go off before the countdown ends.
void Calibrate(std::vector<Level>& levels);

/// A Markdown table of wins and stars at several speeds, from other games than those calibrated on.
[[nodiscard]] std::string MeasurePlay(const std::vector<Level>& levels);

}  // namespace levels
