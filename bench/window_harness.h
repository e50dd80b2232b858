#pragma once

#include <memory>
#include <vector>

#include "engine/host/window_host.h"
#include "support/harness.h"

namespace bench {

using namespace engine;

/// Runs the program in a real window, with its data on disk, and times every frame. It stands between the program and
/// the window host, adding the harness's touches to the window's own events.
class WindowHarness final : public support::Harness, private Host {
public:
    /// In milliseconds.
    struct FrameTimes {
        /// On the wall clock.
        double start = 0;
        double length = 0;
        /// Processor time: all but the drawing, and the filling of the draw list.
        double beforeDrawing = 0;
        double listing = 0;
    };

    explicit WindowHarness(PixelPoint size);
    ~WindowHarness() override { Quit(); }

    /// Starts as the game's own program does.
    void LaunchWithIcon();
    /// Steps until `done` without waiting between the frames.
    bool Hurry(const std::function<bool()>& done);

    std::vector<FrameTimes> frames;
    /// Called outside the frame's time, with what it showed.
    std::function<void(const DrawList&)> afterFrame;

private:
    Host& RunningHost() override { return *this; }
    void RunFrame(Application& application) override;

    [[nodiscard]] double RealTime() const override { return window_->RealTime() + secondsSkipped_; }
    [[nodiscard]] DateTime LocalTime() const override { return window_->LocalTime(); }
    [[nodiscard]] std::uint64_t NewSeed() override { return host.NewSeed(); }
    [[nodiscard]] DisplayInfo Display() const override { return window_->Display(); }
    [[nodiscard]] int MemoryMegabytes() const override { return window_->MemoryMegabytes(); }
    void PollEvents(std::vector<HostEvent>& events) override;
    [[nodiscard]] bool WantsDrawing() const override;
    bool Present(const DrawList& list) override;
    void WaitForNextFrame() override;
    [[nodiscard]] bool WantsSound() const override { return window_->WantsSound(); }
    void OpenUrl(const std::string& url) override { host.OpenUrl(url); }
    void OnLogLine(LogLevel level, std::string_view message) override { window_->OnLogLine(level, message); }

    std::unique_ptr<WindowHost> window_;
    const DrawList* shown_ = nullptr;
    bool isHurried_ = false;
    double secondsSkipped_ = 0;
    mutable double drawingStart_ = 0;
    mutable double listingEnd_ = 0;
    mutable double drawingEnd_ = 0;
};

}  // namespace bench
