#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/host/process.h"
#include "engine/render/draw_list.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Presenter;
class Sprite;

struct WindowOptions {
    std::string title;
    /// The desktop knows the window's entry and icon by this name.
    std::string desktopName;
    /// Without one the window is upright, and as tall as the display comfortably allows.
    std::optional<PixelPoint> size;
    /// Makes chance repeatable.
    std::optional<std::uint64_t> seed;
};

/// The host of a desktop: the mouse is the finger, minimising pauses, and closing, SIGTERM, SIGINT and SIGHUP quit
/// (see QuitSignals). Such a signal ends the program at once while the window is being opened, as nothing can be
/// unsaved yet. A display that goes away has the game saved as a quit would, and ends the program with exit code 1.
class WindowHost final : public Host {
public:
    /// Null, with `reason`, when there is no display.
    [[nodiscard]] static std::unique_ptr<WindowHost> Open(const WindowOptions& options, std::string& reason);
    ~WindowHost() override;

    /// Needs a running application, which knows where pictures are.
    void SetIcon(const Sprite& icon);

    [[nodiscard]] double RealTime() const override;
    [[nodiscard]] DateTime LocalTime() const override;
    [[nodiscard]] std::uint64_t NewSeed() override { return nextSeed_++; }
    [[nodiscard]] DisplayInfo Display() const override { return display_; }
    [[nodiscard]] int MemoryMegabytes() const override;
    void PollEvents(std::vector<HostEvent>& events) override;
    [[nodiscard]] bool WantsDrawing() const override { return true; }
    bool Present(const DrawList& list) override;
    void WaitForNextFrame() override;
    [[nodiscard]] bool WantsSound() const override { return true; }
    void OpenUrl(const std::string& url) override;
    void OnLogLine(LogLevel level, std::string_view message) override;

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };

    WindowHost() = default;

    bool CreateWindow(const WindowOptions& options);
    void MeasureDisplay();
    [[nodiscard]] std::optional<HostEvent> Translate(const SDL_Event& event);
    [[nodiscard]] std::optional<HostEvent> HandleWindowEvent(int what);
    [[nodiscard]] HostEvent PointerEventAt(HostEvent::Kind kind, int x, int y) const;
    [[nodiscard]] double FramePeriod() const;
    /// Ends the game, saved, once the display has refused one of its requests, as on a window that is gone.
    void NoticeARefusedRequest(std::vector<HostEvent>& events);

    /// Caught before the window opens, and given back after it has closed.
    QuitSignals quitSignals_;
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::unique_ptr<Presenter> presenter_;
    DisplayInfo display_;
    /// Above 1 on a HiDPI display.
    float pixelsPerPoint_ = 1;
    DrawList shown_;
    bool isMinimised_ = false;
    bool isRefusalNoticed_ = false;
    double startTime_ = 0;
    double nextFrameTime_ = 0;
    std::uint64_t nextSeed_ = 0;
};

}  // namespace engine
