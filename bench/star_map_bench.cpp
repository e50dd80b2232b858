// The real star map at its heaviest, with every land unlocked and none of their art cached.

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/host/device.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "game/data/game_define.h"
#include "game/data/saved_records.h"
#include "game/flow/manager.h"
#include "game/screens/ui_loading.h"
#include "stopwatch.h"
#include "support/harness.h"

namespace bench {
namespace {

using namespace engine;

void StoreFinishedCampaign() {
    constexpr int kBest = game::GameDefine::LAST_LEVEL_ID - 1;
    game::UserStar stars;
    for (int level = 1; level <= kBest; ++level) stars.levelStars.push_back({level, 3});
    Prefs::SetInt("prefKeyBestLevelFinishID", kBest);
    Prefs::SetString("prefKeyUserStarData", ToJson(stars));
}

/// Opens the map and wheels down it for five seconds, some four lands a second.
void StarMap(benchmark::State& state) {
    constexpr double kFrameMilliseconds = 1000.0 / 60;
    constexpr float kNotchesPerFrame = -0.2f;
    support::Harness harness;
    harness.beforeScene = StoreFinishedCampaign;
    harness.Launch(game::UILoading::kGameScene);
    harness.Step();
    Raster pixels = CaptureFrame();
    DrawList list;
    const auto frame = [&] {
        harness.Wheel(Screen::Size() / 2.f, kNotchesPerFrame);
        DrawFrame(list);
        Render(list, pixels.Bounds(), pixels);
    };

    state.counters["opening_ms"] = MillisecondsOf([&] {
        game::Manager::Instance()->OpenMapSelect();
        frame();
    });
    std::vector<double> frames;
    for ([[maybe_unused]] auto round : state) {
        frames.push_back(MillisecondsOf(frame));
        // The art's own thread gets the time that it would have in a window.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMilliseconds - frames.back()));
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
}
BENCHMARK(StarMap)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
