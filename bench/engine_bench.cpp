// The engine alone, on a scene of 500 objects, and the time that a change takes to build.

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "allocations.h"
#include "bare_sdl_loop.h"
#include "cases.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"
#include "engine/render/world_renderers.h"
#include "engine/time/tween.h"
#include "figures.h"
#include "scenes/kit/kit.h"
#include "support/harness.h"

namespace bench {
namespace {

using namespace engine;
namespace kit = scenes::kit;

constexpr int kColumns = 12;
/// Each is two objects.
constexpr int kTiles = 250;
// The labels in `EngineFrame` spell out this number and that of the objects as text, so they have
// to change along with the constants.
constexpr int kFrames = 500;

SceneObject& AddTile(int index, const SpriteAtlas& pictures) {
    SceneObject& tile = SceneObject::Create("Tile");
    // Rows fill from the left, centred on the origin: tile 25 is in column 1 of row 2 and lands at
    // (-4.5, -8). The last, 249, is in row 20, at a height of 10.
    tile.SetPosition(Vec2(index % kColumns, index / kColumns) - Vec2(5.5f, 10));
    tile.Add<SpriteRenderer>().sprite = kit::TileFace(kit::Tone::Card);
    auto& picture = tile.AddChild("Picture").Add<SpriteRenderer>();
    // The names in the atlas count from 1. When there are more tiles than pictures, the names
    // start over.
    picture.sprite = pictures.Get(std::to_string(index % pictures.Count() + 1));
    picture.size = Vec2(0.75f);
    return tile;
}

// The first `tweens` tiles are animated and the rest stand still, so 0 builds a scene without any
// tween.
void BuildBoard(int tweens) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.orthographicSize = 11.3f;
    kit::Backdrop(kit::AddCanvas(nullptr, "Background", kit::order::kBackground).Object(), "Theme",
                  "Graphics/Themes/1");
    const auto pictures = SpriteAtlas::Load("Items/image1");
    for (int i = 0; i < kTiles; ++i) {
        SceneObject& tile = AddTile(i, *pictures);
        if (i >= tweens) continue;
        // Even tiles change their scale and odd ones their position, so 100 tweens are 50 of each.
        // They loop forever, as one that ended would leave less work for the later frames.
        Tween tween = i % 2 == 0 ? TweenScale(&camera, tile, 0.7f, 1) : TweenMove(&camera, tile, -tile.Position(), 1);
        tween.SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    kit::Label(kit::AddCanvas(nullptr, "Bar", kit::order::kScreens).Object(), "Level", "LEVEL 27", 60, kit::At({}));
}

/// Leaves every picture cached.
void Launch(support::Harness& harness, int tweens) {
    harness.host.drawsEveryFrame = true;
    harness.Launch([tweens] { BuildBoard(tweens); });
    std::ignore = CaptureFrame();
    harness.Step(kFrames);
}

// Returns how many times as long the engine takes: 900 ms against 600 ms gives 1.5. The two take
// turns within each round, so a slower spell of the machine weighs on both.
double DrawingAgainstBareSdl(support::Harness& harness) {
    DrawList list;
    DrawFrame(list);
    const BareSdlLoop bareLoop(list);
    Raster frame(list.size);
    double ours = 0;
    double bare = 0;
    for (int round = 0; round < kFrames; ++round) {
        harness.Step();
        // Making the list counts as drawing. The step before it does not.
        ours += MillisecondsOf([&] {
            DrawFrame(list);
            Render(list, frame.Bounds(), frame);
        });
        bare += MillisecondsOf([&] { bareLoop.Draw(); });
    }
    return ours / bare;
}

}  // namespace

void EngineFrame(const Setup& setup) {
    support::Harness harness;
    harness.host.display.size = setup.windowSize;
    Launch(harness, 0);
    // `Launch` has already stepped through 500 frames, so what the first frames allocate once is
    // not counted. Only this thread's allocations are.
    const std::int64_t before = AllocationCount();
    harness.Step(kFrames);
    const auto allocations = static_cast<double>(AllocationCount() - before);
    ReportAtMost(0, "allocations in 500 idle frames", allocations, "");

    Launch(harness, 100);
    // `Launch` turned drawing on for every frame; left on, it would be part of the figure.
    harness.host.drawsEveryFrame = false;
    ReportAtMost(0.2, "500 objects and 100 tweens, before drawing", MillisecondsOf([&] { harness.Step(); }, kFrames),
                 "ms");
    ReportAtMost(1.5, "drawing them against a bare SDL loop", DrawingAgainstBareSdl(harness), "times");
}

void Rebuild(const Setup& /*setup*/) {
    namespace fs = std::filesystem;
    // The build folder is taken to be the one that holds this executable.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    fs::current_path(build);
    for (const char* file : {"game/flow/manager.cpp", "scenes/popups/shop_popup.cpp", "engine/storage/json.cpp"}) {
        // Only the time stamp changes, which is enough for the file to be compiled again.
        fs::last_write_time(fs::path(TWINPATH_SOURCE_FOLDER) / file, fs::file_time_type::clock::now());
        const double start = WallMilliseconds();
        // With its contents unchanged, ccache would answer from its store. The wall clock is used
        // because compilers run in processes of their own, which `ThreadMilliseconds` does not
        // see.
        Require(std::system("CCACHE_DISABLE=1 cmake --build . --target twinpath >/dev/null") == 0, "a build");
        ReportAtMost(15, fmt::format("after touching {}", file), (WallMilliseconds() - start) / 1000, "s");
    }
}

}  // namespace bench
