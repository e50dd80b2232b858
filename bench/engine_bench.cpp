// The engine's speed, on scenes shaped like the game's. The window's cases need a display:
//     xvfb-run -s '-screen 0 1280x1100x24' build/full/twinpath_bench

#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "bare_sdl_loop.h"
#include "engine/host/window_host.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"
#include "engine/render/world_renderers.h"
#include "engine/time/tween.h"
#include "scenes/kit/kit.h"
#include "stopwatch.h"
#include "support/harness.h"

namespace bench {
namespace {

using namespace engine;
namespace kit = scenes::kit;

constexpr int kColumns = 12;
/// Each is two objects.
constexpr int kTiles = 250;
constexpr int kLands = 100;
constexpr int kWarmUpFrames = 30;

void Loop(Tween tween) {
    tween.SetLoops(Tween::kForever, LoopType::Yoyo);
}

SceneObject& AddTile(int index, const SpriteAtlas& pictures) {
    SceneObject& tile = SceneObject::Create("Tile");
    tile.SetPosition(Vec2(index % kColumns, index / kColumns) - Vec2(5.5f, 10));
    tile.Add<SpriteRenderer>().sprite = kit::TileFace(kit::Tone::Card);
    auto& picture = tile.AddChild("Picture").Add<SpriteRenderer>();
    picture.sprite = pictures.Get(std::to_string(index % pictures.Count() + 1));
    picture.size = Vec2(0.75f);
    return tile;
}

void BuildBoard(int tweens) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.orthographicSize = 11.3f;
    kit::Backdrop(kit::AddCanvas(nullptr, "Background", kit::order::kBackground).Object(), "Theme",
                  "Graphics/Themes/1");
    const auto pictures = SpriteAtlas::Load("Items/image1");
    for (int i = 0; i < kTiles; ++i) {
        SceneObject& tile = AddTile(i, *pictures);
        if (i >= tweens) continue;
        Loop(i % 2 == 0 ? TweenScale(&camera, tile, 0.7f, 1) : TweenMove(&camera, tile, -tile.Position(), 1));
    }
}

void BuildCaption() {
    kit::Label(kit::AddCanvas(nullptr, "Bar", kit::order::kScreens).Object(), "Level", "LEVEL 27", 60, kit::At({}));
}

void BuildStillBoard() {
    BuildBoard(0);
}

void BuildBusyBoard() {
    BuildBoard(100);
}

/// The most that is ever on screen: over the busy board a shade, turning rays, a growing card and a running count.
void BuildPopup() {
    BuildBusyBoard();
    Canvas& canvas = kit::AddCanvas(nullptr, "Popups", kit::order::kPopups);
    kit::Blocker(canvas.Object(), "Shade", kit::kShade.WithAlpha(0.7f));
    Image& rays = kit::Picture(canvas.Object(), "Rays", "Graphics/UI/rays", kit::At({0, 400}, {1000, 1000}));
    Loop(TweenRotate(&canvas, rays.Object(), 360, 8));
    SceneObject& card = kit::Card(canvas.Object(), "Card", "LEVEL 27", kit::At({}, {900, 1100}));
    Loop(TweenScale(&canvas, card, 0.8f, 0.5f));
    kit::TextButton(card, "Next", "Next", kit::Tone::Main, kit::At({0, -350}, {480, 180}));
    Text& score = kit::Label(card, "Score", "", 90, kit::At({}, {700, 140}));
    Loop(TweenValue(&canvas, 0, 90'000, 60, [&score](float value) { score.text = std::to_string(RoundToInt(value)); }));
}

void BuildMap() {
    constexpr float kSpacing = 520;
    Canvas& canvas = kit::AddCanvas(nullptr, "Map", kit::order::kScreens);
    kit::Backdrop(canvas.Object(), "Sky", "Graphics/ChallengeMap/NormalMapBG_0");
    SceneObject& lands = kit::Group(canvas.Object(), "Lands");
    for (int i = 0; i < kLands; ++i) {
        kit::Picture(lands, "Land", fmt::format("Graphics/Map/{}_{}", i + 1, i % 2 + 1),
                     kit::At({i % 2 == 0 ? -200 : 200, static_cast<float>(i - 1) * kSpacing}, {640, 640}));
    }
    TweenAnchoredMove(&canvas, lands, {0, -kSpacing * kLands}, 10).SetEase(Ease::Linear);
}

void FrameBeforeDrawing(benchmark::State& state) {
    support::Harness harness;
    harness.Launch(BuildBusyBoard);
    for ([[maybe_unused]] auto round : state) harness.Step();
}
BENCHMARK(FrameBeforeDrawing)->Unit(benchmark::kMillisecond);

/// With its draw list, and a text on screen.
void IdleFrame(benchmark::State& state) {
    support::Harness harness;
    harness.host.drawsEveryFrame = true;
    harness.Launch([] {
        BuildStillBoard();
        BuildCaption();
    });
    benchmark::DoNotOptimize(CaptureFrame());
    harness.Step(kWarmUpFrames);
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) harness.Step();
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

void DrawingAgainstBareSdl(benchmark::State& state) {
    support::Harness harness;
    harness.Launch(BuildBusyBoard);
    benchmark::DoNotOptimize(CaptureFrame());
    DrawList list;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        harness.Step();
        DrawFrame(list);
    }
    const BareSdlLoop bareLoop(list);
    Raster frame(list.size);
    double ours = 0;
    double bare = 0;
    for ([[maybe_unused]] auto round : state) {
        harness.Step();
        ours += MillisecondsOf([&] {
            DrawFrame(list);
            Render(list, frame.Bounds(), frame);
        });
        bare += MillisecondsOf([&] { bareLoop.Draw(); });
    }
    state.counters["engine_ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(DrawingAgainstBareSdl)->Unit(benchmark::kMillisecond);

/// Five seconds in a real window, from the frame in which the scene is built, with none of its art cached.
void InWindow(benchmark::State& state, void (*build)()) {
    const support::Harness folders;
    std::string reason;
    const auto host = WindowHost::Open({.title = "Benchmark", .size = PixelPoint(540, 960)}, reason);
    if (!host) return state.SkipWithError(reason.c_str());
    Application application(*host, {.dataFolder = folders.dataFolder,
                                    .assetFolder = folders.assetFolder,
                                    .scenes = {{"Benchmark", BuildCaption}},
                                    .firstScene = "Benchmark"});
    application.Frame();
    std::vector<double> frames;
    const double start = host->RealTime();
    std::clock_t processorWhenSettled = 0;
    double timeWhenSettled = 0;
    for ([[maybe_unused]] auto round : state) {
        frames.push_back(MillisecondsOf([&] {
            if (frames.empty()) Scene::Build(build);
            application.Frame();
        }));
        host->WaitForNextFrame();
        if (frames.size() != kWarmUpFrames) continue;
        processorWhenSettled = std::clock();
        timeWhenSettled = host->RealTime();
    }
    const double seconds = host->RealTime() - start;
    std::ranges::sort(frames);
    state.counters["fps"] = static_cast<double>(frames.size()) / seconds;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    const double processorSeconds = static_cast<double>(std::clock() - processorWhenSettled) / CLOCKS_PER_SEC;
    state.counters["core_percent"] = 100 * processorSeconds / (host->RealTime() - timeWhenSettled);
}

void FiveSeconds(benchmark::internal::Benchmark* run) {
    run->Iterations(300)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(InWindow, StillBoard, BuildStillBoard)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(InWindow, BusyBoard, BuildBusyBoard)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(InWindow, Popup, BuildPopup)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(InWindow, ScrollingMap, BuildMap)->Apply(FiveSeconds);

}  // namespace
}  // namespace bench
