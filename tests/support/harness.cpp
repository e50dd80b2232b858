/*
 * Drives a whole application frame by frame from a test. Launching records which scene to start
 * with and builds the application, without running a frame. Input is injected into the host and
 * followed by Step, so the frames run before the call returns. The waits are loops around Step
 * that differ in the clock they obey, and lookups search the scene tree from its root. Logs and
 * sounds are read from the host, which outlives each application. Step and WantsToQuit use the
 * application unchecked, so they need a launch first.
 */
#include "support/harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/configuration.h"
#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "engine/host/process.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/storage/resources.h"
#include "engine/ui/widgets.h"

namespace support {
namespace {

using Kind = HostEvent::Kind;

// mkdtemp writes the chosen name over the six X's in place, so `name` is the new folder once it
// succeeds. When the preferred parent cannot be used, the system's temporary folder is tried next.
std::string MakeTemporaryFolder(const std::string& preferredParent) {
    for (const std::filesystem::path& parent : {{preferredParent}, std::filesystem::temp_directory_path()}) {
        std::string name = parent / "twinpath-XXXXXX";
        if (mkdtemp(name.data())) return name;
    }
    std::abort();
}

// Searches depth first, and leaves out all that lies under an inactive object. A matching name
// uses up the first part of the path; if the rest is not found below it, the whole path is tried
// there again. For "a/b" on a tree a > x > b, the a matches, then "b" is looked for through x and
// found.
SceneObject* FindActive(const SceneObject& under, std::string_view path) {
    const auto slash = path.find('/');
    for (const auto& child : under.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->Name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child.get();
            if (SceneObject* found = FindActive(*child, path.substr(slash + 1))) return found;
        }
        if (SceneObject* found = FindActive(*child, path)) return found;
    }
    return nullptr;
}

}  // namespace

Harness::Harness(const std::string& dataParent)
    : dataFolder(MakeTemporaryFolder(dataParent)), assetFolder(Resources::FindFolder()) {}

Harness::~Harness() {
    // The application goes first, so that it is not using the folder during the removal. The error
    // code keeps a failed removal from throwing out of the destructor.
    Quit();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void Harness::Launch(std::string_view scene) {
    scene_ = scene;
    // Otherwise Start, and each Relaunch after it, would add the scene of an earlier test build
    // again.
    build_ = nullptr;
    Start();
}

void Harness::Launch(std::function<void()> build) {
    scene_ = "Test";
    build_ = std::move(build);
    Start();
}

void Harness::Start() {
    // The old application is destroyed before the new one is made, so the two never have the data
    // folder open together.
    Quit();
    // On the heap that the game has, whose tuning its process makes.
    Process::TuneHeap();
    ApplicationConfig config = app::Configure(dataFolder, assetFolder, settings);
    if (build_) config.scenes.push_back({scene_, build_});
    if (!scene_.empty()) config.firstScene = scene_;
    // The configured hook is copied into the new one before it is replaced, and still runs first.
    config.onLaunch = [this, onLaunch = config.onLaunch] {
        if (onLaunch) onLaunch();
        if (beforeScene) beforeScene();
    };
    application_ = std::make_unique<Application>(RunningHost(), std::move(config));
}

void Harness::Quit() {
    application_.reset();
}

void Harness::Relaunch() {
    Start();
}

bool Harness::WantsToQuit() const {
    return application_->WantsToQuit();
}

void Harness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host.WaitForNextFrame();
        RunFrame(*application_);
    }
}

void Harness::Wait(double seconds) {
    // To the nearest frame: with a frameTime of 0.02, 1.5 seconds are 75 frames, even if the
    // division falls just short.
    Step(static_cast<int>(std::lround(seconds / host.frameTime)));
}

bool Harness::WaitUntil(const std::function<bool()>& done, double timeout) {
    const double deadline = host.RealTime() + timeout;
    while (!done()) {
        // Looked at after `done`, so a condition that the last frame fulfils still counts, and one
        // that holds already costs no frame.
        if (host.RealTime() >= deadline) return false;
        Step();
    }
    return true;
}

bool Harness::WaitForThreads(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Frames follow the host's clock, so without a real pause this loop would spin while the
        // other threads work.
        std::this_thread::sleep_for(2ms);
        Step();
    }
    return true;
}

void Harness::Pause() {
    host.Inject({Kind::Paused});
    Step();
}

void Harness::Resume() {
    host.Inject({Kind::Resumed});
    Step();
}

void Harness::SetFocus(bool focused) {
    host.Inject({focused ? Kind::FocusGained : Kind::FocusLost});
    Step();
}

void Harness::Resize(int width, int height) {
    host.display.size = {width, height};
    // A size set before the launch is simply there when the application starts; Step would have
    // nothing to run.
    if (IsRunning()) Step();
}

void Harness::MoveCalendar(double hours) {
    host.localTime.ticks += std::llround(hours * 3600 * DateTime::kTicksPerSecond);
}

SceneObject* Harness::Find(std::string_view path) {
    return FindActive(Scene::Root(), path);
}

std::string Harness::TextOf(std::string_view path) {
    const SceneObject* object = Find(path);
    const Text* text = object ? object->GetInChildren<Text>() : nullptr;
    return text ? text->text : "";
}

Vec2 Harness::ScreenPointOf(const SceneObject& object) {
    // Under a canvas the rectangle is already in screen coordinates. Anything else goes through
    // the main camera, which must then exist.
    if (object.GetInParents<Canvas>()) return object.WorldRect().Center();
    return Camera::Main()->WorldToScreen(object.Position());
}

bool Harness::CanTap(const SceneObject& object) {
    if (const auto* button = object.Get<Button>(); button && !button->AcceptsInput()) return false;
    const SceneObject* hit = Input::ObjectAt(ScreenPointOf(object));
    // The hit may be a child, such as a label on a button. Something else lying on top makes this
    // false.
    return hit && hit->IsWithin(object);
}

bool Harness::CanTap(std::string_view path) {
    const SceneObject* object = Find(path);
    return object && CanTap(*object);
}

void Harness::TapScreen(Vec2 screen) {
    host.Inject({Kind::PointerDown, screen});
    host.Inject({Kind::PointerUp, screen});
    Step();
}

void Harness::TapWorld(Vec2 world) {
    TapScreen(Camera::Main()->WorldToScreen(world));
}

bool Harness::Tap(std::string_view path, double timeout) {
    Rect before;
    const auto isReady = [&] {
        const SceneObject* object = Find(path);
        if (!object) return false;
        // Still enough to aim at: a button may pulse for attention for ever.
        const Rect now = object->WorldRect();
        // `before` outlives each look, so this compares the centre with that of the previous look:
        // a move of 0.4 passes, one of 0.5 does not.
        const bool isStill = Distance(std::exchange(before, now).Center(), now.Center()) < 0.5f;
        return isStill && CanTap(*object);
    };
    if (!WaitUntil(isReady, timeout)) return false;
    // Found anew, as isReady keeps no pointer. No frame has run since it held, so the object is
    // still there.
    Tap(*Find(path));
    return true;
}

void Harness::Drag(Vec2 fromScreen, Vec2 toScreen, int frames) {
    host.Inject({Kind::PointerDown, fromScreen});
    // The press shares the frame of the first move, and the release has a frame of its own. From 0
    // to 100 in 4 frames, the moves go to 25, 50, 75 and 100, and a fifth frame releases.
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        host.Inject({Kind::PointerMove, Lerp(fromScreen, toScreen, share)});
        Step();
    }
    host.Inject({Kind::PointerUp, toScreen});
    Step();
}

void Harness::Wheel(Vec2 screen, float notches) {
    host.Inject({Kind::Wheel, screen, notches});
    Step();
}

void Harness::Type(std::string text) {
    host.Inject({.kind = Kind::Text, .text = std::move(text)});
    Step();
}

bool Harness::Screenshot(const std::string& file) {
    return SaveScreenshot(file);
}

int Harness::CountLogged(std::string_view text) const {
    const auto mentions = [text](const auto& line) { return line.message.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(host.log.begin(), host.log.end(), mentions));
}

std::vector<std::string> Harness::Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : host.log) {
        if (line.level == LogLevel::Error) errors.push_back(line.message);
    }
    return errors;
}

int Harness::CountPlayed(std::string_view name) const {
    // Only the end is compared, so "win.ogg" would count "twin.ogg" too; a leading slash rules
    // that out.
    const auto isIt = [name](const auto& sound) { return sound.clip.ends_with(name); };
    return static_cast<int>(std::count_if(host.sounds.begin(), host.sounds.end(), isIt));
}

}  // namespace support
