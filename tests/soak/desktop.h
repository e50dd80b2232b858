#pragma once

/// The real program on a display of its own, watched through X and driven with xdotool.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/render/raster.h"

struct _XDisplay;

namespace soak {

using engine::PixelPoint;

/// A child process. It never outlives this object, nor the process that started it.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Sends a signal and waits for the end.
    void Stop(int signal);
    [[nodiscard]] bool IsRunning();
    /// Waits for the end. True for the exit code 0.
    [[nodiscard]] bool Succeeds();

private:
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// A place in the window, and how it looks when what belongs there is shown.
struct Landmark {
    /// Of the widget at `path` as the headless host shows it now.
    [[nodiscard]] static Landmark Of(std::string_view path);

    /// From the window's top left.
    PixelPoint point;
    std::vector<engine::Pixel> look;
};

/// A point of the headless host's screen, from the window's top left.
[[nodiscard]] PixelPoint WindowPointOf(engine::Vec2 screen);

/// Polls until `done`, however slow the machine is. Fails the job, naming `what`, after two minutes.
void Await(std::string_view what, const std::function<bool()>& done);

class Desktop {
public:
    /// Starts Xvfb, with a screen that the game's window fills.
    Desktop();
    ~Desktop();

    /// The command that starts the program that lies beside this one.
    [[nodiscard]] static std::vector<std::string> GameCommand(const std::string& dataFolder);
    /// The command that clicks there so many times.
    [[nodiscard]] static std::vector<std::string> ClickCommand(PixelPoint point, int times);

    [[nodiscard]] bool Shows(const Landmark& landmark) const;
    static void Click(PixelPoint point);
    /// Asks the window to close, as a window manager's button does. This xdotool can only destroy it.
    void CloseWindow() const;
    /// Destroys the window without asking, as `xdotool windowclose` does.
    void DestroyWindow() const;

private:
    /// The windows at the top of the screen: the game's, with nothing else running there.
    [[nodiscard]] std::vector<unsigned long> TopWindows() const;

    std::optional<Process> server_;
    _XDisplay* display_ = nullptr;
};

}  // namespace soak
