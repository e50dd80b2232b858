#pragma once

/// The cases of the benchmark. Each runs in a process of its own, and so starts with nothing cached.

#include "engine/render/raster.h"

namespace bench {

struct Setup {
    engine::PixelPoint windowSize;
    /// When the process was asked for, on the clock of `WallMilliseconds`.
    double launchTime = 0;
};

// engine_bench.cpp
void EngineFrame(const Setup& setup);
void Rebuild(const Setup& setup);

// board_bench.cpp
void BoardRules(const Setup& setup);
void LevelLoad(const Setup& setup);
void LongSession(const Setup& setup);

// window_bench.cpp
void FirstLaunch(const Setup& setup);
void LaterLaunch(const Setup& setup);
void Play(const Setup& setup);
void Popups(const Setup& setup);
void Screens(const Setup& setup);
void Rest(const Setup& setup);

}  // namespace bench
