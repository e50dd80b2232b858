#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scene.h"

namespace support {

using namespace engine;

/// Runs the real program on the headless host, in a data folder of its own, and acts on it as a player would.
class Harness {
public:
    /// By default the data is kept in memory, as the store syncs to disk on every level load.
    Harness() : Harness("/dev/shm") {}
    explicit Harness(const std::string& dataParent);
    virtual ~Harness();

    /// Starts the program with one of its own scenes, by default the first. No frame has run yet.
    void Launch(std::string_view scene = {});
    /// The same with a scene made for the test.
    void Launch(std::function<void()> build);
    void Quit();
    /// Quits and starts as the last `Launch` did, on the same data folder.
    void Relaunch();
    [[nodiscard]] bool IsRunning() const { return application_ != nullptr; }
    /// Whether the program has asked to end.
    [[nodiscard]] bool WantsToQuit() const;

    void Step(int frames = 1);
    /// Steps through that much real time.
    void Wait(double seconds);
    /// Steps until `done`; false when `timeout` seconds pass first.
    bool WaitUntil(const std::function<bool()>& done, double timeout = 30);
    /// Steps until `done` while other threads or a server work, giving them up to 20 s on the wall clock. Each frame
    /// still counts for `host.frameTime`.
    bool WaitForThreads(const std::function<bool()>& done);

    void Pause();
    void Resume();
    void SetFocus(bool focused);
    void Resize(int width, int height);
    /// Moves the calendar alone, as setting the device's clock does.
    void MoveCalendar(double hours);

    /// The first active object of that name; "a/b" is a b somewhere under an a. Null when there is none.
    [[nodiscard]] static SceneObject* Find(std::string_view path);
    /// The first text on or under that object; empty when there is none.
    [[nodiscard]] static std::string TextOf(std::string_view path);
    /// Where the middle of a widget or world object is on screen.
    [[nodiscard]] static Vec2 ScreenPointOf(const SceneObject& object);
    /// Whether a touch on the object's middle would reach it, and a button there would answer.
    [[nodiscard]] static bool CanTap(const SceneObject& object);
    [[nodiscard]] static bool CanTap(std::string_view path);

    /// Presses and releases within one frame, through real hit testing.
    void TapScreen(Vec2 screen);
    void TapWorld(Vec2 world);
    void Tap(const SceneObject& object) { TapScreen(ScreenPointOf(object)); }
    /// Waits until the object stands still and can be tapped, then taps it. False when that does not happen in time.
    bool Tap(std::string_view path, double timeout = 15);
    void Drag(Vec2 fromScreen, Vec2 toScreen, int frames = 10);
    void Wheel(Vec2 screen, float notches);
    void Type(std::string text);

    /// Draws the frame as it stands into a PNG file.
    bool Screenshot(const std::string& file);

    /// How many lines of the log, over all launches, contain `text`.
    [[nodiscard]] int CountLogged(std::string_view text) const;
    [[nodiscard]] std::vector<std::string> Errors() const;
    /// How often a clip whose path ends in `name` has been started.
    [[nodiscard]] int CountPlayed(std::string_view name) const;

    HeadlessHost host;
    /// A temporary folder, removed with the harness.
    const std::string dataFolder;
    std::string assetFolder;
    /// JSON merge patches over assets/settings.json for the next launch.
    std::vector<std::string> settings;
    /// Runs at each launch once the store is open, before the scene is built.
    std::function<void()> beforeScene;

protected:
    // For a harness that runs the program on another host, to which it passes on the input and the pace of `host`.
    [[nodiscard]] virtual Host& RunningHost() { return host; }
    virtual void RunFrame(Application& application) { application.Frame(); }

private:
    void Start();

    std::string scene_;
    std::function<void()> build_;
    std::unique_ptr<Application> application_;
};

}  // namespace support
