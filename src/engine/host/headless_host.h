#pragma once

#include <string>
#include <vector>

#include "engine/host/host.h"

namespace engine {

/// A host with no window: its clock is stepped, its input injected, and what would reach the player is recorded.
class HeadlessHost final : public Host {
public:
    struct Sound {
        std::string clip;
        float volume = 0;
        float pitch = 0;
    };
    struct LogLine {
        LogLevel level = LogLevel::Info;
        std::string message;
    };

    /// Moves real time and the calendar together.
    void Advance(double seconds);
    void Inject(HostEvent event) { pending_.push_back(std::move(event)); }

    [[nodiscard]] double RealTime() const override { return realTime_; }
    [[nodiscard]] DateTime LocalTime() const override { return localTime; }
    [[nodiscard]] std::uint64_t NewSeed() override { return seed++; }
    [[nodiscard]] DisplayInfo Display() const override { return display; }
    [[nodiscard]] int MemoryMegabytes() const override { return memoryMegabytes; }
    void PollEvents(std::vector<HostEvent>& events) override;
    [[nodiscard]] bool WantsDrawing() const override { return drawsEveryFrame; }
    bool Present(const DrawList&) override { return true; }
    void WaitForNextFrame() override { Advance(frameTime); }
    [[nodiscard]] bool WantsSound() const override { return false; }
    void OnSoundPlayed(std::string_view clip, float volume, float pitch) override;
    void Vibrate() override { ++vibrations; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void OnLogLine(LogLevel level, std::string_view message) override;

    double frameTime = 1.0 / 60;
    DateTime localTime = DateTime::FromDate(2025, 3, 10, 12);
    std::uint64_t seed = 1;
    DisplayInfo display;
    int memoryMegabytes = 4096;
    /// Builds each frame's draw list as a window would need it.
    bool drawsEveryFrame = false;

    std::vector<Sound> sounds;
    std::vector<LogLine> log;
    std::vector<std::string> openedUrls;
    int vibrations = 0;

private:
    double realTime_ = 0;
    std::vector<HostEvent> pending_;
};

}  // namespace engine
