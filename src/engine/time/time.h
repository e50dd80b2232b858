#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale; unscaled time does not. Neither passes while the application is paused.
enum class Clock { Game, Unscaled };

/// The clocks, in seconds since the application started, and the pace of frames.
class Time {
public:
    /// One frame counts for no more than this.
    static constexpr double kLongestFrame = 1.0 / 3;

    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static double GameTime();
    [[nodiscard]] static double UnscaledTime();
    /// Runs on through pauses and long frames.
    [[nodiscard]] static double RealTime();
    /// 0 until the first frame starts.
    [[nodiscard]] static std::int64_t FrameCount();

    [[nodiscard]] static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// -1 for the display's own rate.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Display refreshes a frame; 0 leaves the pace to the target frame rate.
    [[nodiscard]] static int VSyncCount();
    static void SetVSyncCount(int count);

private:
    friend class Application;
    static void BeginFrame(double elapsed);
};

/// The length of this frame on either clock.
[[nodiscard]] inline float DeltaTimeOf(Clock clock) {
    return clock == Clock::Game ? Time::DeltaTime() : Time::UnscaledDeltaTime();
}

}  // namespace engine
