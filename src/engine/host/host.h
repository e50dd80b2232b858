#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/time/calendar.h"

namespace engine {

class DrawList;

struct DisplayInfo {
    /// In pixels.
    Vec2 size{540, 960};
    /// What notches and system bars take from the top and the bottom, in pixels.
    float unsafeTop = 0;
    float unsafeBottom = 0;
    float dotsPerInch = 96;
    int refreshRate = 60;

    bool operator==(const DisplayInfo&) const = default;
};

struct HostEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Backspace,
        Enter,
        Paused,
        Resumed,
        FocusLost,
        FocusGained,
        Quit
    };

    Kind kind = Kind::PointerMove;
    /// Pointer and wheel events: pixels from the bottom left.
    Vec2 position;
    /// Notches, positive away from the user.
    float wheel = 0;
    std::string text;
};

/// Everything the engine takes from the machine: time, chance, input and a place to draw.
class Host {
public:
    virtual ~Host() = default;

    /// Seconds on a clock that never goes back.
    [[nodiscard]] virtual double RealTime() const = 0;
    [[nodiscard]] virtual DateTime LocalTime() const = 0;
    [[nodiscard]] virtual std::uint64_t NewSeed() = 0;
    [[nodiscard]] virtual DisplayInfo Display() const = 0;
    [[nodiscard]] virtual int MemoryMegabytes() const = 0;

    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;
    /// False lets the frame skip drawing altogether.
    [[nodiscard]] virtual bool WantsDrawing() const = 0;
    /// False when the picture is the same as the last one.
    virtual bool Present(const DrawList& list) = 0;
    /// Sleeps until the next frame is due by `Time::TargetFrameRate` and `Time::VSyncCount`.
    virtual void WaitForNextFrame() = 0;

    /// Whether to try the sound device.
    [[nodiscard]] virtual bool WantsSound() const = 0;
    virtual void OnSoundPlayed(std::string_view /*clip*/, float /*volume*/, float /*pitch*/) {}
    virtual void Vibrate() {}
    virtual void OpenUrl(const std::string& url) = 0;
    /// Called from any thread, one line at a time.
    virtual void OnLogLine(LogLevel level, std::string_view message) = 0;
};

}  // namespace engine
